/*
 * Handles claims of rank rewards, working on the set that GivePlayerRankRewardSystem fills. Filter
 * accepts a claim only while its rank is in the player's Ranks. Execute removes the rank, looks up
 * the loot with RewardOf and has LootGrant hand it out.
 */
#include "progression/rewards/take_player_rank_reward_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot_item.hpp"

namespace Meta::Systems {

void TakePlayerRankRewardSystem::Construct(Contexts& contexts, engine::Engine& engine) {
    _contexts = &contexts;
    _engine = &engine;
    InitContext(contexts.command());
}

void TakePlayerRankRewardSystem::Fields(engine::FieldVisitor& visit) {
    visit("_rewardsPath", _rewardsPath);
    visit("_rewardItem", _rewardItem);
    LootFields::RequireEntries(visit, *this, "_rewardsPath", _rewardsPath, true);
    LootFields::RequireSet(visit, *this, "_rewardItem", _rewardItem);
}

const LootItem* TakePlayerRankRewardSystem::RewardOf(std::int32_t rank) const {
    // Widened to 64 bits so that subtracting 1 cannot overflow, even for the lowest rank value.
    // With a path of 3 entries, rank 1 reads index 0 and rank 3 index 2, while rank 4 falls
    // through to _rewardItem, as do rank 0 and negative ranks.
    const std::int64_t index = static_cast<std::int64_t>(rank) - 1;
    if (index >= 0 && index < static_cast<std::int64_t>(_rewardsPath.size())) {
        return _rewardsPath[static_cast<std::size_t>(index)];
    }
    return _rewardItem;
}

std::unique_ptr<ecs::ICollector> TakePlayerRankRewardSystem::GetTrigger(
    ecs::Context<CommandEntity>& context) {
    return context.CreateCollector(
        CommandMatcher::AllOf({CommandMatcher::Player(), CommandMatcher::TakePlayerRankReward()}));
}

bool TakePlayerRankRewardSystem::Filter(CommandEntity* command) {
    if (!command->isEnabled() || !command->hasPlayer() || !command->hasTakePlayerRankReward()) {
        return false;
    }
    const PlayerEntity* player = command->player()->Target;
    return player != nullptr && player->isEnabled() && player->hasRankRewards() &&
           player->rankRewards()->Ranks.contains(command->takePlayerRankReward()->Rank);
}

void TakePlayerRankRewardSystem::Execute(std::vector<CommandEntity*>& commands) {
    for (CommandEntity* command : commands) {
        // An earlier claim of the batch may have taken the same rank.
        if (!Filter(command)) {
            continue;
        }
        PlayerEntity& player = *command->player()->Target;
        const std::int32_t rank = command->takePlayerRankReward()->Rank;
        std::set<std::int32_t> ranks = player.rankRewards()->Ranks;
        // LastRank must be written back unchanged: GivePlayerRankRewardSystem counts from it, and
        // a lower value would make ranks already claimed claimable again.
        const std::int32_t last = player.rankRewards()->LastRank;
        ranks.erase(rank);
        // The rank is removed before the loot is taken, so the next claim in the batch already
        // sees the shorter set.
        player.ReplaceRankRewards(std::move(ranks), last);
        // A null reward pays nothing, yet the rank stays claimed.
        if (const LootItem* loot = RewardOf(rank)) {
            LootGrant(*_engine).Take(*loot, *_contexts, player);
        }
    }
}

}  // namespace Meta::Systems
