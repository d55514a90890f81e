#pragma once

#include "platform/di/deps.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "tavern/price_info.hpp"
#include "tavern/providers/i_currency_provider.hpp"

class Contexts;

namespace Core::Scriptables {

// The currency provider as a configuration asset: each currency's definition and the start
// amount of a new player. The container binds a copy and injects the contexts into it.
class CurrencyProviderScriptable : public engine::Asset, public Core::Services::ICurrencyProvider {
public:
    using Interfaces = di::Types<Core::Services::ICurrencyProvider>;
    using ConstructDeps = di::Deps<Contexts>;

    CurrencyProviderScriptable() = default;
    // The container hands out copies of the asset; a copy has no identifier of its own.
    CurrencyProviderScriptable(const CurrencyProviderScriptable& other);
    CurrencyProviderScriptable& operator=(const CurrencyProviderScriptable&) = delete;

    // Refuses a currency without its definition, naming the asset and the field.
    void Fields(engine::FieldVisitor& visit) override;
    void Construct(Contexts& contexts);

    // Raises std::logic_error when there is no local player.
    void InitCurrency() override;

    InventoryEntity* HardCurrencyItem() const override { return GetAssetItem(_hardCurrencyItem); }
    InventoryEntity* SoftCurrencyItemPrimary() const override {
        return GetAssetItem(_softCurrencyItemPrimary);
    }
    InventoryEntity* SoftCurrencyItemSecondary() const override {
        return GetAssetItem(_softCurrencyItemSecondary);
    }
    InventoryEntity* ReviewsCurrencyItem() const override {
        return GetAssetItem(_reviewsCurrencyItem);
    }

    const InventoryScriptableEntity* HardCurrencyAsset() const override {
        return _hardCurrencyItem.Currency;
    }
    const InventoryScriptableEntity* SoftCurrencyAssetPrimary() const override {
        return _softCurrencyItemPrimary.Currency;
    }
    const InventoryScriptableEntity* SoftCurrencyAssetSecondary() const override {
        return _softCurrencyItemSecondary.Currency;
    }
    const InventoryScriptableEntity* ReviewsCurrencyAsset() const override {
        return _reviewsCurrencyItem.Currency;
    }

    // The local player's wallet of the price's currency: its primary item of that currency;
    // before the first stacking made one (a new game's start amounts), the first of its live
    // items of the currency. Never a fresh gain while the wallet exists. nullptr when the
    // player has no item of the currency.
    InventoryEntity* GetAssetItem(const PriceInfo& info) const;
    // A new item of the currency for the local player, holding the amount when the
    // definition gives it a Currency.
    InventoryEntity* CreateItem(const PriceInfo& info);
    // Whether the item belongs to the local player.
    bool PlayerFilter(const InventoryEntity& entity) const;

private:
    // Raises std::logic_error before Construct.
    Contexts& contexts() const;

    PriceInfo _hardCurrencyItem;
    PriceInfo _softCurrencyItemPrimary;
    PriceInfo _softCurrencyItemSecondary;
    PriceInfo _reviewsCurrencyItem;
    Contexts* _contexts = nullptr;
};

}  // namespace Core::Scriptables
