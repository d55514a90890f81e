/*
 * Positions one object of a centred row through its rect transform.
 */
#include "ui/elements/row_layout.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

void PlaceInRow(engine::GameObject& object, glm::vec2 step, int index, int count) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    if (rect != nullptr && step != glm::vec2(0.0F)) {
        // With a count of 4, indices 0 to 3 land at -1.5, -0.5, 0.5 and 1.5 steps.
        rect->SetAnchoredPosition(
            step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0F));
    }
}

}  // namespace UI
