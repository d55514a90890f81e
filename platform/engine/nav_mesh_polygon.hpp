#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

/// A convex walkable polygon of the navigation mesh, in world space. Its corners run
/// counter-clockwise seen from above (x to the right, z up the page); its plane gives the
/// floor height anywhere inside. Searches work on the XZ plane.
class NavMeshPolygon {
public:
    /// Raises std::invalid_argument naming the fault for fewer than three corners, no area
    /// seen from above, a standing (vertical) polygon, or one that is not convex.
    explicit NavMeshPolygon(std::vector<glm::vec3> corners);

    const std::vector<glm::vec3>& corners() const { return corners_; }

    /// The floor height at (x, z) on the polygon's plane.
    float HeightAt(float x, float z) const;
    bool ContainsXZ(float x, float z) const;
    /// The point of the polygon nearest to `point` seen from above, at the floor height there.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;

private:
    std::vector<glm::vec3> corners_;
    glm::vec3 normal_{0, 1, 0};
};

/// Twice the signed area of the triangle (a, b, c) seen from above: positive when c lies to
/// the left of the line from a to b.
inline float CrossXZ(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

}  // namespace engine
