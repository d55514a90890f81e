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
      _currencyProvider(currencyProvider) {
    auto& ranked = contexts.placement().GetGroup(PlacementMatcher::Rank());
    for (PlacementEntity* placement : ranked) {
        _paidRanks.emplace(placement, placement->rank()->Value);
    }
    // A replaced rank is reported as a leave and an entry while the placement keeps its Rank;
    // only a placement that gains Rank comes with one, and only one that loses it leaves.
    _entered = ranked.OnEntityAdded.Subscribe(
        [this](auto&, PlacementEntity* placement, int, ecs::IComponent*) {
            _paidRanks.emplace(placement, placement->rank()->Value);
        });
    _left = ranked.OnEntityRemoved.Subscribe(
        [this](auto&, PlacementEntity* placement, int, ecs::IComponent*) {
            if (!placement->hasRank()) {
                _paidRanks.erase(placement);
            }
        });
}

GiveRateFromPlacementRankSystem::~GiveRateFromPlacementRankSystem() {
    _entered.Unsubscribe();
    _left.Unsubscribe();
}

bool GiveRateFromPlacementRankSystem::Filter(PlacementEntity* entity) {
    if (!entity->hasRank() || entity->rank()->Value <= 1) {
        return false;
    }
    const auto paid = _paidRanks.find(entity);
    return paid == _paidRanks.end() || entity->rank()->Value > paid->second;
}

void GiveRateFromPlacementRankSystem::Execute(std::vector<PlacementEntity*>& entities) {
    PlayerEntity* player = _contexts.player().localEntity();
    const InventoryScriptableEntity* reviews = _currencyProvider.ReviewsCurrencyAsset();
    if (player == nullptr || reviews == nullptr) {
        return;
    }
    for (PlacementEntity* placement : entities) {
        const std::int32_t rank = placement->rank()->Value;
        _paidRanks[placement] = rank;
        CurrencyGain::Give(_contexts, *player, *reviews, ValueFromRank(rank));
    }
}

}  // namespace Core::Systems::Player
