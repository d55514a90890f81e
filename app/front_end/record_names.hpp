#pragma once

#include <optional>
#include <string>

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
// level's name with the state its marks show (open, current, done or locked). Nothing when the
// control is not such an element.
std::optional<std::string> RecordName(const engine::GameObject& control,
                                      const l10n::LocalisationTable& texts,
                                      const WorldNames& world);

}  // namespace tavern::app
