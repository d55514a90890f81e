/*
 * A zone entry checks its index against the dungeon's zones at injection, and on a tap hands
 * itself to the panel, which can read the index from it.
 */
#include "ui/dungeon/ui_dungeons_list_item.hpp"

#include <string>

#include "combat/levels/i_levels_provider.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/dungeon/ui_dungeons.hpp"
#include "ui/elements/ui_scene_error.hpp"

namespace UI {

UIDungeonsListItem::UIDungeonsListItem() {
    AddMessageHandler("Click", [this] { Click(); });
}

void UIDungeonsListItem::Construct(const ILevelsProvider& levelsProvider) {
    const auto zones = levelsProvider.Zones();
    // Valid indices run from 0 to size - 1: with three zones 2 passes and 3 throws, and with no
    // zones even 0 throws.
    if (_index < 0 || _index >= static_cast<int>(zones.size())) {
        throw UISceneError("zone entry " + ui::UiDriver::PathOf(gameObject()) + ": _index " +
                           std::to_string(_index) + " names no zone (the dungeon has " +
                           std::to_string(zones.size()) + ")");
    }
}

void UIDungeonsListItem::Click() {
    if (UIDungeons* panel = _uiDungeons.get()) {
        panel->ChooseZoneItem(this);
    }
}

void UIDungeonsListItem::Fields(engine::FieldVisitor& visit) {
    visit("_viewText", _viewText);
    visit("_uiDungeons", _uiDungeons);
    // Construct reads this value, so it must be filled in before injection; otherwise the default
    // 0 is what gets checked.
    visit("_index", _index);
}

}  // namespace UI
