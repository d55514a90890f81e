#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace ui {
class Image;
class Sprite;
}  // namespace ui

namespace UI {

// One worker slot: the worker's icon and rarity border, and a tap ("Click") that reports the
// slot's index to its handler.
class UIPlacementWorkerItem : public engine::Component {
public:
    using ClickHandler = std::function<void(int index)>;

    UIPlacementWorkerItem();

    // `icon` and `rarity` may be null (a free slot).
    void Setup(ClickHandler clickHandler, int index, const ui::Sprite* icon,
               const ui::Sprite* rarity);
    void Click();

    int Index() const { return _index; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _image;
    engine::WeakRef<ui::Image> _rarity;

private:
    ClickHandler _clickHandler;
    int _index = -1;
};

}  // namespace UI
