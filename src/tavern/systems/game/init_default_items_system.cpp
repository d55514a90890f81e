/*
 * Reads pairs of template and point from a configuration asset and later builds a placement from
 * each usable pair. Fields fills and checks the list at load time; Initialize walks it afterwards
 * and needs the contexts pointer that Construct stored.
 */
#include "tavern/systems/game/init_default_items_system.hpp"

#include <string>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/placement/placement_on_point.hpp"

namespace Core::Systems::Game {

void InitDefaultItemsSystem::PlacementItem::Fields(engine::FieldVisitor& visit) {
    visit("Disabled", Disabled);
    visit("Entity", Entity);
    visit("Point", Point);
}

void InitDefaultItemsSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
}

void InitDefaultItemsSystem::Initialize() {
    for (const PlacementItem& item : _placements) {
        // An incomplete entry is passed over without stopping the rest, and both dereferences
        // below rely on this test.
        if (item.Disabled || item.Entity == nullptr || item.Point == nullptr) {
            continue;
        }
        Placement::PlacementOnPoint::Create(_contexts->placement(), *item.Point, *item.Entity,
                                            true);
    }
}

void InitDefaultItemsSystem::Fields(engine::FieldVisitor& visit) {
    visit("_placements", _placements);
    if (!visit.reading()) {
        return;
    }
    // A point holds one placement: a second enabled entry on it could only fail half-built
    // when the new game runs.
    for (std::size_t i = 0; i < _placements.size(); ++i) {
        const PlacementItem& item = _placements[i];
        // Two entries without a point would compare equal, so they are left out of the check.
        if (item.Disabled || item.Point == nullptr) {
            continue;
        }
        // Looking only at earlier entries compares each pair once and blames the later one: if
        // entries 0 and 2 share a point, the reported path ends in [2].Point.
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            const PlacementItem& other = _placements[earlier];
            if (!other.Disabled && other.Point == item.Point) {
                visit.Fail(visit.Join("_placements") + "[" + std::to_string(i) + "].Point",
                           "InitDefaultItemsSystem \"" + id() + "\": entries " +
                               std::to_string(earlier) + " and " + std::to_string(i) +
                               " both build on \"" + item.Point->id() + "\"");
            }
        }
    }
}

}  // namespace Core::Systems::Game
