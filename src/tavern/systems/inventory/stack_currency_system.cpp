/*
 * Keeps one PrimaryItem entity per owner and currency asset as the wallet and folds loose amounts
 * into it. The collector and Filter share one matcher, and Execute either merges a gain or
 * promotes it.
 */
#include "tavern/systems/inventory/stack_currency_system.hpp"

#include "gen/contexts.hpp"
#include "model/core_entity_indices.hpp"

namespace Core::Systems::Inventory {

namespace {

const ecs::Matcher& UnstackedAmount() {
    static const ecs::Matcher matcher =
        InventoryMatcher::AllOf(
            {InventoryMatcher::Asset(), InventoryMatcher::Player(), InventoryMatcher::Currency()})
            .NoneOf({InventoryMatcher::PrimaryItem()});
    return matcher;
}

}  // namespace

StackCurrencySystem::StackCurrencySystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(UnstackedAmount())),
      _contexts(contexts) {}

// Matches again because an entity may have changed since it was collected.
bool StackCurrencySystem::Filter(InventoryEntity* entity) {
    // An item already on its way out is no gain to stack.
    return UnstackedAmount().Matches(*entity) && !entity->isDestroyed() &&
           entity->player()->Entity != nullptr;
}

void StackCurrencySystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* gain : entities) {
        // Looked up afresh for each gain, so a wallet made earlier in the batch is found: gains of
        // 50 and 20 without a wallet end as one wallet of 70.
        InventoryEntity* wallet = Components::ContextExtensions::GetEntityWithPrimaryItem(
            _contexts.inventory(), *gain->player()->Entity, *gain->asset()->Value);
        if (wallet == nullptr) {
            gain->isPrimaryItem(true);
            continue;
        }
        const double held = wallet->hasCurrency() ? wallet->currency()->Value.Value() : 0.0;
        wallet->ReplaceCurrency(Types::CurrencyNumber(held + gain->currency()->Value.Value()));
        // The flag also makes Filter reject this gain if it is collected again, so it is not added
        // twice.
        gain->isDestroyed(true);
    }
}

}  // namespace Core::Systems::Inventory
