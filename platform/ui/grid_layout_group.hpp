#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace ui {

/// Lays its active children out in rows of `columns` cells from the upper left of its own
/// rectangle, `spacing` apart, each child sized to `cellSize`. It arranges them every frame
/// while active, so elements that lists add or reorder are in place by the next input.
class GridLayoutGroup : public engine::Component {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    int columns = 1;

    /// Places the children now.
    void Arrange();

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override { Arrange(); }
};

}  // namespace ui
