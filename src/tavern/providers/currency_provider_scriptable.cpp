/*
 * Holds the four configured currencies, creates the local player's wallet items from them and
 * finds the item for a given price. Construct must supply the contexts before any of this, and a
 * local player must exist before wallets are created. Lookups go through the player and the
 * currency definition, which CreateItem stamps on each item.
 */
#include "tavern/providers/currency_provider_scriptable.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Core::Scriptables {

// The base is default-constructed, so the asset's identity is not carried over; the prices are
// copied and the contexts pointer is shared.
CurrencyProviderScriptable::CurrencyProviderScriptable(const CurrencyProviderScriptable& other)
    : engine::Asset(),
      _hardCurrencyItem(other._hardCurrencyItem),
      _softCurrencyItemPrimary(other._softCurrencyItemPrimary),
      _softCurrencyItemSecondary(other._softCurrencyItemSecondary),
      _reviewsCurrencyItem(other._reviewsCurrencyItem),
      _contexts(other._contexts) {}

void CurrencyProviderScriptable::Fields(engine::FieldVisitor& visit) {
    // One table drives both loops, so a currency added here is visited and checked alike. It holds
    // pointers because the visitor has to fill the members themselves.
    const std::pair<std::string_view, PriceInfo*> currencies[] = {
        {"_hardCurrencyItem", &_hardCurrencyItem},
        {"_softCurrencyItemPrimary", &_softCurrencyItemPrimary},
        {"_softCurrencyItemSecondary", &_softCurrencyItemSecondary},
        {"_reviewsCurrencyItem", &_reviewsCurrencyItem},
    };
    for (const auto& [name, price] : currencies) {
        visit(name, *price);
    }
    if (!visit.reading()) {
        return;
    }
    // A new game stamps each definition on a wallet; without one there is nothing to stamp.
    for (const auto& [name, price] : currencies) {
        if (price->Currency == nullptr) {
            visit.Fail(visit.Join(name), "CurrencyProviderScriptable \"" + id() +
                                             "\": the currency's definition (Currency) is missing");
        }
    }
}

void CurrencyProviderScriptable::Construct(Contexts& contexts) {
    _contexts = &contexts;
}

Contexts& CurrencyProviderScriptable::contexts() const {
    if (_contexts == nullptr) {
        throw std::logic_error("CurrencyProviderScriptable is used before Construct");
    }
    return *_contexts;
}

void CurrencyProviderScriptable::InitCurrency() {
    // Checked before the first item, so a missing player does not leave some of the wallets
    // created.
    if (contexts().player().localEntity() == nullptr) {
        throw std::logic_error("InitCurrency needs the local player");
    }
    // Nothing looks for an existing wallet: a second call would create a second set of items.
    CreateItem(_hardCurrencyItem);
    CreateItem(_softCurrencyItemPrimary);
    CreateItem(_softCurrencyItemSecondary);
    CreateItem(_reviewsCurrencyItem);
}

// Prefers the primary item of the currency and falls back to the first item with that definition.
// Returns null without a local player, without a currency or when the player holds no such item,
// so callers must check the result.
InventoryEntity* CurrencyProviderScriptable::GetAssetItem(const PriceInfo& info) const {
    PlayerEntity* player = contexts().player().localEntity();
    if (player == nullptr || info.Currency == nullptr) {
        return nullptr;
    }
    using Core::Components::ContextExtensions;
    // A gain waiting to be stacked is an item of the currency too, and may come first.
    if (InventoryEntity* wallet = ContextExtensions::GetEntityWithPrimaryItem(
            contexts().inventory(), *player, *info.Currency)) {
        return wallet;
    }
    const auto& items = ContextExtensions::GetEntitiesWithAssetItem(contexts().inventory(), *player,
                                                                    *info.Currency);
    return items.empty() ? nullptr : items.front();
}

InventoryEntity* CurrencyProviderScriptable::CreateItem(const PriceInfo& info) {
    PlayerEntity* player = contexts().player().localEntity();
    if (player == nullptr) {
        throw std::logic_error("CreateItem needs the local player");
    }
    if (info.Currency == nullptr) {
        throw std::invalid_argument("CreateItem needs the currency's definition");
    }
    // Both checks come before this, so a rejected call leaves no half-built entity in the context.
    InventoryEntity* entity = contexts().inventory().CreateEntity();
    entity->AddPlayer(player);
    info.Currency->Setup(*entity);
    // Setup runs first because it may add the Currency component; the configured amount then
    // replaces the value it set. A definition that adds no Currency yields an item without the
    // amount.
    if (entity->hasCurrency()) {
        entity->ReplaceCurrency(info.Amount);
    }
    entity->AddAsset(info.Currency);
    return entity;
}

bool CurrencyProviderScriptable::PlayerFilter(const InventoryEntity& entity) const {
    // The order of the tests matters: the component must exist before it is read, and its entity
    // must be non-null before it is asked whether it is local.
    return entity.hasPlayer() && entity.player()->Entity != nullptr &&
           entity.player()->Entity->isLocal();
}

}  // namespace Core::Scriptables
