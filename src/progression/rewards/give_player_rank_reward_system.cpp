/*
 * Keeps each player's set of claimable ranks in step with their rank. The collector watches Rank
 * alone, so writing RankRewards here does not trigger the system again.
 */
#include "progression/rewards/give_player_rank_reward_system.hpp"

#include <set>

namespace Meta::Systems {

GivePlayerRankRewardSystem::GivePlayerRankRewardSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(PlayerMatcher::Rank())) {}

bool GivePlayerRankRewardSystem::Filter(PlayerEntity* entity) {
    return entity->isEnabled() && entity->hasRank();
}

void GivePlayerRankRewardSystem::Execute(std::vector<PlayerEntity*>& entities) {
    for (PlayerEntity* player : entities) {
        const std::int32_t rank = player->rank()->Value;
        std::set<std::int32_t> ranks;
        std::int32_t last = 1;
        if (player->hasRankRewards()) {
            ranks = player->rankRewards()->Ranks;
            last = player->rankRewards()->LastRank;
        }
        // The rank just reached is left out until it is passed: going from 1 to 4 adds 1, 2 and 3,
        // and LastRank 4 makes the next run start there.
        for (std::int32_t passed = last; passed < rank; ++passed) {
            ranks.insert(passed);
        }
        player->ReplaceRankRewards(std::move(ranks), rank);
    }
}

}  // namespace Meta::Systems
