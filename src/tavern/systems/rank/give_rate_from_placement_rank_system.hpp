#pragma once

#include <cstdint>
#include <vector>

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "tavern/systems/rank/paid_placement_ranks.hpp"

class Contexts;

namespace Core::Services {
class ICurrencyProvider;
}

namespace Core::Systems::Player {

// Gives the local player reviews when a placement reaches a new rank: rank x 10 for the rank
// reached, once per rank (see PaidPlacementRanks).
class GiveRateFromPlacementRankSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    GiveRateFromPlacementRankSystem(Contexts& contexts,
                                    Services::ICurrencyProvider& currencyProvider);
    using ReactiveSystem::Execute;

    // The reviews a placement earns for reaching `rank`.
    static double ValueFromRank(std::int32_t rank) { return rank * 10.0; }

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    Contexts& _contexts;
    Services::ICurrencyProvider& _currencyProvider;
    PaidPlacementRanks _paidRanks;
};

TAVERN_REGISTER_SYSTEM(GiveRateFromPlacementRankSystem);

}  // namespace Core::Systems::Player
