#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/component.hpp"

namespace engine {

/// Walkable area authored in a scene: convex polygons, each a list of corners in the object's
/// local space (in either winding). While enabled they are part of the engine's navigation
/// mesh, placed where the object stood when it was enabled.
///
///     {"type": "NavMeshSurface", "fields": {"polygons": [[[0, 0, 0], [10, 0, 0], [10, 0, 4],
///      [0, 0, 4]]]}}
class NavMeshSurface : public Component {
public:
    std::vector<std::vector<glm::vec3>> polygons;

    void Fields(FieldVisitor& visit) override;

protected:
    /// Raises std::invalid_argument naming the surface and the polygon that cannot be walked
    /// on (then none of the surface's polygons joins the mesh).
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
