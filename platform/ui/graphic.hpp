#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/engine/component.hpp"

namespace ui {

class Sprite;
class RectTransform;

/// Something drawn on a canvas: a colour (with alpha) and whether it takes taps. A graphic
/// that takes taps blocks what lies below it where it covers the screen.
class Graphic : public engine::Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Its own alpha times that of every CanvasGroup above it.
    float effectiveAlpha() const;

    void Fields(engine::FieldVisitor& visit) override;
};

/// A sprite, optionally filled only in part (`fillAmount` in [0, 1]).
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    float fillAmount = 1;

    void SetSprite(const Sprite* shown) { sprite = shown; }

    void Fields(engine::FieldVisitor& visit) override;
};

/// A text label.
class Text : public Graphic {
public:
    std::string text;

    void SetText(std::string shown) { text = std::move(shown); }

    void Fields(engine::FieldVisitor& visit) override;
};

/// Alpha, interactivity and tap blocking for a whole subtree.
class CanvasGroup : public engine::Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Fields(engine::FieldVisitor& visit) override;
};

}  // namespace ui
