/*
 * Holds the chosen and the previous tab index and passes both to the tabs at each switch; the tabs
 * do the visible work in their Setup. Construct checks the indices and sets the starting locks,
 * Start opens the first tab, and later switches come through OpenPanel, called directly or by
 * message.
 */
#include "ui/menu/ui_nav_menu.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "ui/elements/ui_scene_error.hpp"
#include "ui/menu/ui_nav_menu_item.hpp"

namespace UI {

UINavMenu::UINavMenu() {
    AddMessageHandler("OpenPanel", [this](const std::any& index) {
        // A message without a value is ignored; one with a value must hold an int, or any_cast
        // throws.
        if (index.has_value()) {
            OpenPanel(std::any_cast<int>(index));
        }
    });
}

void UINavMenu::Construct() {
    const std::string where = "navigation bar " + ui::UiDriver::PathOf(gameObject());
    const int count = static_cast<int>(_items.size());
    for (int i = 0; i < count; ++i) {
        if (Item(i) == nullptr) {
            throw UISceneError(where + ": tab " + std::to_string(i) + " is not set");
        }
    }
    for (const int index : _lockedByDefault) {
        if (index < 0 || index >= count) {
            throw UISceneError(where + ": locked tab " + std::to_string(index) +
                               " is not one of its " + std::to_string(count) + " tabs");
        }
    }
    // An empty bar skips this check, since even the default index 0 would fail it.
    if (count > 0 && (_choosedPanelIndex < 0 || _choosedPanelIndex >= count)) {
        throw UISceneError(where + ": the first tab " + std::to_string(_choosedPanelIndex) +
                           " is not one of its " + std::to_string(count) + " tabs");
    }
    _lastIndex = -1;
    // Every tab is unlocked before the defaults are locked, so the result does not depend on the
    // state the tabs had before.
    for (int i = 0; i < count; ++i) {
        Item(i)->Unlock();
    }
    for (const int index : _lockedByDefault) {
        Item(index)->Lock();
    }
}

void UINavMenu::Start() {
    // The index is read when the wait ends, so a tab opened earlier in the same frame is the one
    // opened here. If that tab is locked, OpenPanel returns and no tab is set up.
    engine().waits().EndOfFrame([this] { OpenPanel(_choosedPanelIndex); }, this);
}

UINavMenuItem* UINavMenu::Item(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) {
        return nullptr;
    }
    return _items[static_cast<std::size_t>(index)].get();
}

void UINavMenu::OpenPanel(int index) {
    UINavMenuItem* chosen = Item(index);
    if (chosen == nullptr || chosen->IsLocked()) {
        return;
    }
    // Going from tab 0 to tab 2 of three passes LastIndex 0 to all: tab 0 sees its own index there
    // and closes, tab 1 just resets, tab 2 opens. Choosing the current tab again is not skipped
    // and makes both indices equal.
    _lastIndex = _choosedPanelIndex;
    _choosedPanelIndex = index;
    const int count = static_cast<int>(_items.size());
    for (int i = 0; i < count; ++i) {
        if (UINavMenuItem* item = Item(i)) {
            item->Setup({_lastIndex, i, i == _choosedPanelIndex, count});
        }
    }
}

void UINavMenu::LockItem(int index) {
    if (UINavMenuItem* item = Item(index)) {
        item->Lock();
    }
}

void UINavMenu::UnlockItem(int index) {
    if (UINavMenuItem* item = Item(index)) {
        item->Unlock();
    }
}

bool UINavMenu::HasLocked(int index) const {
    const UINavMenuItem* item = Item(index);
    // An index outside the bar reads as not locked, although OpenPanel refuses it too.
    return item != nullptr && item->IsLocked();
}

void UINavMenu::Fields(engine::FieldVisitor& visit) {
    visit("_lockedByDefault", _lockedByDefault);
    visit("_items", _items);
    visit("_choosedPanelIndex", _choosedPanelIndex);
}

}  // namespace UI
