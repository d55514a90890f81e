/*
 * Ties a map node to one level: Setup stores the panel and the node's coordinates, and a tap hands
 * them back to the panel, so a tap before Setup does nothing.
 */
#include "ui/dungeon/ui_dungeons_item.hpp"

#include "combat/level_config.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/dungeon/ui_dungeons.hpp"

namespace UI {

namespace {

// A marker that is not set is skipped, so a node may go without some of them.
void Show(const engine::WeakRef<engine::GameObject>& marker, bool shown) {
    if (engine::GameObject* object = marker.get()) {
        object->SetActive(shown);
    }
}

}  // namespace

UIDungeonsItem::UIDungeonsItem() {
    AddMessageHandler("Click", [this] { Click(); });
}

void UIDungeonsItem::Setup(UIDungeons* uiDungeons, const LevelConfig* level, int lineIndex,
                           int levelIndex) {
    _uiDungeons = engine::WeakRef<UIDungeons>(uiDungeons);
    _level = level;
    _lineIndex = lineIndex;
    _levelIndex = levelIndex;
    // With no level the sprite is cleared, so a node set up again keeps no old picture.
    if (ui::Image* image = _image.get()) {
        image->SetSprite(level != nullptr ? level->Icon() : nullptr);
    }
}

// At most one marker shows: Completed gives the picture plus its marker, Default the picture
// alone, and Locked hides the picture.
void UIDungeonsItem::UpdateState(ItemState state) {
    _state = state;
    Show(_current, state == ItemState::Current);
    Show(_locked, state == ItemState::Locked);
    if (ui::Image* image = _image.get()) {
        image->gameObject().SetActive(state != ItemState::Locked);
    }
    Show(_completed, state == ItemState::Completed);
}

void UIDungeonsItem::Click() {
    if (UIDungeons* panel = _uiDungeons.get()) {
        panel->ChooseLevel(_lineIndex, _levelIndex);
    }
}

void UIDungeonsItem::Fields(engine::FieldVisitor& visit) {
    visit("_image", _image);
    visit("_current", _current);
    visit("_locked", _locked);
    visit("_completed", _completed);
}

}  // namespace UI
