/*
 * Picks the next placement for a guest and pays for the visit with energy. OnInitialise fetches
 * the group of guest placements, OnUpdate makes one decision and ends the action, and Choose does
 * the filtering and ranking. The visited set lives in the guest's Energy component, so it is
 * carried over with each payment and disappears when Energy is removed.
 */
#include "tavern/tasks/guest/guest_search_placement.hpp"

#include <algorithm>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/random.hpp"
#include "tavern/tasks/guest/shared_random.hpp"
#include "tavern/units/guest_seats.hpp"

namespace Core::Tasks {

std::optional<std::string> GuestSearchPlacement::OnInitialise() {
    if (auto error = UnitEntityAction::OnInitialise()) {
        return error;
    }
    _placementGroup = &_contexts->placement().GetGroup(PlacementMatcher::Guests());
    return std::nullopt;
}

void GuestSearchPlacement::OnUpdate() {
    const float energy = _unitEntity->energy()->Value;
    // Any energy above 0 buys a visit: 1 pays and leaves 0, and the search after that finds no
    // energy and removes the component.
    PlacementEntity* placement = energy > 0.0F ? Choose() : nullptr;
    if (placement == nullptr) {
        _unitEntity->RemoveEnergy();
        EndAction(true);
        return;
    }
    // The guest joins the placement on its smallest free seat.
    placement->AddUnit(_unitEntity);
    // A copy, because ReplaceEnergy sets both the value and the set; the new placement is added to
    // it so that later searches skip it.
    auto visited = _unitEntity->energy()->Visited;
    visited.insert(placement);
    _unitEntity->ReplaceEnergy(energy - 1.0F, visited);
    EndAction(true);
}

PlacementEntity* GuestSearchPlacement::Choose() {
    struct Candidate {
        PlacementEntity* placement;
        bool profitable;
        float draw;
    };
    const auto& visited = _unitEntity->energy()->Visited;
    const UnitScriptableEntity* guest =
        _unitEntity->hasAsset() ? _unitEntity->asset()->Value : nullptr;
    engine::Random& random = SharedRandom(*this);
    std::vector<Candidate> candidates;
    for (PlacementEntity* placement : *_placementGroup) {
        const auto* guests = placement->guests();
        // Full placements are skipped (2 guests with a capacity of 2), as are visited ones. A
        // guest without asset data matches nothing, so its search ends with Energy removed.
        if (static_cast<int>(guests->Units.size()) >= guests->Capacity ||
            visited.contains(placement) || guest == nullptr ||
            !Systems::Unit::PrefersPlacement(*guest, *placement)) {
            continue;
        }
        // Each candidate gets its draw once, before sorting, because a comparison that drew anew
        // each time would give the sort no consistent order.
        candidates.push_back({placement, placement->isProfitable(), random.Value()});
    }
    // Stable, so candidates with equal draws keep the group's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         // Profit outranks the draw: of profitable 0.9, unprofitable 0.1 and
                         // profitable 0.4, the last one wins.
                         if (a.profitable != b.profitable) {
                             return a.profitable;
                         }
                         return a.draw < b.draw;
                     });
    return candidates.empty() ? nullptr : candidates.front().placement;
}

}  // namespace Core::Tasks
