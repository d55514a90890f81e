/*
 * Converts the time since a player's LastLeave into whole guest visits and pays for them.
 * Construct has to run first, since it fills the pointers the other methods dereference. For each
 * player Execute gets the capped minutes, then passes one Totals through PayPlacement and on to
 * RewardWorkers; both add only what they really paid. Those sums become a single game event.
 */
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"

#include <algorithm>
#include <cmath>

#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"
#include "save/local_clock.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/systems/rewards/card_owner.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Storage::Systems {

namespace {

// A missing level, rank or rarity counts as 1.
std::int64_t RewardPerVisit(const UnitEntity& unit) {
    // The factors are 64-bit so that the product is not computed in 32 bits. Rank 2, level 5 and
    // rarity level 3 give 30 per visit.
    const std::int64_t rank = unit.hasRank() ? unit.rank()->Value : 1;
    const std::int64_t level = unit.hasLevel() ? unit.level()->Value : 1;
    const std::int64_t rarity =
        unit.hasRarity() && unit.rarity()->Value != nullptr ? unit.rarity()->Value->Level() : 1;
    return rank * level * rarity;
}

}  // namespace

void CalcAFKRevenueValuesSystem::Construct(Contexts& contexts,
                                           Core::Services::ICurrencyProvider& currencyProvider,
                                           const ILocalClock& clock) {
    _contexts = &contexts;
    _currencyProvider = &currencyProvider;
    _clock = &clock;
    _placements = &contexts.placement().GetGroup(PlacementMatcher::Profitable());
    InitContext(contexts.player());
}

void CalcAFKRevenueValuesSystem::Fields(engine::FieldVisitor& visit) {
    visit("_unitPerMin", _unitPerMin);
    visit("_maxTimeInSeconds", _maxTimeInSeconds);
}

std::unique_ptr<ecs::ICollector> CalcAFKRevenueValuesSystem::GetTrigger(
    ecs::Context<PlayerEntity>& context) {
    return context.CreateCollector(
        PlayerMatcher::AllOf({PlayerMatcher::Loaded(), PlayerMatcher::LastLeave()}));
}

bool CalcAFKRevenueValuesSystem::Filter(PlayerEntity* entity) {
    return entity->isLoaded() && entity->hasLastLeave();
}

void CalcAFKRevenueValuesSystem::Execute(std::vector<PlayerEntity*>& entities) {
    for (const PlayerEntity* player : entities) {
        const double minutes = MinutesAway(*player);
        Totals totals;
        // Paying a placement changes its Revenue only, never the group.
        for (PlacementEntity* placement : *_placements) {
            PayPlacement(*placement, minutes, totals);
        }
        // An absence that paid nothing raises no event.
        if (totals.revenue > 0 || totals.rewards > 0) {
            _contexts->gameEvent().CreateEntity()->AddAFKRevenue(
                Core::Types::CurrencyNumber(totals.revenue),
                Core::Types::CurrencyNumber(totals.rewards));
        }
    }
}

double CalcAFKRevenueValuesSystem::MinutesAway(const PlayerEntity& player) const {
    // Both ends are instants, so a change of time zone or daylight saving in between moves
    // nothing; a clock set back reads as no time away.
    const double away = SecondsBetween(player.lastLeave()->Time, _clock->Now());
    // Raising a negative limit to 0 keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow. With a limit of 7200, an absence of 10000 seconds counts as 7200,
    // or 120 minutes; with the default limit of 0 no time counts.
    const double seconds =
        std::clamp(away, 0.0, static_cast<double>(std::max(0, _maxTimeInSeconds)));
    return seconds / 60.0;
}

void CalcAFKRevenueValuesSystem::PayPlacement(PlacementEntity& placement, double minutes,
                                              Totals& totals) {
    // A placement without Guests is treated as having one seat.
    const std::int32_t seats = placement.hasGuests() ? placement.guests()->Capacity : 1;
    const double base = placement.GetBaseRevenue(*_contexts).Value();
    // Only whole visits count: 10 minutes at 0.25 per minute with 4 seats make 10 visits, while 3
    // minutes with one seat make 0.75 and so none.
    const double visits = std::floor(minutes * static_cast<double>(_unitPerMin) * seats);
    const double gain = base * visits;
    // For a positive base the gain reaches it from the first whole visit on; zero visits or a zero
    // base leave Revenue untouched.
    if (gain > 0 && gain >= base) {
        // The gain is added to revenue still waiting to be collected, which a plain replacement
        // would lose.
        const double held = placement.hasRevenue() ? placement.revenue()->Amount.Value() : 0.0;
        placement.ReplaceRevenue(Core::Types::CurrencyNumber(held + gain));
        totals.revenue += gain;
    }
    // Outside the condition above, so workers are rewarded for the visits even where the
    // placement's base revenue is zero.
    RewardWorkers(WorkersOf(placement), visits, totals);
}

std::vector<UnitEntity*> CalcAFKRevenueValuesSystem::WorkersOf(
    const PlacementEntity& placement) const {
    // A Workers component decides even when its list is empty; the local player's service workers
    // step in only for placements that have no such component.
    if (placement.hasWorkers()) {
        return placement.workers()->AsList();
    }
    const PlayerEntity* local = _contexts->player().localEntity();
    if (local != nullptr && local->hasServiceWorkers()) {
        return local->serviceWorkers()->AsList();
    }
    return {};
}

void CalcAFKRevenueValuesSystem::RewardWorkers(const std::vector<UnitEntity*>& workers,
                                               double visits, Totals& totals) {
    // An empty list must stop here, because the share below divides by the number of workers.
    if (workers.empty() || visits < 1) {
        return;
    }
    const InventoryScriptableEntity* currency = _currencyProvider->SoftCurrencyAssetSecondary();
    if (currency == nullptr) {
        return;
    }
    const double share = visits / static_cast<double>(workers.size());
    for (UnitEntity* worker : workers) {
        PlayerEntity* owner = Core::Systems::CardOwner(*worker);
        // Rounding down comes after the multiplication, so fractions of a visit still count: 10
        // visits among 4 workers are 2.5 each, and at 3 per visit that is 7.5, paid as 7.
        const double reward = std::floor(share * static_cast<double>(RewardPerVisit(*worker)));
        // A worker without an owner, or with less than one whole unit earned, is passed over; its
        // share is not spread over the others.
        if (owner == nullptr || reward < 1) {
            continue;
        }
        const double pending =
            worker->hasProcessWorkReward() ? worker->processWorkReward()->Value.Value() : 0.0;
        // The reward is added to what the worker already records, and the same amount goes to the
        // owner, so the two must stay in step.
        worker->ReplaceProcessWorkReward(Core::Types::CurrencyNumber(pending + reward));
        Core::Systems::CurrencyGain::Give(*_contexts, *owner, *currency, reward);
        totals.rewards += reward;
    }
}

}  // namespace Storage::Systems
