/*
 * Checks and normalises a walkable polygon once, in its constructor, so that the queries can rely
 * on its shape. They need at least three corners in counter-clockwise order, a convex outline and
 * a normal that points upwards: containment is tested as lying left of every edge, and the height
 * comes from the plane.
 */
#include "platform/engine/nav_mesh_polygon.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

glm::vec3 ClosestOnSegmentXZ(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec2 ab{b.x - a.x, b.z - a.z};
    const glm::vec2 ap{point.x - a.x, point.z - a.z};
    const float length2 = glm::dot(ab, ab);
    // An edge with no length seen from above gives its first corner instead of a division by zero.
    const float t = length2 > 0 ? std::clamp(glm::dot(ap, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + (b - a) * t;
}

float DistanceXZ2(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

NavMeshPolygon::NavMeshPolygon(std::vector<glm::vec3> corners) : corners_(std::move(corners)) {
    if (corners_.size() < 3) {
        throw std::invalid_argument("has " + std::to_string(corners_.size()) +
                                    " corners; a polygon needs at least 3");
    }
    float area = 0;
    glm::vec3 normal{0, 0, 0};
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const glm::vec3& a = corners_[i];
        const glm::vec3& b = corners_[(i + 1) % corners_.size()];
        // Sums to twice the signed area, positive for counter-clockwise corners: a square of side
        // 2 gives 8 or -8.
        area += a.x * b.z - b.x * a.z;
        // Newell's method: the plane's normal from every edge.
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
    }
    if (std::abs(area) < kEpsilon) {
        throw std::invalid_argument("has no area seen from above");
    }
    if (area < 0) {
        std::reverse(corners_.begin(), corners_.end());
        normal = -normal;
    }
    normal = glm::normalize(normal);
    // For counter-clockwise corners the sum above points down, so it is turned to face up.
    if (normal.y < 0) {
        normal = -normal;
    }
    if (normal.y < 0.05f) {
        throw std::invalid_argument("stands upright; walkable polygons lie flat or sloped");
    }
    normal_ = normal;
    const std::size_t count = corners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Each three corners in a row must turn left or run straight on, so extra corners along an
        // edge are allowed.
        if (CrossXZ(corners_[i], corners_[(i + 1) % count], corners_[(i + 2) % count]) <
            -kEpsilon) {
            throw std::invalid_argument("is not convex");
        }
    }
}

float NavMeshPolygon::HeightAt(float x, float z) const {
    const glm::vec3& origin = corners_.front();
    // Solves the plane for y; the constructor keeps normal_.y at 0.05 or more, so this never
    // divides by zero. With normal (-0.6, 0.8, 0) and the first corner at the origin, x = 4 gives
    // height 3.
    return origin.y - (normal_.x * (x - origin.x) + normal_.z * (z - origin.z)) / normal_.y;
}

bool NavMeshPolygon::ContainsXZ(float x, float z) const {
    const glm::vec3 point{x, 0, z};
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        if (CrossXZ(corners_[i], corners_[(i + 1) % corners_.size()], point) < -kEpsilon) {
            return false;
        }
    }
    return true;
}

glm::vec3 NavMeshPolygon::ClosestPoint(const glm::vec3& point) const {
    if (ContainsXZ(point.x, point.z)) {
        return {point.x, HeightAt(point.x, point.z), point.z};
    }
    glm::vec3 best = corners_.front();
    float bestDistance = DistanceXZ2(best, point);
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const glm::vec3 candidate =
            ClosestOnSegmentXZ(corners_[i], corners_[(i + 1) % corners_.size()], point);
        const float distance = DistanceXZ2(candidate, point);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace engine
