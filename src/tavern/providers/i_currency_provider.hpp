#pragma once

class InventoryEntity;
class InventoryScriptableEntity;

namespace Core::Services {

// The game's four currencies (hard, primary soft, secondary soft, reviews): their item
// definitions, and the local player's wallet entity of each.
class ICurrencyProvider {
public:
    virtual ~ICurrencyProvider() = default;

    // Creates the local player's four wallets with their start amounts.
    virtual void InitCurrency() = 0;

    // The local player's wallets; nullptr while the player has no entity of that currency.
    virtual InventoryEntity* HardCurrencyItem() const = 0;
    virtual InventoryEntity* SoftCurrencyItemPrimary() const = 0;
    virtual InventoryEntity* SoftCurrencyItemSecondary() const = 0;
    virtual InventoryEntity* ReviewsCurrencyItem() const = 0;

    virtual const InventoryScriptableEntity* HardCurrencyAsset() const = 0;
    virtual const InventoryScriptableEntity* SoftCurrencyAssetPrimary() const = 0;
    virtual const InventoryScriptableEntity* SoftCurrencyAssetSecondary() const = 0;
    virtual const InventoryScriptableEntity* ReviewsCurrencyAsset() const = 0;
};

}  // namespace Core::Services
