/*
 * Picks a placement for each unseated guest: it filters the placements with Guests down to
 * candidates, draws one at random, seats the guest and books the visit in its Energy. Losing
 * Energy takes a guest out of the search, since both collector and filter ask for it.
 */
#include "tavern/units/search_guest_placement_system.hpp"

#include <utility>

#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "tavern/units/guest_seats.hpp"

namespace Core::Systems::Unit {

SearchGuestPlacementSystem::SearchGuestPlacementSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::Asset(), UnitMatcher::Guest(), UnitMatcher::Energy()})
              .NoneOf({UnitMatcher::Placement()}))),
      _placements(contexts.placement().GetGroup(PlacementMatcher::Guests())),
      _random(engine.random()) {}

bool SearchGuestPlacementSystem::Filter(UnitEntity* entity) {
    return entity->hasAsset() && entity->isGuest() && entity->hasEnergy() &&
           !entity->hasPlacement();
}

void SearchGuestPlacementSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* guest : entities) {
        const auto* energy = guest->energy();
        if (energy->Value <= 0.0F) {
            guest->RemoveEnergy();
            continue;
        }
        const UnitScriptableEntity* data = guest->asset()->Value;
        // Rebuilt for each guest, because seating the one before may have taken a last free seat.
        _candidates.clear();
        for (PlacementEntity* placement : _placements) {
            if (data != nullptr && placement->guests()->IsAvailable() &&
                PrefersPlacement(*data, *placement) && !energy->Visited.contains(placement)) {
                _candidates.push_back(placement);
            }
        }
        if (_candidates.empty()) {
            guest->RemoveEnergy();
            continue;
        }
        // The upper bound is exclusive: with three candidates the index is 0, 1 or 2.
        PlacementEntity* placement = _candidates[static_cast<std::size_t>(
            _random.Range(0, static_cast<int>(_candidates.size())))];
        placement->AddUnit(guest);
        auto visited = energy->Visited;
        visited.insert(placement);
        // Energy may drop below zero: 2.5 allows three visits (2.5, 1.5, 0.5), and at -0.5 the
        // next search removes it.
        guest->ReplaceEnergy(energy->Value - 1.0F, std::move(visited));
    }
}

}  // namespace Core::Systems::Unit
