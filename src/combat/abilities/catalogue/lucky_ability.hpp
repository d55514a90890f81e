#pragma once

#include <string>

#include "combat/ability.hpp"

namespace CoreAbilities::Abilities {

// Raises the unit's chance to act again after its step by `_chance` plus `_chancePerLevel`
// per level; shown as a whole percentage.
class LuckyAbility final : public Ability {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
    void Apply(const AbilityUsageContext& context) const override;
    void Cancel(const AbilityUsageContext& context) const override;

    float GetChance(const AbilityUsageContext& context) const;

private:
    float _chance = 0.0F;
    float _chancePerLevel = 0.0F;
};

}  // namespace CoreAbilities::Abilities
