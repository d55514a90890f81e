#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/nav_mesh.hpp"

namespace View::Systems {

// Turns a unit's movement request into a path over the navigation mesh: the end is moved onto
// the mesh when the mesh lies within reach of it, and a unit with no path walks the straight
// line of its request. Stamps the game clock as the walk's start.
class CalcMovementPathSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    // Corners kept of one path; a longer path is cut after as many.
    static constexpr int CacheReserveSize = 50;
    // How far from the requested end the mesh is searched for a nearer end.
    static constexpr float EndSearchDistance = 5.0f;

    using Inject = di::Deps<Contexts, engine::Engine>;
    CalcMovementPathSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    engine::Engine& _engine;
    std::vector<glm::vec3> _cache;
    engine::NavMeshPath _path;
};

TAVERN_REGISTER_SYSTEM(CalcMovementPathSystem);

}  // namespace View::Systems
