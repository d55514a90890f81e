#include "tavern/systems/inventory/destroy_empty_items_system.hpp"

#include "gen/contexts.hpp"

namespace Core::Systems::Inventory {

namespace {

// A matcher has one all-of part, so "a card, a piece of equipment or a usable item" is three
// groups.
ecs::Matcher CountedOfKind(const ecs::Matcher& kind) {
    return InventoryMatcher::AllOf({InventoryMatcher::Count(), kind})
        .NoneOf({InventoryMatcher::PrimaryItem()});
}

const std::vector<ecs::TriggerOnEvent>& Triggers() {
    static const std::vector<ecs::TriggerOnEvent> triggers = {
        ecs::Added(CountedOfKind(InventoryMatcher::Unit())),
        ecs::Added(CountedOfKind(InventoryMatcher::EquipmentItem())),
        ecs::Added(CountedOfKind(InventoryMatcher::Useable()))};
    return triggers;
}

}  // namespace

DestroyEmptyItemsSystem::DestroyEmptyItemsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(Triggers())) {}

bool DestroyEmptyItemsSystem::Filter(InventoryEntity* entity) {
    return entity->hasCount() && entity->count()->Value <= 0 && !entity->isPrimaryItem();
}

void DestroyEmptyItemsSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* item : entities) {
        item->isDestroyed(true);
    }
}

}  // namespace Core::Systems::Inventory
