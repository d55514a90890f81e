#pragma once

class Contexts;
class InventoryEntity;
class InventoryScriptableEntity;
class PlayerEntity;

namespace Core::Systems {

// How the tavern credits an amount to a player: a new item of the currency for the owner,
// holding the amount and flagged Give, which the inventory merges into the owner's wallet.
class CurrencyGain {
public:
    CurrencyGain() = delete;

    static InventoryEntity& Give(Contexts& contexts, PlayerEntity& owner,
                                 const InventoryScriptableEntity& currency, double amount);
};

}  // namespace Core::Systems
