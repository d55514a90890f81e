#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace ui {

class CanvasScaler;

/// A drawing surface for the UI elements below it. A canvas with no canvas above it is a
/// root: it overlays the whole screen and draws in the order of `sortingOrder`. A nested
/// canvas draws with its root unless `overrideSorting` gives it its own order.
class Canvas : public engine::Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    /// The nearest canvas above this one (inactive ones included), or nullptr.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas& rootCanvas();
    /// Canvas units -> pixels, from the root's CanvasScaler (1 without one).
    float scaleFactor() const;

    /// The nearest canvas on `object` or above it, inactive ones included.
    static Canvas* Nearest(const engine::GameObject& object);

    void Fields(engine::FieldVisitor& visit) override;

private:
    // The canvases above and the root's scaler, kept until any object changes parent or gains
    // or loses a component (every element's rectangle asks for them).
    struct Links {
        std::uint64_t version = ~std::uint64_t{0};
        Canvas* parent = nullptr;
        Canvas* root = nullptr;
        const CanvasScaler* scaler = nullptr;
    };
    const Links& links() const;

    mutable Links links_;
};

/// Sets the scale factor of the root canvas on the same object: constant, or from the
/// screen's size against a reference resolution, matching width (0) to height (1).
class CanvasScaler : public engine::Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    glm::vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    float ScaleFactorFor(glm::vec2 screen) const;

    void Fields(engine::FieldVisitor& visit) override;
};

}  // namespace ui
