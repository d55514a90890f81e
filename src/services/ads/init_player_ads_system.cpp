/*
 * Collects players that become local and loaded with no ad reward times, checks them again and
 * gives each an empty map.
 */
#include "services/ads/init_player_ads_system.hpp"

#include "gen/contexts.hpp"

namespace Ads::Systems {

InitPlayerAdsSystem::InitPlayerAdsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::Local(), PlayerMatcher::Loaded()})
              .NoneOf({PlayerMatcher::AdsItemsTime()}))) {}

// Repeats the collector's conditions on the player as it is now: a map set since collection would
// otherwise be replaced by an empty one.
bool InitPlayerAdsSystem::Filter(PlayerEntity* player) {
    return player->isLocal() && player->isLoaded() && !player->hasAdsItemsTime();
}

void InitPlayerAdsSystem::Execute(std::vector<PlayerEntity*>& players) {
    for (PlayerEntity* player : players) {
        player->ReplaceAdsItemsTime({});
    }
}

}  // namespace Ads::Systems
