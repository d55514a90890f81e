#include "tavern/systems/placement/init_placement_system.hpp"

#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"

namespace Core::Systems::Placement {

InitPlacementSystem::InitPlacementSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::Init()}))),
      _contexts(contexts) {}

bool InitPlacementSystem::Filter(PlacementEntity* entity) {
    // Init is not asked for: a placement built late in a frame has lost it by the next one.
    return entity->hasAsset() && entity->asset()->Value != nullptr;
}

void InitPlacementSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        Complete(*placement);
    }
}

void InitPlacementSystem::Complete(PlacementEntity& placement) {
    using Prices = Components::Placement::ContextExtensions;
    PlacementContext& context = _contexts.placement();
    const PlacementScriptableEntity& data = *placement.asset()->Value;
    const PlacementPoint* point =
        placement.hasOwnerPoint() ? placement.ownerPoint()->Value : nullptr;
    // Only a saved placement comes with its level.
    const bool loaded = placement.hasLevel();

    if (!placement.hasLevel()) {
        placement.AddLevel(1);
    }
    if (!placement.hasRank()) {
        placement.AddRank(1);
    }
    if (placement.hasGuests()) {
        // Guest units are never saved, so a loaded placement starts with empty seats. A new
        // placement may already seat a guest that sat down in the frame it was built: that
        // guest keeps its seat, or it would hold a placement that no longer lists it.
        ecs::OrderedSet<UnitEntity*> seated;
        for (UnitEntity* unit : placement.guests()->Units) {
            if (unit->isEnabled() && unit->hasPlacement() &&
                unit->placement()->Target == &placement) {
                seated.insert(unit);
            }
        }
        placement.ReplaceGuests(std::move(seated), placement.guests()->Capacity);
    }
    if (!placement.hasPrice() && point != nullptr) {
        const PriceInfo grade = Prices::GetBaseGradePrice(context, *point, data);
        placement.ReplacePrice(grade.Amount, grade.Currency);
    }
    if (placement.hasPrice() && placement.hasGuests() && !placement.hasGuestsCapacityPrice() &&
        point != nullptr) {
        placement.ReplaceGuestsCapacityPrice(
            Prices::GetBaseGuestsCapacityGradePrice(context, *point, data));
    }
    if (point != nullptr && point->HasRevenueScale() && (!loaded || !placement.hasRevenueScale())) {
        placement.ReplaceRevenueScale(point->RevenueScale());
    }
    if (placement.hasItemMaking() && !placement.hasItemMakingResult()) {
        placement.AddItemMakingResult({});
    }
    if (placement.hasGuestsRank() && placement.guestsRank()->Value <= 0) {
        placement.ReplaceGuestsRank(1);
        if (point != nullptr && point->OverrideGuestsRankPrice()) {
            const PriceInfo price = point->GuestsRankPrice();
            placement.ReplaceGuestsRankPrice(price.Amount, price.Currency,
                                             point->GuestsRankRequirement());
        }
    }
    if (placement.hasItemMakingRank() && placement.itemMakingRank()->Value <= 0) {
        placement.ReplaceItemMakingRank(1);
    }
}

}  // namespace Core::Systems::Placement
