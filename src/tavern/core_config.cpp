/*
 * Loads the tuning constants through one field visit and derives upgrade prices from them. Each
 * new price comes from the price just paid, not from a level number, so a run of upgrades has to
 * be walked step by step. The two single-step methods take the greater of a floored exponential
 * price and a linear one. The two MAX previews pass those steps as callbacks to one shared loop,
 * which asks Formulas::Pays before each level. Fields is the one method here that changes the
 * asset; the rest are const or static.
 */
#include "tavern/core_config.hpp"

#include <cmath>
#include <string>

#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tavern/formulas/payment_rules.hpp"

namespace Core::Scriptables {

namespace {

using Core::Types::CurrencyNumber;

CurrencyNumber Greater(CurrencyNumber a, CurrencyNumber b) {
    return a > b ? a : b;
}

}  // namespace

void CoreConfig::Fields(engine::FieldVisitor& visit) {
    visit("_startPlayerRankPrice", _startPlayerRankPrice);
    visit("_rankProgression", _rankProgression);
    visit("_playerUpgradeExpBase", _playerUpgradeExpBase);
    visit("_placementUpgradeExpBase", _placementUpgradeExpBase);
    visit("_unitUpgradeExpBase", _unitUpgradeExpBase);
    visit("_workerRevenueSwitchLevel", _workerRevenueSwitchLevel);
    visit("_workerRevenueBaseValue", _workerRevenueBaseValue);
    visit("_workerRevenueExpBase", _workerRevenueExpBase);
    visit("_itemUpgradeExpBase", _itemUpgradeExpBase);
    visit("_mergePuzzleNum", _mergePuzzleNum);
    visit("_defaultGuestGraph", _defaultGuestGraph);
    // The check needs the values just read, so it comes after the last visit and is skipped when
    // the visitor is not reading.
    if (visit.reading()) {
        CheckRankPriceGrows(visit);
    }
}

void CoreConfig::CheckRankPriceGrows(engine::FieldVisitor& visit) const {
    // A rank-up sets the price to the greater of floor(p x base) and p + progression x
    // (rank + 1). A positive progression always raises it; without one, the product raises
    // every price from the start price on exactly when start x (base - 1) >= 1.
    const double start = _startPlayerRankPrice.Amount.Value();
    const double progression = _rankProgression.Value();
    const double base = _playerUpgradeExpBase;
    const std::string asset = "CoreConfig \"" + id() + "\": ";
    if (!std::isfinite(start)) {
        visit.Fail(visit.Join("_startPlayerRankPrice"),
                   asset + "the start price must be a finite amount");
    }
    // Infinity would pass the growth tests below, so it has to be caught here. When both numbers
    // are bad, the message names _rankProgression.
    if (!std::isfinite(progression) || !std::isfinite(base)) {
        visit.Fail(
            visit.Join(std::isfinite(progression) ? "_playerUpgradeExpBase" : "_rankProgression"),
            asset + "must be a finite number");
    }
    const bool additive = progression > 0;
    // The price is floored after the product, so a base above 1 is not enough. With base 1.25, a
    // start of 4 gives floor(5) = 5 and grows, while a start of 3 gives floor(3.75) = 3 and stays
    // put.
    const bool multiplicative = base > 1 && start * (base - 1) >= 1;
    if (!additive && !multiplicative) {
        visit.Fail(visit.Join("_rankProgression"),
                   asset +
                       "the player-rank price would never grow, so one balance would pass "
                       "every rank: _rankProgression must be above 0, or "
                       "_playerUpgradeExpBase above 1 with a start price of at least "
                       "1 / (_playerUpgradeExpBase - 1)");
    }
}

// The linear step leads while prices are low and the exponential one takes over later. With base
// 1.5 and a grade price of 8, a price of 10 goes to max(15, 18) = 18, and 18 goes to max(27, 26) =
// 27.
CurrencyNumber CoreConfig::GetNextPlacementPriceFromBase(const PlacementEntity& entity,
                                                         CurrencyNumber currentValue) const {
    const double price = currentValue.Value();
    const CurrencyNumber product(std::floor(price * _placementUpgradeExpBase));
    const CurrencyNumber step(price + entity.BaseGradePrice().Amount.Value());
    return Greater(product, step);
}

// With base 1.25, a price of 16 goes to max(20, 21) = 21, and 40 goes to max(50, 45) = 50.
CurrencyNumber CoreConfig::GetNextUnitPriceFromBase(const ILevelEntity& /*entity*/,
                                                    CurrencyNumber currentValue) const {
    // The unit step is fixed, not configured.
    constexpr double unitStep = 5;
    const double price = currentValue.Value();
    return Greater(CurrencyNumber(std::floor(price * _unitUpgradeExpBase)),
                   CurrencyNumber(price + unitStep));
}

CoreConfig::PriceSteps CoreConfig::GetNextUnitMAXPriceFromBase(const InventoryEntity& entity,
                                                               CurrencyNumber baseBalance,
                                                               CurrencyNumber currentPrice) const {
    return GetNextMAXPriceFromBase(entity, entity.MaxLevel(), baseBalance, currentPrice,
                                   [this](const ILevelEntity& card, CurrencyNumber price) {
                                       return GetNextUnitPriceFromBase(card, price);
                                   });
}

// The callback captures the entity by reference, which holds because the loop calls it before
// returning and does not store it.
CoreConfig::PriceSteps CoreConfig::GetNextPlacementMAXPriceFromBase(
    const PlacementEntity& entity, CurrencyNumber baseBalance, CurrencyNumber currentPrice) const {
    // Every step is priced for the placement given here, whatever entity the loop passes on.
    return GetNextMAXPriceFromBase(
        entity, entity.MaxLevel(), baseBalance, currentPrice,
        [this, &entity](const ILevelEntity& /*passed*/, CurrencyNumber price) {
            return GetNextPlacementPriceFromBase(entity, price);
        });
}

CoreConfig::PriceSteps CoreConfig::GetNextMAXPriceFromBase(
    const ILevelEntity& priceEntity, std::int32_t maxLevel, CurrencyNumber baseBalance,
    CurrencyNumber currentPrice, const CalPriceFromBaseDelegate& nextPriceHandler) {
    // Widened to 64 bits before subtracting. A level at or past the cap gives zero or less, so the
    // loop does not start and the result is an empty run; a placement whose cap is 0 ends up here
    // too.
    const std::int64_t levels = static_cast<std::int64_t>(maxLevel) - priceEntity.level()->Value;
    PriceSteps steps;
    double balance = baseBalance.Value();
    CurrencyNumber price = currentPrice;
    // With the unit step at base 1.25, a balance of 100 and a first price of 20, the prices are
    // 20, 25 and 31. That leaves 24, which does not pay the next price of 38, so Count is 3 and
    // Total is 76.
    while (steps.Count < levels && Formulas::Pays(CurrencyNumber(balance), price)) {
        ++steps.Count;
        balance -= price.Value();
        steps.Total = CurrencyNumber(steps.Total.Value() + price.Value());
        // The entity's own level stays as it was throughout; between steps just the price moves
        // on.
        price = nextPriceHandler(priceEntity, price);
    }
    return steps;
}

}  // namespace Core::Scriptables
