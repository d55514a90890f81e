#pragma once

#include <cstdint>
#include <functional>

#include "frame/currency_number.hpp"
#include "platform/engine/asset.hpp"
#include "tavern/price_info.hpp"

class ILevelEntity;
class InventoryEntity;
class PlacementEntity;

namespace graph {
class StateMachineAsset;
}

namespace Core::Scriptables {

// The tavern's tuning constants, a read-only configuration asset that the Game context also
// holds in its unique CoreConfig component; it also prices level upgrades of placements and
// unit cards, one step at a time or as many steps as a balance pays for.
class CoreConfig : public engine::Asset {
public:
    using CurrencyNumber = Core::Types::CurrencyNumber;
    // The next price after a level bought at the given price.
    using CalPriceFromBaseDelegate =
        std::function<CurrencyNumber(const ILevelEntity& entity, CurrencyNumber currentValue)>;

    // What a run of consecutive level-ups costs: their total price and their number.
    struct PriceSteps {
        CurrencyNumber Total;
        std::int32_t Count = 0;

        friend bool operator==(const PriceSteps&, const PriceSteps&) = default;
    };

    // Refuses, naming the asset and the field, a player-rank price that would never grow
    // past a balance (the rank-up loop runs while the balance covers the price).
    void Fields(engine::FieldVisitor& visit) override;

    const PriceInfo& StartPlayerRankPrice() const { return _startPlayerRankPrice; }
    CurrencyNumber RankProgression() const { return _rankProgression; }
    double PlayerUpgradeExpBase() const { return _playerUpgradeExpBase; }
    double PlacementUpgradeExpBase() const { return _placementUpgradeExpBase; }
    double UnitUpgradeExpBase() const { return _unitUpgradeExpBase; }
    std::int32_t WorkerRevenueSwitchLevel() const { return _workerRevenueSwitchLevel; }
    double WorkerRevenueBaseValue() const { return _workerRevenueBaseValue; }
    double WorkerRevenueExpBase() const { return _workerRevenueExpBase; }
    double ItemUpgradeExpBase() const { return _itemUpgradeExpBase; }
    std::int32_t MergePuzzleNum() const { return _mergePuzzleNum; }
    const graph::StateMachineAsset* DefaultGuestGraph() const { return _defaultGuestGraph; }

    // The greater of floor(price x PlacementUpgradeExpBase) and price + the placement's grade
    // price.
    CurrencyNumber GetNextPlacementPriceFromBase(const PlacementEntity& entity,
                                                 CurrencyNumber currentValue) const;
    // The greater of floor(price x UnitUpgradeExpBase) and price + 5; the card plays no part.
    CurrencyNumber GetNextUnitPriceFromBase(const ILevelEntity& entity,
                                            CurrencyNumber currentValue) const;

    // Previews: how many level-ups from the current level up to the level cap the balance
    // pays for, starting at the current price. Nothing is charged.
    PriceSteps GetNextUnitMAXPriceFromBase(const InventoryEntity& entity,
                                           CurrencyNumber baseBalance,
                                           CurrencyNumber currentPrice) const;
    PriceSteps GetNextPlacementMAXPriceFromBase(const PlacementEntity& entity,
                                                CurrencyNumber baseBalance,
                                                CurrencyNumber currentPrice) const;

private:
    static PriceSteps GetNextMAXPriceFromBase(const ILevelEntity& priceEntity,
                                              std::int32_t maxLevel, CurrencyNumber baseBalance,
                                              CurrencyNumber currentPrice,
                                              const CalPriceFromBaseDelegate& nextPriceHandler);

    void CheckRankPriceGrows(engine::FieldVisitor& visit) const;

    PriceInfo _startPlayerRankPrice;
    CurrencyNumber _rankProgression;
    double _playerUpgradeExpBase = 0;
    double _placementUpgradeExpBase = 0;
    double _unitUpgradeExpBase = 0;
    std::int32_t _workerRevenueSwitchLevel = 0;
    double _workerRevenueBaseValue = 0;
    double _workerRevenueExpBase = 0;
    double _itemUpgradeExpBase = 0;
    std::int32_t _mergePuzzleNum = 0;
    const graph::StateMachineAsset* _defaultGuestGraph = nullptr;
};

}  // namespace Core::Scriptables
