#pragma once

#include <cstdint>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

#include "gen/contexts.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rank/give_rate_from_placement_rank_system.hpp"

namespace Objectives::Systems {

// Pays reviews for every objective reward taken: ValueFromRank of the group's level before the
// take, or of 1 for an objective without a group.
class GiveRateFromTaskSystem : public ecs::ReactiveSystem<CommandEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts, Core::Services::ICurrencyProvider>;
    GiveRateFromTaskSystem(Contexts& contexts, Core::Services::ICurrencyProvider& currencies);
    using ReactiveSystem::Execute;

    // The reviews an objective of level `rank` pays: what a placement's rank earns.
    static double ValueFromRank(std::int32_t rank) {
        return Core::Systems::Player::GiveRateFromPlacementRankSystem::ValueFromRank(rank);
    }

    // The successful takes of an objective reward, and those that pay.
    static const ecs::Matcher& TakenReward();
    static bool IsPaidTake(const CommandEntity& command);
    // The reviews a successful take pays, read in the frame of the take (after the take has
    // raised the group's level); also what the take's popup shows.
    static double ReviewsForTake(const CommandEntity& command);

protected:
    bool Filter(CommandEntity* entity) override;
    void Execute(std::vector<CommandEntity*>& entities) override;

private:
    Contexts& _contexts;
    Core::Services::ICurrencyProvider& _currencies;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::GiveRateFromTaskSystem);
