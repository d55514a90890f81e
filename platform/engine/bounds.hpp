#pragma once

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box given by its centre and size.
struct Bounds {
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{0, 0, 0};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
};

}  // namespace engine
