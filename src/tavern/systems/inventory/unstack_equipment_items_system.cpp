/*
 * Turns a counted equipment entity into single pieces, so that each can have its own state.
 * Execute creates the extra pieces beside the original, then strips the original's Count, which
 * also takes it out of the matcher and ends the splitting.
 */
#include "tavern/systems/inventory/unstack_equipment_items_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"

namespace Core::Systems::Inventory {

namespace {

const ecs::Matcher& OwnedCounted() {
    static const ecs::Matcher matcher = InventoryMatcher::AllOf(
        {InventoryMatcher::Asset(), InventoryMatcher::Player(), InventoryMatcher::Count()});
    return matcher;
}

}  // namespace

UnstackEquipmentItemsSystem::UnstackEquipmentItemsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(OwnedCounted())), _contexts(contexts) {}

// Only a template with a slot is equipment; other counted items keep their Count.
bool UnstackEquipmentItemsSystem::Filter(InventoryEntity* entity) {
    return OwnedCounted().Matches(*entity) && entity->asset()->Value != nullptr &&
           entity->asset()->Value->Slot() != nullptr && entity->player()->Entity != nullptr;
}

void UnstackEquipmentItemsSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* item : entities) {
        PlayerEntity& owner = *item->player()->Entity;
        const InventoryScriptableEntity& asset = *item->asset()->Value;
        // Starts at 1 because the original remains as one of the pieces: Count 3 creates two
        // copies, and Count 1 or less creates none.
        for (std::int32_t piece = 1; piece < item->count()->Value; ++piece) {
            InventoryEntity* copy =
                Components::ContextsExtensions::CreateEntity(_contexts.inventory(), owner, asset);
            // The copy comes from the template alone, so progress made on the original has to be
            // carried over by hand.
            if (item->hasLevel()) {
                copy->ReplaceLevel(item->level()->Value);
            }
            if (item->hasRank()) {
                copy->ReplaceRank(item->rank()->Value);
            }
            copy->isGive(item->isGive());
        }
        // Must follow the loop, whose condition reads Count on each pass.
        item->RemoveCount();
    }
}

}  // namespace Core::Systems::Inventory
