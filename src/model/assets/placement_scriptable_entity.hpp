#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen/assets/placement_scriptable_entity_base.hpp"
#include "model/assets/anim_action_define.hpp"
#include "model/assets/definition_identifier.hpp"
#include "tavern/price_info.hpp"

class InventoryScriptableEntity;
class PlacementView;
class UnitActionAnim;

namespace engine {
class ParticleSystem;
}

namespace graph {
class StateMachineAsset;
}

namespace l10n {
class LocalisationTable;
}

namespace ui {
class Sprite;
}

// The definition of a placement: the components it stamps, its identifier ("placement." + raw
// identifier) and texts, and the tuning of its levels, capacities, items, units and views.
class PlacementScriptableEntity final : public PlacementScriptableEntityBase,
                                        public DefinitionIdentifier {
public:
    PlacementScriptableEntity() : DefinitionIdentifier("placement.") {}

    // The localised name and description; no text when the table has none for the key.
    std::optional<std::string> ViewName(const l10n::LocalisationTable& texts) const;
    std::optional<std::string> ViewDescr(const l10n::LocalisationTable& texts) const;

    const ui::Sprite* Icon() const { return _icon; }
    // Base duration of a unit's action here; the unit definition's ActionTimeScale scales it.
    float ActionTime() const { return _actionTime; }
    std::int32_t LevelsPerRank() const { return _levelsPerRank; }
    // Growth of the build price per placement of this definition already built, and factor of
    // the guest-capacity prices.
    double PriceMultiplier() const { return _priceMultiplier; }
    std::int32_t GuestsLimit() const { return _guestsLimit; }
    std::int32_t WorkersLimit() const { return _workersLimit; }
    std::int32_t MakingItemsMaxRank() const { return _makingItemsMaxRank; }
    // Prices of the item-making rank steps.
    const std::vector<PriceInfo>& MakingItemsRankPrices() const { return _makingItemsRankPrices; }
    // The graphs the placement's workers and guests run.
    const graph::StateMachineAsset* WorkerBehavior() const { return _workerBehavior; }
    const graph::StateMachineAsset* GuestBehavior() const { return _guestBehavior; }
    bool GuestBehaviorDontReset() const { return _guestBehaviorDontReset; }
    bool WorkerBehaviorDontReset() const { return _workerBehaviorDontReset; }
    // The items the placement makes, and those its storage accepts.
    const std::vector<const InventoryScriptableEntity*>& MakingItems() const {
        return _makingItems;
    }
    const std::vector<const InventoryScriptableEntity*>& AvailableStorageItems() const {
        return _availableStorageItems;
    }
    // The item whose price an order-margin placement raises.
    const InventoryScriptableEntity* MarginItem() const { return _marginItem; }
    // The placement's views, by guest rank.
    const std::vector<PlacementView*>& Views() const { return _views; }
    engine::ParticleSystem* GradeUnitsRankEffect() const { return _gradeUnitsRankEffect; }
    // The effect played when the placement's rank changes.
    engine::ParticleSystem* GradeEffect() const { return _gradeEffect; }

    // The action of the first custom action named `id` (exact match), or nullptr when there is
    // none or that first one has no action.
    const UnitActionAnim* GetCustomAction(std::string_view id) const;

    void Fields(engine::FieldVisitor& visit) override;

private:
    // Refuses a making definition that can never make or never raise its making rank.
    void CheckMaking(engine::FieldVisitor& visit) const;

    const ui::Sprite* _icon = nullptr;
    float _actionTime = 0.0F;
    std::int32_t _levelsPerRank = 0;
    double _priceMultiplier = 0.0;
    std::int32_t _guestsLimit = 0;
    std::int32_t _workersLimit = 0;
    std::int32_t _makingItemsMaxRank = 0;
    std::vector<PriceInfo> _makingItemsRankPrices;
    const graph::StateMachineAsset* _workerBehavior = nullptr;
    const graph::StateMachineAsset* _guestBehavior = nullptr;
    bool _guestBehaviorDontReset = false;
    bool _workerBehaviorDontReset = false;
    std::vector<const InventoryScriptableEntity*> _makingItems;
    std::vector<const InventoryScriptableEntity*> _availableStorageItems;
    const InventoryScriptableEntity* _marginItem = nullptr;
    std::vector<PlacementView*> _views;
    engine::ParticleSystem* _gradeUnitsRankEffect = nullptr;
    engine::ParticleSystem* _gradeEffect = nullptr;
    std::vector<AnimActionDefine> _customActions;
};
