/*
 * Creates inventory items for the local player and marks them as gifts. A "ProcessGive" message
 * reaches the derived class's override, which picks entries, has the base create each item,
 * applies the optional count and currency, and sets the mark last. The fixed variant walks its
 * whole list; the random one draws from a temporary pool.
 */
#include "tutorial/debug/ui_test_give_items.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Tutorial::Debug {

void GiveItem::Fields(engine::FieldVisitor& visit) {
    visit("Item", Item);
    visit("HasCount", HasCount);
    visit("Count", Count);
    visit("HasCurrency", HasCurrency);
    visit("Currency", Currency);
}

void RandomGiveItem::Fields(engine::FieldVisitor& visit) {
    visit("Item", Item);
    visit("HasCount", HasCount);
    visit("CountMin", CountMin);
    visit("CountMax", CountMax);
    visit("HasCurrency", HasCurrency);
    visit("CurrencyMin", CurrencyMin);
    visit("CurrencyMax", CurrencyMax);
}

UITestGiveBase::UITestGiveBase() {
    // The lambda makes a virtual call when the message arrives, so registering in the base
    // constructor still runs the derived class's version.
    AddMessageHandler("ProcessGive", [this] { ProcessGive(); });
}

InventoryEntity* UITestGiveBase::Create(const InventoryScriptableEntity& item) {
    // Covers a call before Construct as well as a missing local player.
    PlayerEntity* player = _contexts != nullptr ? _contexts->player().localEntity() : nullptr;
    if (player == nullptr) {
        return nullptr;
    }
    return Core::Components::ContextsExtensions::CreateEntity(_contexts->inventory(), *player,
                                                              item);
}

void UITestGiveItems::ProcessGive() {
    for (const GiveItem& gift : _giveItems) {
        InventoryEntity* item = gift.Item != nullptr ? Create(*gift.Item) : nullptr;
        if (item == nullptr) {
            continue;
        }
        // With the flag off, the item keeps whatever count its creation gave it.
        if (gift.HasCount) {
            item->ReplaceCount(gift.Count);
        }
        if (gift.HasCurrency) {
            item->ReplaceCurrency(gift.Currency);
        }
        // Marked after count and currency are set, so whoever reacts to the mark finds the final
        // values.
        item->isGive(true);
    }
}

void UITestGiveItems::Fields(engine::FieldVisitor& visit) {
    visit("_giveItems", _giveItems);
}

void UITestRandomGetItems::ProcessGive() {
    engine::Random& random = engine().random();
    // Bounds of 2 and 5 give 2, 3 or 4 draws.
    int count = random.Range(_itemsMin, _itemsMax);
    std::vector<const RandomGiveItem*> pool;
    for (const RandomGiveItem& gift : _giveItems) {
        pool.push_back(&gift);
    }
    // No entry is given twice.
    for (; count > 0 && !pool.empty(); --count) {
        const auto at = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        const RandomGiveItem& gift = **at;
        // The reference points at the entry in _giveItems, not at the pool's slot, so it outlives
        // this erase.
        pool.erase(at);
        InventoryEntity* item = gift.Item != nullptr ? Create(*gift.Item) : nullptr;
        // An entry that yields no item still uses up one draw, so fewer gifts may result.
        if (item == nullptr) {
            continue;
        }
        if (gift.HasCount) {
            // The added 1 makes CountMax reachable: a range of 1 to 3 draws from 1, 2 and 3.
            item->ReplaceCount(random.Range(gift.CountMin, gift.CountMax + 1));
        }
        if (gift.HasCurrency) {
            const double low = gift.CurrencyMin.Value();
            const double r = random.Value();
            // The draw may give 1; the range excludes its top.
            const double share = r < 1.0 ? r : 0.0;
            // From 10 to 20, a draw of 0.25 gives 12.5, and a draw of exactly 1 falls back to 10.
            item->ReplaceCurrency(
                Core::Types::CurrencyNumber(low + (gift.CurrencyMax.Value() - low) * share));
        }
        item->isGive(true);
    }
}

void UITestRandomGetItems::Fields(engine::FieldVisitor& visit) {
    visit("_giveItems", _giveItems);
    visit("_itemsMin", _itemsMin);
    visit("_itemsMax", _itemsMax);
}

}  // namespace Tutorial::Debug
