/*
 * Turns a unit's movement request into a measured path and stamps the time its walk starts. The
 * requested end is sampled onto the navigation mesh, a path is calculated, and its corners are
 * copied out and measured. Path and start time are replaced together, so a new request restarts a
 * walk that is under way.
 */
#include "presentation/movement/calc_movement_path_system.hpp"

#include <span>
#include <utility>

#include "platform/engine/engine.hpp"
#include "presentation/movement/movement_path_math.hpp"

namespace View::Systems {

// The cache is created with its full number of elements, not just reserved, because the corners
// are written into existing elements.
CalcMovementPathSystem::CalcMovementPathSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::MovementView())),
      _engine(engine),
      _cache(CacheReserveSize) {}

bool CalcMovementPathSystem::Filter(UnitEntity* entity) {
    return entity->hasMovementView();
}

void CalcMovementPathSystem::Execute(std::vector<UnitEntity*>& entities) {
    const engine::NavMesh& navigation = _engine.navigation();
    for (UnitEntity* unit : entities) {
        const glm::vec3 start = unit->movementView()->StartPoint;
        const glm::vec3 requestedEnd = unit->movementView()->EndPoint;

        glm::vec3 end = requestedEnd;
        // When the search finds nothing, the end stays as requested and the path calculation
        // decides.
        if (const auto hit = navigation.SamplePosition(end, EndSearchDistance)) {
            end = hit->position;
        }

        std::vector<glm::vec3> corners;
        PathMeasure measure;
        if (navigation.CalculatePath(start, end, _path)) {
            // Only the first `count` entries belong to this path; those behind them may be left
            // from an earlier unit. The measure covers just the corners kept.
            const int count = _path.GetCornersNonAlloc(_cache);
            corners.assign(_cache.begin(), _cache.begin() + count);
            measure = MeasurePath(corners);
        } else {
            // The fallback runs to the requested end, not the sampled one. Its two corners have
            // the fixed shares 0 and 1, so no division by the length is needed even when both
            // points coincide.
            corners = {start, requestedEnd};
            measure.LineSizes = {0.0f, 1.0f};
            measure.TotalSize = glm::distance(start, requestedEnd);
        }

        unit->ReplaceMovementPath(std::move(corners), std::move(measure.LineSizes),
                                  measure.TotalSize);
        unit->ReplaceMovementStartTime(static_cast<float>(_engine.time().time()));
    }
}

}  // namespace View::Systems
