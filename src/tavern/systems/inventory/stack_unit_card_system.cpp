/*
 * Keeps one PrimaryItem stack per owner and template for unit cards and puzzle pieces. Loose gains
 * of either kind arrive through two triggers, and Execute adds them to the stack or turns the
 * first one into it.
 */
#include "tavern/systems/inventory/stack_unit_card_system.hpp"

#include "gen/contexts.hpp"
#include "model/core_entity_indices.hpp"

namespace Core::Systems::Inventory {

namespace {

// A matcher has one all-of part, so "a card or a piece" is two groups.
ecs::Matcher UnstackedOfKind(const ecs::Matcher& kind) {
    // Leaving out PrimaryItem keeps a stack from being collected as a gain to merge into itself.
    return InventoryMatcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::Player(), kind})
        .NoneOf({InventoryMatcher::PrimaryItem()});
}

const std::vector<ecs::TriggerOnEvent>& Triggers() {
    static const std::vector<ecs::TriggerOnEvent> triggers = {
        ecs::Added(UnstackedOfKind(InventoryMatcher::Unit())),
        ecs::Added(UnstackedOfKind(InventoryMatcher::PuzzleItem()))};
    return triggers;
}

}  // namespace

StackUnitCardSystem::StackUnitCardSystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(Triggers())), _contexts(contexts) {}

// Covers both triggers in one test, repeated here because components and flags may have changed
// since collection.
bool StackUnitCardSystem::Filter(InventoryEntity* entity) {
    // An item already on its way out is no gain to stack.
    return entity->hasAsset() && entity->hasPlayer() && !entity->isPrimaryItem() &&
           (entity->hasUnit() || entity->hasPuzzleItem()) && !entity->isDestroyed() &&
           entity->player()->Entity != nullptr;
}

void StackUnitCardSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* gain : entities) {
        const PlayerEntity& owner = *gain->player()->Entity;
        // The search runs per gain, so later gains in a batch join a stack created by an earlier
        // one.
        InventoryEntity* stack = Components::ContextExtensions::GetEntityWithPrimaryItem(
            _contexts.inventory(), owner, *gain->asset()->Value);
        if (stack != nullptr) {
            const std::int32_t held = stack->hasCount() ? stack->count()->Value : 0;
            // A gain without Count stands for one piece: a stack of 3 becomes 4, while a gain with
            // Count 2 makes it 5.
            const std::int32_t added = gain->hasCount() ? gain->count()->Value : 1;
            stack->ReplaceCount(held + added);
            gain->isDestroyed(true);
            continue;
        }
        gain->isPrimaryItem(true);
        // A new stack with a missing or zero Count starts at 1; a gain that brings 4 keeps its 4.
        if (!gain->hasCount() || gain->count()->Value == 0) {
            gain->ReplaceCount(1);
        }
    }
}

}  // namespace Core::Systems::Inventory
