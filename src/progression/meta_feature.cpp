/*
 * Supplies the list of system types that make up the Meta feature. The includes give the
 * registrations the full types that the system headers only forward-declare.
 */
#include "progression/meta_feature.hpp"

// What the systems' registrations need, which their headers only forward-declare.
#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "progression/items_provider.hpp"
#include "tavern/core_config.hpp"

#include "progression/init_meta_services.hpp"
#include "progression/puzzle/merge_puzzle_anon_card_system.hpp"
#include "progression/puzzle/merge_puzzle_card_system.hpp"
#include "progression/rewards/give_player_rank_reward_system.hpp"
#include "progression/rewards/setup_generic_reward_system.hpp"
#include "progression/rewards/take_player_rank_reward_system.hpp"

namespace Meta {

std::vector<Core::SystemType> MetaFeature::SupportedSystems() const {
    using namespace Systems;
    // Position in this list is run order. InitMetaServices stays ahead of the reward and merge
    // systems, and rank rewards are given before they are taken.
    return {Core::SystemType::Of<InitMetaServices>(),
            Core::SystemType::Of<SetupGenericRewardSystem>(),
            Core::SystemType::Of<GivePlayerRankRewardSystem>(),
            Core::SystemType::Of<TakePlayerRankRewardSystem>(),
            Core::SystemType::Of<MergePuzzleCardSystem>(),
            Core::SystemType::Of<MergePuzzleAnonCardSystem>()};
}

}  // namespace Meta
