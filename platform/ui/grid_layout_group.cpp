#include "platform/ui/grid_layout_group.hpp"

#include <algorithm>
#include <optional>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace ui {

void GridLayoutGroup::Arrange() {
    const int perRow = std::max(1, columns);
    int at = 0;
    // The children share this object as their parent, so one rectangle places them all: each
    // one's own walk up to the canvas, twice per child and every frame, was most of the cost.
    // Laying out a child changes no rectangle above it.
    std::optional<Rect> parentRect;
    for (engine::Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const int column = at % perRow;
        const int row = at / perRow;
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->sizeDelta = cellSize;
        if (!parentRect) {
            parentRect = rect->parentRect();
        }
        rect->SetAnchoredPosition({static_cast<float>(column) * (cellSize.x + spacing.x),
                                   -static_cast<float>(row) * (cellSize.y + spacing.y)},
                                  *parentRect);
        ++at;
    }
}

void GridLayoutGroup::Fields(engine::FieldVisitor& visit) {
    visit("cellSize", cellSize);
    visit("spacing", spacing);
    visit("columns", columns);
}

}  // namespace ui
