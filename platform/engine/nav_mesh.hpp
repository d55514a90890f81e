#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/nav_mesh_polygon.hpp"

namespace engine {

class NavMeshSurface;

/// A point found on the navigation mesh, and how far it lies from the point asked about.
struct NavMeshHit {
    glm::vec3 position{0, 0, 0};
    float distance = 0;
};

/// The corners of a path over the navigation mesh, from its start to its end.
class NavMeshPath {
public:
    const std::vector<glm::vec3>& corners() const { return corners_; }
    /// Copies as many corners as fit into `buffer`, from the first; returns how many.
    int GetCornersNonAlloc(std::span<glm::vec3> buffer) const;
    void Clear() { corners_.clear(); }

private:
    friend class NavMesh;

    std::vector<glm::vec3> corners_;
};

/// The walkable area of the loaded scenes: the convex polygons of every enabled
/// NavMeshSurface. Polygons whose edges lie on one another (seen from above, at about the same
/// height) are joined there. Answers nearest-point and path queries; a path follows the
/// shortest chain of polygons between its ends and cuts their corners as tight as the
/// polygons allow.
class NavMesh {
public:
    /// How far the ends of a path may lie from the mesh; they are moved onto it.
    static constexpr float kEndReach = 1.0f;
    /// How far apart in height two edges may lie and still join their polygons.
    static constexpr float kStepHeight = 0.5f;

    /// The point of the mesh nearest to `point` (straight-line distance), when it lies within
    /// `maxDistance`.
    std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance) const;
    /// The path from `start` to `end`, both within kEndReach of the mesh and joined by it.
    /// False, with `path` cleared, when there is none. A found path has at least two corners:
    /// its two ends, moved onto the mesh.
    bool CalculatePath(const glm::vec3& start, const glm::vec3& end, NavMeshPath& path) const;

    const std::vector<NavMeshPolygon>& polygons() const { return polygons_; }

private:
    friend class NavMeshSurface;

    struct Link {
        int to;
        /// The shared stretch of edge, as left and right seen when crossing it.
        glm::vec3 left;
        glm::vec3 right;
    };
    struct Located {
        int polygon;
        glm::vec3 point;
        float distance;
    };

    void Add(const NavMeshSurface& surface, std::vector<NavMeshPolygon> polygons);
    void Remove(const NavMeshSurface& surface);
    void Rebuild();
    std::optional<Located> Nearest(const glm::vec3& point) const;
    /// The polygons from `from` to `to`, as the links crossed; nothing when not joined.
    std::optional<std::vector<const Link*>> Search(int from, int to, const glm::vec3& start,
                                                   const glm::vec3& end) const;

    std::vector<std::pair<const NavMeshSurface*, std::vector<NavMeshPolygon>>> surfaces_;
    std::vector<NavMeshPolygon> polygons_;
    std::vector<std::vector<Link>> links_;
};

}  // namespace engine
