#pragma once

#include <cstdint>

#include "gen/assets/objective_scriptable_entity_base.hpp"
#include "model/assets/definition_identifier.hpp"

class ObjectiveGroup;

namespace ui {
class Sprite;
}

// The definition of an objective: the task and reward components it stamps, its identifier
// ("objective." + raw identifier), and the numbers objective generation reads.
class ObjectiveScriptableEntity final : public ObjectiveScriptableEntityBase,
                                        public DefinitionIdentifier {
public:
    ObjectiveScriptableEntity() : DefinitionIdentifier("objective.") {}
    // A definition of a group, made in code.
    explicit ObjectiveScriptableEntity(const ObjectiveGroup* group)
        : DefinitionIdentifier("objective."), _group(group) {}

    // The raw identifier: the objective's name in analytics events.
    using DefinitionIdentifier::RawId;

    const ui::Sprite* Icon() const { return _icon; }
    // The group whose objectives never run at the same time; nullptr for none.
    const ObjectiveGroup* Group() const { return _group; }
    // Steps by which the currency to collect grows with the objective's complexity level.
    std::int32_t CurrencyCollectIncreaseA() const { return _currencyCollectIncreaseA; }
    std::int32_t CurrencyCollectIncreaseB() const { return _currencyCollectIncreaseB; }
    // The chance that generation picks this objective.
    float TakingChance() const { return _chance; }
    // Added to the count target per step of player ranks.
    std::int32_t ComplexityIncreaseNum() const { return _complexityIncreaseNum; }
    // The player rank generation requires.
    std::int32_t RequireRank() const { return _requireRank; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    const ui::Sprite* _icon = nullptr;
    const ObjectiveGroup* _group = nullptr;
    std::int32_t _currencyCollectIncreaseA = 0;
    std::int32_t _currencyCollectIncreaseB = 0;
    float _chance = 1.0F;
    std::int32_t _complexityIncreaseNum = 0;
    std::int32_t _requireRank = 0;
};
