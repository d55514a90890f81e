#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace engine {

/// Marks the renderers of its object as drawn with an outline (a highlight); added, removed
/// and switched on and off by the game. Headless, so it only records the look asked for.
class Outline : public Component {
public:
    bool enabled = true;
    glm::vec4 color{1, 1, 1, 1};
    float width = 2;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace engine
