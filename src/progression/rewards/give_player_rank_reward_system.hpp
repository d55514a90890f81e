#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Meta::Systems {

// Makes the reward of every rank a player has passed claimable: when the rank changes, the
// ranks from RankRewards.LastRank (1 at first) up to the new rank join Ranks, and LastRank
// becomes the new rank, so a rank restored from the save adds nothing twice.
class GivePlayerRankRewardSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit GivePlayerRankRewardSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* entity) override;
    void Execute(std::vector<PlayerEntity*>& entities) override;
};

}  // namespace Meta::Systems

TAVERN_REGISTER_SYSTEM(Meta::Systems::GivePlayerRankRewardSystem);
