#pragma once

#include <cstdint>
#include <vector>

#include "frame/currency_number.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;
class InventoryEntity;
class InventoryScriptableEntity;

namespace Tutorial::Debug {

// One gift of the fixed gift button: the item, and optionally its count and its amount.
struct GiveItem {
    const InventoryScriptableEntity* Item = nullptr;
    bool HasCount = false;
    std::int32_t Count = 0;
    bool HasCurrency = false;
    Core::Types::CurrencyNumber Currency;
    void Fields(engine::FieldVisitor& visit);
};

// One possible gift of the random gift button, with ranges for its count and its amount.
struct RandomGiveItem {
    const InventoryScriptableEntity* Item = nullptr;
    bool HasCount = false;
    std::int32_t CountMin = 0;
    std::int32_t CountMax = 0;
    bool HasCurrency = false;
    Core::Types::CurrencyNumber CurrencyMin;
    Core::Types::CurrencyNumber CurrencyMax;
    void Fields(engine::FieldVisitor& visit);
};

// The base of the developer's gift buttons: a gift is an item of the local player marked
// Give, which the items-received popup then shows. "ProcessGive" (a button's message) gives.
class UITestGiveBase : public engine::Component {
public:
    UITestGiveBase();
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    virtual void ProcessGive() = 0;

protected:
    // A new item of `item` for the local player, not yet marked; nullptr without a player.
    InventoryEntity* Create(const InventoryScriptableEntity& item);

    Contexts* _contexts = nullptr;
};

// Gives every listed item, in list order.
class UITestGiveItems : public UITestGiveBase {
public:
    void ProcessGive() override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<GiveItem> _giveItems;
};

// Gives from `_itemsMin` up to (not including) `_itemsMax` different listed items, picked at
// random, each with a random count and amount within its ranges.
class UITestRandomGetItems : public UITestGiveBase {
public:
    void ProcessGive() override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<RandomGiveItem> _giveItems;
    int _itemsMin = 0;
    int _itemsMax = 0;
};

}  // namespace Tutorial::Debug
