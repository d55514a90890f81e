/*
 * Assigns idle workers on each Execute. Construct sets up two groups that the later calls read:
 * placements with a Workers component, and workers without a placement. Execute narrows the first
 * to listed definitions and draws one for each worker in the second.
 */
#include "tutorial/debug/target_placement_setup.hpp"

#include <algorithm>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Tutorial::Debug {

void TargetPlacementSetup::Construct(Contexts& contexts) {
    _contexts = &contexts;
    _staffed =
        &contexts.placement().GetGroup(PlacementMatcher::AllOf({PlacementMatcher::Workers()}));
    _workers = &contexts.unit().GetGroup(
        UnitMatcher::AllOf({UnitMatcher::Worker()}).NoneOf({UnitMatcher::Placement()}));
}

void TargetPlacementSetup::Execute() {
    // Skips building the candidate list when either side is empty.
    if (_staffed->count() == 0 || _workers->count() == 0) {
        return;
    }
    std::vector<PlacementEntity*> candidates;
    for (PlacementEntity* placement : _staffed->GetEntities()) {
        const bool listed = placement->hasAsset() &&
                            std::find(_availablePlacements.begin(), _availablePlacements.end(),
                                      placement->asset()->Value) != _availablePlacements.end();
        if (listed) {
            candidates.push_back(placement);
        }
    }
    // The draw below needs at least one candidate to index.
    if (candidates.empty()) {
        return;
    }
    // Attaching takes the worker out of the group being walked.
    for (UnitEntity* worker : _workers->GetEntities()) {
        // The upper bound is excluded, so three candidates give indices 0 to 2. Each worker draws
        // separately, and several may land on the same placement.
        PlacementEntity* placement =
            candidates[engine().random().Range(0, static_cast<int>(candidates.size()))];
        placement->AddUnit(worker);
    }
}

void TargetPlacementSetup::Fields(engine::FieldVisitor& visit) {
    visit("_availablePlacements", _availablePlacements);
}

}  // namespace Tutorial::Debug
