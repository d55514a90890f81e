/*
 * Turns a change of Rank into a reviews payment: the collector reports the placement,
 * PaidPlacementRanks decides whether its rank is still owed, and Execute records the rank and
 * pays.
 */
#include "tavern/systems/rank/give_rate_from_placement_rank_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Core::Systems::Player {

GiveRateFromPlacementRankSystem::GiveRateFromPlacementRankSystem(
    Contexts& contexts, Services::ICurrencyProvider& currencyProvider)
    : ReactiveSystem(contexts.placement().CreateCollector(PlacementMatcher::Rank())),
      _contexts(contexts),
      _currencyProvider(currencyProvider),
      _paidRanks(contexts.placement()) {}

// IsUnpaid is false without a Rank, which lets Execute read the rank unchecked.
bool GiveRateFromPlacementRankSystem::Filter(PlacementEntity* entity) {
    return _paidRanks.IsUnpaid(*entity);
}

void GiveRateFromPlacementRankSystem::Execute(std::vector<PlacementEntity*>& entities) {
    PlayerEntity* player = _contexts.player().localEntity();
    const InventoryScriptableEntity* reviews = _currencyProvider.ReviewsCurrencyAsset();
    // Returning before MarkPaid leaves these ranks unpaid in the record.
    if (player == nullptr || reviews == nullptr) {
        return;
    }
    for (PlacementEntity* placement : entities) {
        const std::int32_t rank = placement->rank()->Value;
        _paidRanks.MarkPaid(*placement);
        // Skipped ranks earn nothing: a jump from 2 to 4 pays 40, not 30 + 40.
        CurrencyGain::Give(_contexts, *player, *reviews, ValueFromRank(rank));
    }
}

}  // namespace Core::Systems::Player
