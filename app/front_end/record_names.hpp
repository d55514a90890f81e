#pragma once

#include <optional>
#include <string>

class Contexts;

namespace engine {
class GameObject;
}

namespace l10n {
class LocalisationTable;
}

namespace tavern::app {

class WorldNames;

// What a control made for a record reads as when it has no label: a list element's own object
// carries only its template's name, which says nothing, so it reads by the record it shows: a
// card's or an item's localised name, a placement's as the world names it (its revenue bubble), a
// party slot's card, a guest's order or mood, an ability's name (a card's ability tile, which
// shows only a level, by the ability it stands for) or a reward's shown name, a map
// level's name with the state its marks show (open, current, done or locked), a shop offer's
// buy button by its offer ("Buy Wooden chest"), a filled worker slot by its worker's card.
// Nothing when the control is not such an element.
std::optional<std::string> RecordName(const engine::GameObject& control, Contexts& contexts,
                                      const l10n::LocalisationTable& texts,
                                      const WorldNames& world);

// The shop shows every offer alike (its name text, a buy button with the price, an info button
// "i"), so an offer's buttons read by the name its row shows: the name, when the control sits in
// an offer's row (beside the offer's buy button, or the buy button itself), else nothing.
std::optional<std::string> OfferName(const engine::GameObject& control);

// The currency an offer's buy button shows its price in, by the currency's icon, as its
// localised name: offers side by side cost in different currencies and only the icon tells
// which. Nothing for another control or when no currency icon shows.
std::optional<std::string> OfferCurrency(const engine::GameObject& control, Contexts& contexts,
                                         const l10n::LocalisationTable& texts);

}  // namespace tavern::app
