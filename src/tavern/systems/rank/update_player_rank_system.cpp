#include "tavern/systems/rank/update_player_rank_system.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "tavern/core_config.hpp"

namespace Core::Systems::Player {

namespace {

constexpr std::int32_t HighestRank = std::numeric_limits<std::int32_t>::max();
// Rank-ups taken one at a time before the run looks for a stretch it can take at once. Real
// balances pass a handful of ranks; only an enormous (or infinite) one passes more.
constexpr std::int32_t SingleSteps = 1024;

}  // namespace

// Where a run of rank-ups stands: the price to reach next, the one reached last, the rank.
struct UpdatePlayerRankSystem::Ladder {
    double price = 0;
    double lastPrice = 0;
    std::int32_t rank = 0;
};

UpdatePlayerRankSystem::UpdatePlayerRankSystem(Contexts& contexts,
                                               const Scriptables::CoreConfig& config)
    : ReactiveSystem(contexts.inventory().CreateCollector(InventoryMatcher::AllOf(
          {InventoryMatcher::Asset(), InventoryMatcher::Player(), InventoryMatcher::Currency(),
           InventoryMatcher::PrimaryItem()}))),
      _config(config) {}

bool UpdatePlayerRankSystem::Filter(InventoryEntity* entity) {
    if (!entity->hasPlayer() || !entity->hasCurrency() || !entity->isPrimaryItem() ||
        !entity->hasAsset()) {
        return false;
    }
    const PlayerEntity* owner = entity->player()->Entity;
    return owner != nullptr && owner->isEnabled() && owner->hasPrice() && owner->hasRank() &&
           owner->price()->Currency == entity->asset()->Value;
}

void UpdatePlayerRankSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* wallet : entities) {
        Climb(wallet->currency()->Value, *wallet->player()->Entity);
    }
}

void UpdatePlayerRankSystem::Reach(PlayerEntity& owner, const Ladder& ladder) {
    owner.ReplacePrice(Types::CurrencyNumber(ladder.price), owner.price()->Currency);
    owner.ReplaceLastPrice(Types::CurrencyNumber(ladder.lastPrice));
    owner.ReplaceRank(ladder.rank);
}

double UpdatePlayerRankSystem::NextPrice(double price, std::int32_t rank) const {
    const double grown = std::floor(price * _config.PlayerUpgradeExpBase());
    const double stepped = price + _config.RankProgression().Value() * (rank + 1.0);
    return grown > stepped ? grown : stepped;
}

bool UpdatePlayerRankSystem::Stepped(double price, std::int32_t rank) const {
    return std::floor(price * _config.PlayerUpgradeExpBase()) <=
           price + _config.RankProgression().Value() * (rank + 1.0);
}

void UpdatePlayerRankSystem::Climb(Types::CurrencyNumber reviews, PlayerEntity& owner) const {
    Ladder ladder{owner.price()->Amount.Value(),
                  owner.hasLastPrice() ? owner.lastPrice()->Amount.Value() : 0.0,
                  owner.rank()->Value};
    std::int32_t taken = 0;
    while (reviews >= Types::CurrencyNumber(ladder.price) && ladder.rank < HighestRank) {
        if (++taken == SingleSteps) {
            if (Leap(reviews, ladder)) {
                Reach(owner, ladder);
            }
            continue;
        }
        const double next = NextPrice(ladder.price, ladder.rank);
        // A price that does not grow (it reached +infinity) would be passed again and again;
        // the configuration refuses settings that never grow, and this ends the rest.
        if (!(next > ladder.price)) {
            break;
        }
        ladder.lastPrice = ladder.price;
        ladder.price = next;
        ++ladder.rank;
        Reach(owner, ladder);
    }
}

// While the progression step beats the growth factor, k rank-ups from price p at rank r
// reach p + progression x (k r + k (k + 1) / 2). An enormous balance, or an infinite one,
// would take billions of single steps to get through that stretch; the longest run of them
// the balance pays for is found by bisection instead.
bool UpdatePlayerRankSystem::Leap(Types::CurrencyNumber reviews, Ladder& ladder) const {
    const double progression = _config.RankProgression().Value();
    const double price = ladder.price;
    const double rank = ladder.rank;
    const auto priceAfter = [&](double steps) {
        return price + progression * (steps * rank + steps * (steps + 1) / 2);
    };
    // Whether the step that starts after `steps` rank-ups is a progression step the balance
    // pays for.
    const auto payable = [&](std::int64_t steps) {
        const double at = priceAfter(static_cast<double>(steps));
        return reviews >= Types::CurrencyNumber(at) &&
               Stepped(at, ladder.rank + static_cast<std::int32_t>(steps));
    };
    std::int64_t low = 0;  // rank-ups known payable
    std::int64_t high = static_cast<std::int64_t>(HighestRank) - ladder.rank;
    if (high <= 0 || !payable(0)) {
        return false;
    }
    while (low < high) {
        const std::int64_t middle = low + (high - low + 1) / 2;
        if (payable(middle - 1)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    ladder.lastPrice = priceAfter(static_cast<double>(low - 1));
    ladder.price = priceAfter(static_cast<double>(low));
    ladder.rank += static_cast<std::int32_t>(low);
    return true;
}

}  // namespace Core::Systems::Player
