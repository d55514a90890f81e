/*
 * Rebuilds a placement's seating one guests rank higher. Check wants every seat bought, a high
 * enough player rank and a wallet that covers the price; Carry then pays, resets the capacity to
 * one, sets the new prices and revenue scale, and lets the surplus guests go last. Carry
 * dereferences what Check tested, so it must run only after Check has passed.
 */
#include "tavern/systems/capacity/upgrade_guests_rank_system.hpp"

#include <cmath>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

namespace {

constexpr double RankPriceStep = 5;
constexpr int PlayerRankStep = 3;
constexpr double RevenueScaleStep = 4;
constexpr double SeatPriceFactorPerRank = 10;

}  // namespace

UpgradeGuestsRankSystem::UpgradeGuestsRankSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::UpgradeGuestsRank(), true),
      _rankedPlacements(contexts.placement().GetGroup(
          PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::GuestsRank(),
                                   PlacementMatcher::GuestsRankPrice()}))) {}

bool UpgradeGuestsRankSystem::Check(CommandEntity& command) {
    PlacementEntity* placement = command.upgradeGuestsRank()->Target;
    // The owner point prices the seats after the rebuild.
    if (placement == nullptr || !_rankedPlacements.ContainsEntity(placement) ||
        !placement->hasGuests() || placement->asset()->Value == nullptr ||
        !placement->hasOwnerPoint() || placement->ownerPoint()->Value == nullptr) {
        return false;
    }
    const PlayerEntity& player = ActingPlayer(command);
    const auto& price = *placement->guestsRankPrice();
    if (!player.hasRank() || player.rank()->Value < price.PlayerRank) {
        return false;
    }
    // The reverse of the seat purchase: here a capacity below the limit refuses, so with a limit
    // of 5 the rebuild opens at 5 seats.
    if (placement->guests()->Capacity < placement->asset()->Value->GuestsLimit()) {
        return false;
    }
    return Wallet::Covers(Wallet::Find(_contexts, player, price.Currency), price.Amount);
}

bool UpgradeGuestsRankSystem::Carry(CommandEntity& command) {
    PlacementEntity& placement = *command.upgradeGuestsRank()->Target;
    const std::int32_t rank = placement.guestsRank()->Value;
    // The copy holds the old figures while the component is replaced: an amount of 10 and player
    // rank 4 become 15 and 7.
    const auto price = *placement.guestsRankPrice();

    Wallet::Pay(*Wallet::Find(_contexts, ActingPlayer(command), price.Currency), price.Amount);
    placement.ReplaceGuestsRank(rank + 1);
    placement.ReplaceGuests(placement.guests()->Units, 1);
    placement.ReplaceGuestsRankPrice(Types::CurrencyNumber(price.Amount.Value() + RankPriceStep),
                                     price.Currency, price.PlayerRank + PlayerRankStep);
    const double scale = placement.hasRevenueScale() ? placement.revenueScale()->Value.Value() : 0;
    placement.ReplaceRevenueScale(Types::CurrencyNumber(scale + RevenueScaleStep));
    const PriceInfo seat =
        Components::Placement::ContextExtensions::GetBaseGuestsCapacityGradePrice(
            _contexts.placement(), *placement.ownerPoint()->Value, *placement.asset()->Value);
    // The exponent is the rank before the raise, and the base price is worked out afresh instead
    // of from the last seat price: rank 2 with a base of 3 gives 100 × 3 = 300.
    placement.ReplaceGuestsCapacityPrice(PriceInfo{
        Types::CurrencyNumber(std::pow(SeatPriceFactorPerRank, rank) * seat.Amount.Value()),
        seat.Currency});

    // Only the guest on seat 0 keeps a seat.
    std::vector<UnitEntity*> unseated;
    // Gathered first and removed afterwards, so the guest list is not walked while RemoveGuest
    // works on the placement. A guest without a placement index goes too.
    for (UnitEntity* guest : placement.guests()->Units) {
        if (!guest->hasPlacementIndex() || guest->placementIndex()->Value != 0) {
            unseated.push_back(guest);
        }
    }
    for (UnitEntity* guest : unseated) {
        placement.RemoveGuest(guest);
    }
    return true;
}

}  // namespace Core::Systems::Command
