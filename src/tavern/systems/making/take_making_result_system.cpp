/*
 * Turns one finished making result into inventory entities and frees its slot. Check establishes
 * that the slot holds a result, which lets Carry dereference it directly. Carry picks one storage
 * for the whole batch, lets MakeItem build and price each item, and clears the slot last.
 */
#include "tavern/systems/making/take_making_result_system.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/providers/i_currency_provider.hpp"

namespace Core::Systems::Command {

TakeMakingResultSystem::TakeMakingResultSystem(Contexts& contexts,
                                               Services::ICurrencyProvider& currencyProvider)
    : CommandSystem(contexts, CommandMatcher::TakeMakingResult(), false),
      _currencyProvider(currencyProvider),
      _storages(contexts.placement().GetGroup(PlacementMatcher::ItemsStorage())) {}

bool TakeMakingResultSystem::Check(CommandEntity& command) {
    const auto& take = *command.takeMakingResult();
    const PlacementEntity* placement = take.Target;
    if (placement == nullptr || !placement->isEnabled() || !placement->hasItemMakingResult() ||
        take.Index < 0) {
        return false;
    }
    const auto& results = placement->itemMakingResult()->Items;
    const auto slot = static_cast<std::size_t>(take.Index);
    // The bounds test must come first, because it guards the read of the slot.
    return slot < results.size() && results[slot] != nullptr;
}

bool TakeMakingResultSystem::Carry(CommandEntity& command) {
    const auto& take = *command.takeMakingResult();
    PlacementEntity& placement = *take.Target;
    const auto slot = static_cast<std::size_t>(take.Index);
    // This refers to the asset the slot points at, not to the slot itself, so replacing the list
    // later does not affect it.
    const InventoryScriptableEntity& data = *placement.itemMakingResult()->Items[slot];

    PlacementEntity* storage = StorageFor(data);
    // A placement without a rank yields one item, rank 3 yields three, and rank 0 yields none
    // while the slot is still emptied.
    const std::int32_t count =
        placement.hasItemMakingRank() ? placement.itemMakingRank()->Value : 1;
    for (std::int32_t i = 0; i < count; ++i) {
        MakeItem(placement, data, storage);
    }
    std::vector<const InventoryScriptableEntity*> results = placement.itemMakingResult()->Items;
    results[slot] = nullptr;
    placement.ReplaceItemMakingResult(std::move(results));
    return true;
}

// Accepted items are matched by address, so the slot must point at the very asset the storage
// lists. The first match in group order wins, and the storage's free room is not consulted here.
PlacementEntity* TakeMakingResultSystem::StorageFor(const InventoryScriptableEntity& item) {
    for (PlacementEntity* storage : _storages) {
        if (!storage->hasAsset() || storage->asset()->Value == nullptr) {
            continue;
        }
        const auto& accepted = storage->asset()->Value->AvailableStorageItems();
        if (std::find(accepted.begin(), accepted.end(), &item) != accepted.end()) {
            return storage;
        }
    }
    return nullptr;
}

void TakeMakingResultSystem::MakeItem(PlacementEntity& placement,
                                      const InventoryScriptableEntity& data,
                                      PlacementEntity* storage) {
    InventoryEntity& item = *_contexts.inventory().CreateEntity();
    data.Setup(item);
    item.AddAsset(&data);
    // Read after Setup, which may give the item a price. An own price of 5 at a placement with
    // revenue 20 makes 25; without an own price the item costs 20.
    const double base = item.hasPrice() ? item.price()->Amount.Value() : 0.0;
    // A priced item keeps its own currency; the primary soft currency is used only when Setup left
    // no price.
    const InventoryScriptableEntity* currency =
        item.hasPrice() ? item.price()->Currency : _currencyProvider.SoftCurrencyAssetPrimary();
    item.ReplacePrice(Types::CurrencyNumber(base + placement.GetBaseRevenue(_contexts).Value()),
                      currency);
    item.isReadyToOrder(true);
    if (storage != nullptr) {
        storage->AddItemToStorage(&item);
    }
}

}  // namespace Core::Systems::Command
