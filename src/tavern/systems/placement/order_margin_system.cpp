/*
 * Reacts to inventory items gaining an Asset, sums the base revenue of the matching placements in
 * a group held since construction, and adds that sum to the item's price.
 */
#include "tavern/systems/placement/order_margin_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/placement_scriptable_entity.hpp"

namespace Core::Systems::Placement {

OrderMarginSystem::OrderMarginSystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(InventoryMatcher::Asset())),
      _contexts(contexts),
      _marginPlacements(contexts.placement().GetGroup(
          PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::OrderMargin()}))) {}

// Execute reads the price unchecked, so an item without one must be stopped here.
bool OrderMarginSystem::Filter(InventoryEntity* entity) {
    return entity->hasAsset() && entity->hasPrice();
}

void OrderMarginSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* item : entities) {
        const InventoryScriptableEntity* asset = item->asset()->Value;
        double margin = 0.0;
        bool raised = false;
        for (PlacementEntity* placement : _marginPlacements) {
            const PlacementScriptableEntity* data = placement->asset()->Value;
            // Without the null tests, an item with no template would match a placement with no
            // margin item, since two null pointers compare equal.
            if (data != nullptr && asset != nullptr && data->MarginItem() == asset) {
                margin += placement->GetBaseRevenue(_contexts).Value();
                raised = true;
            }
        }
        if (raised) {
            // Matches add up: a price of 10 with two placements of base revenue 3 and 4 becomes
            // 17, in the same currency.
            item->ReplacePrice(Types::CurrencyNumber(item->price()->Amount.Value() + margin),
                               item->price()->Currency);
        }
    }
}

}  // namespace Core::Systems::Placement
