#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

class InventoryEntity;
class InventoryScriptableEntity;

namespace ui {
class Image;
}

namespace UI {

class UIDungeons;

// A slot of the dungeon party: the card's small icon; a tap replaces the card through the
// chooser, its remove button takes it out.
class UIDungeonChooseHero : public engine::Component {
public:
    UIDungeonChooseHero();

    void Setup(UIDungeons* uiDungeons, int index, InventoryEntity* card);
    void Click();
    void ClickRemove();
    int Index() const { return _index; }
    // The definition of the card the slot shows (nullptr for none).
    const InventoryScriptableEntity* Shown() const { return _shown; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _icon;

private:
    engine::WeakRef<UIDungeons> _uiDungeons;
    int _index = 0;
    const InventoryScriptableEntity* _shown = nullptr;
};

}  // namespace UI
