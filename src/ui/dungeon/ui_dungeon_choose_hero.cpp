/*
 * Presents one party slot and passes its taps, with the slot's index, to the owning panel.
 */
#include "ui/dungeon/ui_dungeon_choose_hero.hpp"

#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/dungeon/ui_dungeons.hpp"

namespace UI {

UIDungeonChooseHero::UIDungeonChooseHero() {
    AddMessageHandler("Click", [this] { Click(); });
    AddMessageHandler("ClickRemove", [this] { ClickRemove(); });
}

void UIDungeonChooseHero::Setup(UIDungeons* uiDungeons, int index, InventoryEntity* card) {
    _uiDungeons = engine::WeakRef<UIDungeons>(uiDungeons);
    // The index is a position in the party, which shifts when an earlier card is removed, so the
    // panel sets up its slots again after a change.
    _index = index;
    // A missing card or asset gives nullptr, which also clears the icon.
    _shown = card != nullptr && card->hasAsset() ? card->asset()->Value : nullptr;
    if (ui::Image* icon = _icon.get()) {
        icon->SetSprite(_shown != nullptr ? _shown->IconSmall() : nullptr);
    }
}

void UIDungeonChooseHero::Click() {
    // The panel is held weakly; once it is gone, a tap does nothing.
    if (UIDungeons* panel = _uiDungeons.get()) {
        panel->RequestReplaceUnit(_index);
    }
}

void UIDungeonChooseHero::ClickRemove() {
    if (UIDungeons* panel = _uiDungeons.get()) {
        panel->RemoveUnit(_index);
    }
}

void UIDungeonChooseHero::Fields(engine::FieldVisitor& visit) {
    visit("_icon", _icon);
}

}  // namespace UI
