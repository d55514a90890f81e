/*
 * Puts a surface's polygons into the engine's navigation mesh when enabled and takes them out when
 * disabled. The corners are moved to world space in OnEnable, so the mesh holds them as the
 * transform stood at that moment.
 */
#include "platform/engine/nav_mesh_surface.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

void NavMeshSurface::Fields(FieldVisitor& visit) {
    visit("polygons", polygons);
}

void NavMeshSurface::OnEnable() {
    std::vector<NavMeshPolygon> world;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        std::vector<glm::vec3> corners;
        for (const glm::vec3& corner : polygons[i]) {
            corners.push_back(transform().TransformPoint(corner));
        }
        try {
            world.emplace_back(std::move(corners));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("nav mesh surface \"" + gameObject().name() +
                                        "\": polygon " + std::to_string(i) + " " + error.what());
        }
    }
    // Reached only if every polygon was accepted, so one bad polygon keeps the whole surface out.
    engine().navigation().Add(*this, std::move(world));
}

void NavMeshSurface::OnDisable() {
    engine().navigation().Remove(*this);
}

}  // namespace engine
