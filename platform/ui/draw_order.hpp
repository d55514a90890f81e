#pragma once

#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

class Canvas;
class Graphic;
class RectTransform;

/// One object on a canvas, in drawing order, with its depth below its root canvas, and its
/// Graphic and RectTransform (nullptr when it has none).
struct DrawnObject {
    engine::GameObject* object = nullptr;
    int depth = 0;
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
};

/// The objects shown by the active root canvases of the running scenes, in drawing order
/// (first drawn first): root canvases by sorting order (ties in the engine's order), each
/// subtree depth first in child order, a nested canvas that overrides sorting drawn among the
/// roots by its own order. Inactive objects and their subtrees are left out.
std::vector<DrawnObject> DrawOrder(const engine::Engine& engine);
/// The same, into `order` (its room kept from call to call), and into `canvases` when given the
/// canvases it looked at: every canvas active in the hierarchy, in the engine's order. Only
/// their fields decided the order; another canvas counts once it is made active.
void DrawOrder(const engine::Engine& engine, std::vector<DrawnObject>& order,
               std::vector<Canvas*>* canvases = nullptr);

}  // namespace ui
