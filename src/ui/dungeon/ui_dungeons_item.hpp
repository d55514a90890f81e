#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

class LevelConfig;

namespace ui {
class Image;
}

namespace UI {

class UIDungeons;

// A level node of the dungeon map: its picture and the markers of its state; a tap asks the
// panel to go there.
class UIDungeonsItem : public engine::Component {
public:
    enum class ItemState { Default = 0, Current = 1, Completed = 2, Locked = 3 };

    UIDungeonsItem();

    void Setup(UIDungeons* uiDungeons, const LevelConfig* level, int lineIndex, int levelIndex);
    void UpdateState(ItemState state);
    void Click();

    int LineIndex() const { return _lineIndex; }
    int LevelIndex() const { return _levelIndex; }
    glm::ivec2 Index() const { return {_lineIndex, _levelIndex}; }
    ItemState State() const { return _state; }
    // The level the node stands for (nullptr before Setup).
    const LevelConfig* Level() const { return _level; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _image;
    engine::WeakRef<engine::GameObject> _current;
    engine::WeakRef<engine::GameObject> _locked;
    engine::WeakRef<engine::GameObject> _completed;

private:
    engine::WeakRef<UIDungeons> _uiDungeons;
    const LevelConfig* _level = nullptr;
    int _lineIndex = 0;
    int _levelIndex = 0;
    ItemState _state = ItemState::Default;
};

}  // namespace UI
