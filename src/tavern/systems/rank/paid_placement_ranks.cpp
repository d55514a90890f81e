#include "tavern/systems/rank/paid_placement_ranks.hpp"

namespace Core::Systems::Player {

PaidPlacementRanks::PaidPlacementRanks(ecs::Context<PlacementEntity>& placements) {
    auto& ranked = placements.GetGroup(PlacementMatcher::Rank());
    for (PlacementEntity* placement : ranked) {
        _paidRanks.emplace(placement, placement->rank()->Value);
    }
    // A replaced rank is reported as a leave and an entry while the placement keeps its Rank;
    // only a placement that gains Rank comes with one, and only one that loses it leaves.
    _entered = ranked.OnEntityAdded.Subscribe(
        [this](auto&, PlacementEntity* placement, int, ecs::IComponent*) {
            _paidRanks.emplace(placement, placement->rank()->Value);
        });
    _left = ranked.OnEntityRemoved.Subscribe(
        [this](auto&, PlacementEntity* placement, int, ecs::IComponent*) {
            if (!placement->hasRank()) {
                _paidRanks.erase(placement);
            }
        });
}

PaidPlacementRanks::~PaidPlacementRanks() {
    _entered.Unsubscribe();
    _left.Unsubscribe();
}

bool PaidPlacementRanks::IsUnpaid(const PlacementEntity& placement) const {
    if (!placement.hasRank() || placement.rank()->Value <= 1) {
        return false;
    }
    const auto paid = _paidRanks.find(&placement);
    return paid == _paidRanks.end() || placement.rank()->Value > paid->second;
}

void PaidPlacementRanks::MarkPaid(const PlacementEntity& placement) {
    _paidRanks[&placement] = placement.rank()->Value;
}

}  // namespace Core::Systems::Player
