#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Services {
class ICurrencyProvider;
}

namespace Core::Systems::Player {

// Gives the local player reviews when a placement reaches a new rank: rank x 10 for the rank
// reached. A placement's rank counts once: the rank it comes with (a new placement's first
// rank, or the saved rank of a placement rebuilt from a save) earns nothing, and only a rise
// above the highest rank already paid for earns again.
class GiveRateFromPlacementRankSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts, Services::ICurrencyProvider>;
    GiveRateFromPlacementRankSystem(Contexts& contexts,
                                    Services::ICurrencyProvider& currencyProvider);
    ~GiveRateFromPlacementRankSystem() override;
    using ReactiveSystem::Execute;

    // The reviews a placement earns for reaching `rank`.
    static double ValueFromRank(std::int32_t rank) { return rank * 10.0; }

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    Contexts& _contexts;
    Services::ICurrencyProvider& _currencyProvider;
    // The highest rank each ranked placement has been paid for, or came with.
    std::unordered_map<const PlacementEntity*, std::int32_t> _paidRanks;
    ecs::Subscription _entered;
    ecs::Subscription _left;
};

TAVERN_REGISTER_SYSTEM(GiveRateFromPlacementRankSystem);

}  // namespace Core::Systems::Player
