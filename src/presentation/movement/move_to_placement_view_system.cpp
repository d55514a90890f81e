#include "presentation/movement/move_to_placement_view_system.hpp"

#include <algorithm>
#include <span>

#include "platform/engine/engine.hpp"
#include "presentation/movement/movement_path_math.hpp"

namespace View::Systems {

void MoveToPlacementViewSystem::Construct(Contexts& contexts) {
    _group = &contexts.unit().GetGroup(
        UnitMatcher::AllOf({UnitMatcher::GameObject(), UnitMatcher::MovementPath(),
                            UnitMatcher::MovementStartTime(), UnitMatcher::MovementSpeed()})
            .NoneOf({UnitMatcher::MovementComplete()}));
}

void MoveToPlacementViewSystem::Execute() {
    if (_group == nullptr) {
        return;
    }
    _walking.clear();
    for (UnitEntity* unit : *_group) {
        _walking.push_back(unit);
    }

    const auto clock = static_cast<float>(engine().time().time());
    for (UnitEntity* unit : _walking) {
        const auto& path = *unit->movementPath();
        engine::GameObject* object = unit->gameObject()->Target;
        const std::size_t corners = std::min(path.Path.size(), path.LineSizes.size());
        if (path.Path.size() < 2 || corners == 0) {
            unit->isMovementComplete(true);
            continue;
        }
        if (path.TotalSize <= 0) {
            // Nothing to walk: the unit stands on the end at once.
            if (object != nullptr) {
                object->transform().SetPosition(path.Path[corners - 1]);
                object->transform().SetRotation(glm::quat(1, 0, 0, 0));
            }
            unit->isMovementComplete(true);
            continue;
        }

        // A unit without speed never leaves its first corner.
        const float speed = unit->movementSpeed()->Value;
        const float t = speed > 0
                            ? (clock - unit->movementStartTime()->Value) / (path.TotalSize / speed)
                            : 0.0f;
        if (object != nullptr) {
            PathFacing& facing = FacingOf(unit);
            const PathPose pose = PoseOnPath(std::span(path.Path.data(), corners),
                                             std::span(path.LineSizes.data(), corners), t, &facing);
            object->transform().SetPosition(pose.position);
            object->transform().SetRotation(pose.rotation);
        }
        if (t >= 1) {
            unit->isMovementComplete(true);
        }
    }
    _walking.clear();
    _facings.swap(_nextFacings);
    _nextFacings.clear();
}

PathFacing& MoveToPlacementViewSystem::FacingOf(const UnitEntity* unit) {
    // Walkers mostly come in last frame's order: the next one kept is the likely one.
    const std::size_t next = _nextFacings.size();
    auto kept = _facings.end();
    if (next < _facings.size() && _facings[next].unit == unit) {
        kept = _facings.begin() + static_cast<std::ptrdiff_t>(next);
    } else {
        kept = std::find_if(_facings.begin(), _facings.end(),
                            [unit](const Facing& facing) { return facing.unit == unit; });
    }
    _nextFacings.push_back(kept != _facings.end() ? *kept : Facing{unit, {}});
    return _nextFacings.back().facing;
}

}  // namespace View::Systems
