#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Core::Helpers {

// Conversions between scene positions and ground-plane positions.
class TransformExtension {
public:
    TransformExtension() = delete;

    // (x, z): the position on the ground plane.
    static glm::vec2 ToVector2(glm::vec3 v) { return {v.x, v.z}; }
    // (x, 0, y): the ground-plane position back in the scene.
    static glm::vec3 ToVector3(glm::vec2 v) { return {v.x, 0.0f, v.y}; }
};

}  // namespace Core::Helpers
