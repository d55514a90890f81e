#include "presentation/movement/move_to_placement_view_system.hpp"

#include <algorithm>
#include <span>

#include "platform/engine/engine.hpp"
#include "platform/engine/same_bits.hpp"
#include "platform/engine/transform.hpp"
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
    std::size_t faced = 0;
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
            PathFacing& facing = FacingOf(unit, faced++);
            const PathPose pose = PoseOnPath(std::span(path.Path.data(), corners),
                                             std::span(path.LineSizes.data(), corners), t, &facing);
            engine::Transform& placed = object->transform();
            placed.SetPosition(pose.position);
            // A scene root keeps the rotation it is given normalised: one that holds the
            // facing's already is left as it is, which the setter would find only after
            // normalising it again. Under a parent the setter works the local rotation out.
            if (placed.parent() != nullptr ||
                !engine::SameBits(placed.localRotation(), facing.normalised)) {
                placed.SetRotation(pose.rotation);
            }
        }
        if (t >= 1) {
            unit->isMovementComplete(true);
        }
    }
    _walking.clear();
    // Walkers that left the group (or have no object) keep nothing.
    _facings.erase(_facings.begin() + static_cast<std::ptrdiff_t>(faced), _facings.end());
}

PathFacing& MoveToPlacementViewSystem::FacingOf(const UnitEntity* unit, std::size_t walker) {
    // Walkers mostly come in last frame's order: the one kept at this walker's place is the
    // likely one, and is used where it lies. Any other is moved there, so that the first
    // `walker` places always hold this frame's walkers.
    const auto at = _facings.begin() + static_cast<std::ptrdiff_t>(walker);
    if (walker < _facings.size() && at->unit == unit) {
        return at->facing;
    }
    auto kept = std::find_if(at, _facings.end(),
                             [unit](const Facing& facing) { return facing.unit == unit; });
    if (kept == _facings.end()) {
        _facings.push_back({unit, {}});
        kept = _facings.end() - 1;
    }
    Facing& place = _facings[walker];
    std::swap(place, *kept);
    return place.facing;
}

}  // namespace View::Systems
