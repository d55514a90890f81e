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

// What a control made for a record reads as when it has no label: a list element's own object
// carries only its template's name, which says nothing, so it reads by the definition it shows
// (a card's or an item's localised name, a map level's with the state its marks show: open,
// current, done or locked). Nothing when the control is not such an element.
std::optional<std::string> RecordName(const engine::GameObject& control,
                                      const l10n::LocalisationTable& texts);

}  // namespace tavern::app
