#pragma once

#include "gen/contexts.hpp"
#include "gen/ui.hpp"
#include "platform/engine/object.hpp"

namespace di {
class Container;
}

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Canvas;
}

namespace UI {

// A copy of an element template under `parent` (the template's own parent-less placement
// kept), its components injected through the container's scene injector before they wake.
engine::GameObject& InstantiateElement(di::Container& container, const engine::GameObject& original,
                                       engine::Transform& parent);

// The UI entity of a new element: its Rect (when the copy has a rect transform) and the canvas
// that owns it.
UIEntity* CreateElementEntity(Contexts& contexts, engine::GameObject& copy,
                              const engine::WeakRef<ui::Canvas>& canvas);

// The canvas that owns elements made under `parent`, or under `self` when there is no parent:
// the nearest one on it or above, inactive ones included.
ui::Canvas* FindRootCanvas(const engine::Transform* parent, const engine::GameObject& self);

}  // namespace UI
