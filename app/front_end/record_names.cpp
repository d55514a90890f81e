/*
 * Finds readable names for controls that carry no label by looking up the game record, or the
 * shown text, behind them. RecordName tests a control for one UI component after another, and the
 * first one present decides the answer, even when that answer is nothing. Elements that hold their
 * record are read directly, while ability tiles and worker slots are first traced through the
 * scene tree to the panel that made them, then matched by position in its list. The two offer
 * functions work from the shop row and the price icon instead. Nothing here changes the game, and
 * a missing or disabled record gives no name rather than an error.
 */
#include "front_end/record_names.hpp"

#include <algorithm>

#include "combat/ability.hpp"
#include "combat/level_config.hpp"
#include "front_end/world_taps.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/unit_sets.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/selectable.hpp"
#include "progression/shop/product_item.hpp"
#include "tavern/price_info.hpp"
#include "ui/dungeon/ui_dungeon_choose_hero.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/meta/cards/ui_character_panel.hpp"
#include "ui/meta/shop/ui_product_item.hpp"
#include "ui/placement/ui_placement_view.hpp"
#include "ui/placement/ui_placement_worker_item.hpp"
#include "ui/placement/ui_service_workers_view.hpp"
#include "ui/placement/worker_slots.hpp"
#include "ui/units/ui_unit_mood_view.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_price.hpp"

namespace tavern::app {

namespace {

// The Default state leaves the switch and shares the final return, so a level that is not current,
// completed or locked reads as "open".
const char* StateWord(UI::UIDungeonsItem::ItemState state) {
    switch (state) {
        case UI::UIDungeonsItem::ItemState::Current:
            return "current";
        case UI::UIDungeonsItem::ItemState::Completed:
            return "done";
        case UI::UIDungeonsItem::ItemState::Locked:
            return "locked";
        case UI::UIDungeonsItem::ItemState::Default:
            break;
    }
    return "open";
}

// Turns both a null definition and an empty localised name into nullopt, so callers may pass a
// pointer unchecked and need only one test before falling back.
std::optional<std::string> NameOf(const InventoryScriptableEntity* definition,
                                  const l10n::LocalisationTable& texts) {
    std::string name = definition != nullptr ? definition->ViewName(texts) : std::string();
    return name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
}

// A guest's bubble shows the item it waits for (a tap serves it; once served, the bubble shows
// the item until the guest's mood changes, and a tap does nothing), else its mood.
std::optional<std::string> MoodName(const UnitEntity& guest, const l10n::LocalisationTable& texts) {
    using Core::Components::Unit::MoodType;
    if (!guest.hasMood()) {
        return std::nullopt;
    }
    switch (guest.mood()->Value) {
        case MoodType::Wait: {
            // The item is named only while its record is enabled and has an asset. A guest without
            // an order, or whose item has no name, still reads as "Waiting". For an item named
            // "Ale" the bubble reads "Serve Ale", then "Served Ale" once the order is complete.
            const InventoryEntity* item = guest.hasOrder() ? guest.order()->Item : nullptr;
            if (item != nullptr && item->isEnabled() && item->hasAsset()) {
                if (auto name = NameOf(item->asset()->Value, texts)) {
                    return (guest.isOrderComplete() ? "Served " : "Serve ") + *name;
                }
            }
            return "Waiting";
        }
        case MoodType::Dissatisfied:
            return "Dissatisfied";
        case MoodType::Pleased:
            return "Pleased";
    }
    return std::nullopt;
}

// A card panel's ability tile shows only the ability's level: it reads by the ability of the
// card's unit it stands for, found by its place in the list of the panel that made it (the panel
// sits beside the tiles, not above them). nullopt for any other tile.
std::optional<std::string> CardAbilityName(const engine::GameObject& tile,
                                           const l10n::LocalisationTable& texts) {
    const engine::Transform* parent = tile.transform().parent();
    // The panel is not an ancestor of the tile, so each ancestor's whole subtree is searched for
    // panels, starting nearest the tile. A tile without a parent skips the loop and gets no name.
    for (const engine::Transform* at = parent; at != nullptr; at = at->parent()) {
        for (const UI::UICharacterPanel* panel :
             at->gameObject().GetComponentsInChildren<UI::UICharacterPanel>(true)) {
            const auto* list = panel->gameObject().GetComponent<UI::UIListBuilder>();
            // Several card panels may lie under one ancestor. The right one is the panel whose
            // list puts its items under this tile's own parent.
            if (list == nullptr || list->_itemParent.get() != parent) {
                continue;
            }
            const InventoryEntity* card = panel->Card();
            // Once the panel is found the search is over: a card without a usable unit gives no
            // name, as going on could only reach some other card's panel.
            if (card == nullptr || !card->isEnabled() || !card->hasUnit() ||
                card->unit()->Asset == nullptr) {
                return std::nullopt;
            }
            const std::vector<const Ability*>& abilities = card->unit()->Asset->AbilityItems();
            const auto& tiles = list->Items();
            // Tiles and abilities are paired by index, so the tile at index 2 takes abilities[2].
            // The loop stops at the shorter list, so a tile beyond the last ability has no name.
            // This relies on the list holding its tiles in the order of AbilityItems().
            for (std::size_t i = 0; i < tiles.size() && i < abilities.size(); ++i) {
                if (tiles[i].get() == &tile && abilities[i] != nullptr) {
                    return abilities[i]->ViewName(texts);
                }
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Compares addresses, not contents, so two slots showing the same worker stay distinct.
bool Holds(const std::vector<engine::WeakRef<UI::UIPlacementWorkerItem>>& slots,
           const UI::UIPlacementWorkerItem& slot) {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& held) { return held.get() == &slot; });
}

// The workers of the strip that made the slot: a placement's (its panel's), or the local
// player's service workers. nullptr when the slot is no strip's or its record is gone.
const ecs::OrderedSet<UnitEntity*>* WorkersOf(const UI::UIPlacementWorkerItem& slot,
                                              Contexts& contexts) {
    // Being an ancestor is not enough: a strip or panel counts only if its own item list holds the
    // slot, otherwise the climb goes on. The returned set still belongs to the entity's component,
    // so use it at once and do not keep the pointer across frames.
    for (const engine::Transform* at = slot.transform().parent(); at != nullptr;
         at = at->parent()) {
        const engine::GameObject& object = at->gameObject();
        if (const auto* strip = object.GetComponent<UI::UIServiceWorkersView>();
            strip != nullptr && Holds(strip->_workerItems, slot)) {
            const PlayerEntity* player = contexts.player().localEntity();
            return player != nullptr && player->isEnabled() && player->hasServiceWorkers()
                       ? &player->serviceWorkers()->Units
                       : nullptr;
        }
        if (const auto* panel = object.GetComponent<UI::UIPlacementView>();
            panel != nullptr && Holds(panel->_workerItems, slot)) {
            const PlacementEntity* placement = panel->Target();
            return placement != nullptr && placement->isEnabled() && placement->hasWorkers()
                       ? &placement->workers()->Units
                       : nullptr;
        }
    }
    return nullptr;
}

// A filled worker slot shows only its worker's icon: it reads by the card of the worker at its
// place (the strip shows its workers by creation order). nullopt for the free slot, which adds
// one, and for a worker without a card.
std::optional<std::string> WorkerName(const UI::UIPlacementWorkerItem& slot, Contexts& contexts,
                                      const l10n::LocalisationTable& texts) {
    // A negative index marks the free slot. It must be ruled out before the cast to an unsigned
    // type below.
    if (slot.Index() < 0) {
        return std::nullopt;
    }
    const ecs::OrderedSet<UnitEntity*>* units = WorkersOf(slot, contexts);
    if (units == nullptr) {
        return std::nullopt;
    }
    // The set's own order need not be the order on screen, so the units are sorted by creation as
    // the strip sorts them. With workers created as A, B and C, slot 1 reads by B's card.
    const std::vector<UnitEntity*> ordered = UnitSets::ByCreationIndex(*units);
    const auto index = static_cast<std::size_t>(slot.Index());
    // The slot may be out of step with the record: with two workers left, a slot of index 2 has
    // nobody to name.
    if (index >= ordered.size()) {
        return std::nullopt;
    }
    const InventoryEntity* card = UI::WorkerCard(*ordered[index]);
    return card != nullptr && card->hasAsset() ? NameOf(card->asset()->Value, texts) : std::nullopt;
}

}  // namespace

// Only the direct children of the control's parent are examined, so the name text and the buy
// button must be siblings of the control, or the control itself.
std::optional<std::string> OfferName(const engine::GameObject& control) {
    const engine::Transform* row = control.transform().parent();
    if (row == nullptr) {
        return std::nullopt;
    }
    // The scan runs through all children without an early exit, because the buy button that marks
    // the row as an offer may come after the name text.
    bool offer = false;
    const ui::Text* name = nullptr;
    for (const engine::Transform* child : row->children()) {
        const engine::GameObject& object = child->gameObject();
        offer = offer || object.GetComponent<UI::UIProductItem>() != nullptr;
        const auto* text = object.GetComponent<ui::Text>();
        // The first non-empty text wins. Texts on selectable objects are passed over, as they
        // label a button: in a row with "Wooden chest" and an info button "i", only the former can
        // be the name.
        if (name == nullptr && text != nullptr && !text->text.empty() &&
            object.GetComponent<ui::Selectable>() == nullptr) {
            name = text;
        }
    }
    return offer && name != nullptr ? std::optional<std::string>(name->text) : std::nullopt;
}

std::optional<std::string> OfferCurrency(const engine::GameObject& control, Contexts& contexts,
                                         const l10n::LocalisationTable& texts) {
    const auto* button = control.GetComponent<UI::UIProductItem>();
    const UI::UIPrice* price = button != nullptr ? button->_uiPrice.get() : nullptr;
    const ui::Image* icon = price != nullptr ? price->_priceIcon.get() : nullptr;
    // A hidden icon gives no currency, since the player cannot see it. The null sprite is refused
    // here so that the comparison below cannot match a currency that has no icon either.
    if (icon == nullptr || icon->sprite == nullptr || !icon->gameObject().activeInHierarchy() ||
        button->Item() == nullptr) {
        return std::nullopt;
    }
    const InventoryScriptableEntity* currency = button->Item()->Price(contexts).Currency;
    // The currency is named only when the sprite on screen is that currency's own icon, so the
    // name never contradicts the picture.
    return currency != nullptr && currency->Icon() == icon->sprite ? NameOf(currency, texts)
                                                                   : std::nullopt;
}

// The order of the tests matters for a control with several of these components: the earliest
// match returns and the later ones are not tried.
std::optional<std::string> RecordName(const engine::GameObject& control, Contexts& contexts,
                                      const l10n::LocalisationTable& texts,
                                      const WorldNames& world) {
    if (const auto* element = control.GetComponent<UI::UIEntityLinkedElement<InventoryEntity>>()) {
        const InventoryEntity* record = element->TargetEntity();
        return record != nullptr && record->isEnabled() && record->hasAsset()
                   ? NameOf(record->asset()->Value, texts)
                   : std::nullopt;
    }
    if (const auto* element = control.GetComponent<UI::UIEntityLinkedElement<PlacementEntity>>()) {
        // As the world names the placement, repeats numbered: "Table #2" is the one a tap
        // on "Table #2" reaches.
        const PlacementEntity* record = element->TargetEntity();
        if (record == nullptr || !record->isEnabled()) {
            return std::nullopt;
        }
        // A placement with an object in the scene takes the world's numbered name. One without it
        // falls back to its asset's localised name, which has no number.
        if (record->hasGameObject() && record->gameObject()->Target != nullptr) {
            return world.Of(*record->gameObject()->Target);
        }
        return record->hasAsset() && record->asset()->Value != nullptr
                   ? record->asset()->Value->ViewName(texts)
                   : std::nullopt;
    }
    if (const auto* bubble = control.GetComponent<UI::UIUnitMoodView>()) {
        const UnitEntity* guest = bubble->TargetEntity();
        return guest != nullptr && guest->isEnabled() ? MoodName(*guest, texts) : std::nullopt;
    }
    // A slot for which Shown() gives null has no name, as NameOf accepts null.
    if (const auto* slot = control.GetComponent<UI::UIDungeonChooseHero>()) {
        return NameOf(slot->Shown(), texts);
    }
    if (const auto* item = control.GetComponent<UI::UIIconItem>()) {
        // Must come before the tile's own text, which on a card panel is just a level: the tile
        // would read as "3" instead of by its ability.
        if (auto ability = CardAbilityName(control, texts)) {
            return ability;
        }
        // An ability of the battle or a reward: its text names it.
        const ui::Text* text = item->_text.get();
        return text != nullptr && !text->text.empty() ? std::optional<std::string>(text->text)
                                                      : std::nullopt;
    }
    if (const auto* slot = control.GetComponent<UI::UIPlacementWorkerItem>()) {
        return WorkerName(*slot, contexts, texts);
    }
    // A buy button whose row shows no name gets nothing, rather than a bare "Buy".
    if (control.GetComponent<UI::UIProductItem>() != nullptr) {
        if (auto offer = OfferName(control)) {
            return "Buy " + *offer;
        }
        return std::nullopt;
    }
    if (const auto* node = control.GetComponent<UI::UIDungeonsItem>()) {
        if (node->Level() == nullptr) {
            return std::nullopt;
        }
        // A level without a localised name reads by its raw id, so a locked level with the id
        // "cellar" becomes "cellar (locked)".
        const std::string name = node->Level()->ViewName(texts).value_or(node->Level()->RawId());
        return name + " (" + StateWord(node->State()) + ")";
    }
    return std::nullopt;
}

}  // namespace tavern::app
