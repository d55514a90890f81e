/*
 * Finds the canvases around a canvas and turns its units into pixels. The hierarchy answers come
 * from one cached record, which links() refills when the global structure version moves.
 * scaleFactor() takes the scaler from that record but reads the screen afresh, so a resize needs
 * no refill.
 */
#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace ui {

const Canvas::Links& Canvas::links() const {
    const std::uint64_t version = engine::GameObject::structureVersion();
    if (links_.version != version) {
        const engine::Transform* parent = transform().parent();
        // Starts at the parent object, as Nearest() would otherwise find this canvas itself.
        links_.parent = parent == nullptr ? nullptr : Nearest(parent->gameObject());
        Canvas* root = const_cast<Canvas*>(this);
        // Each step up refreshes that canvas's own links. With no parent the loop does not run and
        // this canvas is its own root.
        for (Canvas* up = links_.parent; up != nullptr; up = up->parentCanvas()) {
            root = up;
        }
        links_.root = root;
        links_.scaler = root->GetComponent<CanvasScaler>();
        links_.version = version;
    }
    return links_;
}

Canvas* Canvas::parentCanvas() const {
    return links().parent;
}

Canvas& Canvas::rootCanvas() {
    return *links().root;
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = links().scaler;
    if (scaler == nullptr) {
        return 1;
    }
    const engine::Screen& screen = links_.root->engine().screen();
    return scaler->ScaleFactorFor(
        {static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

Canvas* Canvas::Nearest(const engine::GameObject& object) {
    // As GetComponentInParent with inactive objects included, without building its list.
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (auto* canvas = at->gameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::Fields(engine::FieldVisitor& visit) {
    visit("sortingOrder", sortingOrder);
    visit("overrideSorting", overrideSorting);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        // Also the way out for a reference size that is not positive, which the divisions below
        // could not take.
        return scaleFactor > 0 ? scaleFactor : 1;
    }
    // Blending the logarithms keeps a 2x wider and 2x narrower screen symmetric.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // At match 0.5, a 1600x300 screen against 800x600 gives logs 1 and -1, which blend to 0, so
    // the factor is 1.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void CanvasScaler::Fields(engine::FieldVisitor& visit) {
    visit("uiScaleMode", uiScaleMode);
    visit("scaleFactor", scaleFactor);
    visit("referenceResolution", referenceResolution);
    visit("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace ui
