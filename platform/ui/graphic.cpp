/*
 * Multiplies a graphic's own alpha by those of the canvas groups above it, and hands the graphic,
 * image, text and group fields to a visitor by name, the base's before the derived class's.
 */
#include "platform/ui/graphic.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"

namespace ui {

float Graphic::effectiveAlpha() const {
    float result = color.a;
    for (const CanvasGroup* group : gameObject().GetComponentsInParent<CanvasGroup>(true)) {
        // A colour alpha of 0.8 under two groups of 0.5 gives 0.2; a single group at 0 brings the
        // result to 0.
        result *= group->alpha;
    }
    return result;
}

void Graphic::Fields(engine::FieldVisitor& visit) {
    visit("color", color);
    visit("raycastTarget", raycastTarget);
}

void Image::Fields(engine::FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("sprite", sprite);
    visit("fillAmount", fillAmount);
}

void Text::Fields(engine::FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("text", text);
}

void CanvasGroup::Fields(engine::FieldVisitor& visit) {
    visit("alpha", alpha);
    visit("interactable", interactable);
    visit("blocksRaycasts", blocksRaycasts);
}

}  // namespace ui
