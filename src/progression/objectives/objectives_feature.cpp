/*
 * Lists the systems that make up the objectives feature, in the order they are to run. The
 * position in the list settles the order among systems of one layer, while a system's own Layer
 * constant places it in the frame. Data passes between them through components on the objective
 * and player entities rather than through direct results, so moving an entry can change which
 * values a later system sees in the same frame.
 */
#include "progression/objectives/objectives_feature.hpp"

// What the systems' registrations need, which their headers only forward-declare.
#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "tavern/providers/i_currency_provider.hpp"

#include "progression/objectives/build_placement_system.hpp"
#include "progression/objectives/collect_currency_system.hpp"
#include "progression/objectives/collect_take_loot_system.hpp"
#include "progression/objectives/count_task_systems.hpp"
#include "progression/objectives/currency_requirement_systems.hpp"
#include "progression/objectives/currency_reward_systems.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/give_rate_from_task_system.hpp"
#include "progression/objectives/init_complexity_system.hpp"
#include "progression/objectives/init_player_objectives_system.hpp"
#include "progression/objectives/objective_cleanup_systems.hpp"
#include "progression/objectives/objective_set_up_systems.hpp"
#include "progression/objectives/placement_rank_system.hpp"
#include "progression/objectives/player_rank_system.hpp"
#include "progression/objectives/take_objective_reward_system.hpp"

namespace Objectives {

// A new system has to be added here as well as registered in its header, and its header included
// above, because SystemType::Of is given the type itself.
std::vector<Core::SystemType> ObjectivesFeature::SupportedSystems() const {
    using namespace Systems;
    using Core::SystemType;
    // InitObjectiveSystem stands ahead of PlacementRankSystem and PlayerRankSystem, all three in
    // Basic, so its Progress 0 is written before they begin to listen.
    // IncreaseObjectiveCounterSystem is listed before it yet runs after it, being in Processing,
    // which is what keeps Index one behind the counter.
    return {SystemType::Of<InitPlayerObjectivesSystem>(),
            SystemType::Of<GenerateObjectivesSystem>(),
            SystemType::Of<IncreaseObjectiveCounterSystem>(),
            SystemType::Of<CollectCurrencySystem>(),
            SystemType::Of<TakeObjectiveRewardSystem>(),
            SystemType::Of<InitObjectiveSystem>(),
            SystemType::Of<InitComplexitySystem>(),
            SystemType::Of<BuildPlacementSystem>(),
            SystemType::Of<PlacementRankSystem>(),
            SystemType::Of<PlayerRankSystem>(),
            SystemType::Of<CollectTakeLootSystem>(),
            SystemType::Of<VisitZoneSystem>(),
            SystemType::Of<FuseItemsSystem>(),
            SystemType::Of<ServeGuestsSystem>(),
            SystemType::Of<CalcCurrencyRequirementsSystem>(),
            SystemType::Of<CalcCurrencyRewardSystem>(),
            SystemType::Of<CalcCurrencyRewardFromLevelSystem>(),
            SystemType::Of<ComplicatedCurrencyRewardSystem>(),
            SystemType::Of<ComplicatedCollectCurrencySystem>(),
            SystemType::Of<GiveRateFromTaskSystem>(),
            SystemType::Of<CleanupInitObjectivesSystem>(),
            SystemType::Of<DestroyObjectivesSystem>()};
}

}  // namespace Objectives
