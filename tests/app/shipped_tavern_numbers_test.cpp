// The tavern's numbers in the shipped game against the same rules worked out by hand from the
// shipped content: level prices and buying as many levels as a balance pays for, revenue by
// level, rank and revenue scale, seats and worker slots up to their limits, build prices on
// the shipped sites, offline revenue, the player's rank thresholds and item making. The game
// runs its own systems in the real frame loop; the test only sets balances and issues the
// commands a panel would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/graph/blackboard_component.hpp"
#include "shipped_game_test.hpp"
#include "tavern/core_config.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/rarity_type.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using Core::Types::CurrencyNumber;

// The rules, written out from their definitions with the shipped tuning constants
// (content/config/core_config.json): they share no code with the game.
namespace rules {

constexpr double kPlacementUpgradeExpBase = 1.12;
constexpr int kLevelsPerRank = 10;  // every shipped placement

// The price of the level after one bought at `price`, for a placement whose grade price is
// `grade`.
double NextLevelPrice(double price, double grade) {
    return std::max(std::floor(price * kPlacementUpgradeExpBase), price + grade);
}

int RankOfLevel(int level) {
    return level / kLevelsPerRank + 1;
}

// A worker's revenue: 1 a level below level 10, then x 1.1 a level from level 10 on, times
// rank and rarity level.
double WorkerRevenue(int level, int rank, int rarityLevel) {
    double value = 1.0 * std::min(level, 10);
    if (level >= 10) {
        value *= std::pow(1.1, level - 10 + 1);
    }
    return value * rank * rarityLevel;
}

// A placement's revenue before workers: each level of a rank adds scale x base; each rank
// adds a block that doubles.
double PlacementRevenue(double base, double scale, int level) {
    const int rank = RankOfLevel(level);
    return scale * base * kLevelsPerRank * (std::pow(2.0, rank) - 2) +
           scale * base * (level % kLevelsPerRank);
}

}  // namespace rules

class ShippedTavernNumbersTest : public ShippedGameTest {
protected:
    ShippedTavernNumbersTest() : ShippedGameTest("shipped_tavern_numbers_") {}

    // The shipped game on this test's data folder; a new game plays the tutorial through. It
    // leaves the bar, two tables and the kitchen at level 1 and the player at rank 1.
    void Start() {
        StartGame();
        Frames(15);
    }

    const PlacementPoint& Point(const std::string& id) { return Asset<PlacementPoint>(id); }
    PlacementEntity* On(const std::string& point) {
        return GetEntityWithOwnerPoint(contexts().placement(), &Point(point));
    }
    // The player's entity of an item: a wallet, a card.
    InventoryEntity* Held(const InventoryScriptableEntity& item) {
        return Core::Components::ContextExtensions::GetEntityWithPrimaryItem(contexts().inventory(),
                                                                             player(), item);
    }
    InventoryEntity& Wallet(const std::string& currency) {
        InventoryEntity* wallet = Held(Asset<InventoryScriptableEntity>(currency));
        EXPECT_NE(wallet, nullptr) << currency;
        return *wallet;
    }
    double Balance(const std::string& currency) {
        return Wallet(currency).currency()->Value.Value();
    }
    void SetBalance(const std::string& currency, double amount) {
        Wallet(currency).ReplaceCurrency(CurrencyNumber(amount));
    }
    // The starting cards given to the player: the barmaid's template, one of them.
    const InventoryScriptableEntity& GiveBarmaid() {
        host_->startingCards().Give(contexts(), player());
        Frames(2);
        return Asset<InventoryScriptableEntity>("item.card.barmaid");
    }
    const Core::Scriptables::CoreConfig& Config() {
        return Asset<Core::Scriptables::CoreConfig>("config.core");
    }

    // A placement's revenue by the rules: its levels and the revenue of its workers.
    double ExpectedRevenue(const PlacementEntity& placement) {
        const PlacementScriptableEntity& data = *placement.asset()->Value;
        const double scale =
            placement.hasRevenueScale() ? placement.revenueScale()->Value.Value() : 1.0;
        double workers = 0;
        if (placement.hasWorkers()) {
            for (const UnitEntity* unit : placement.workers()->Units) {
                workers += rules::WorkerRevenue(unit->level()->Value, unit->rank()->Value,
                                                unit->rarity()->Value->Level());
                if (unit->hasRevenueBonus()) {
                    workers += unit->revenueBonus()->Value;
                }
            }
        }
        return rules::PlacementRevenue(data.BaseRevenueValue.Value(), scale,
                                       placement.level()->Value) +
               workers;
    }
};

// Level by level through two rank boundaries, one level a command: the bar's grade price is
// its template's 15 gold, the table's 40; the factor 1.12 takes over from the step at 135.
TEST_F(ShippedTavernNumbersTest, EachLevelCostsTheNextStepAndRaisesRankAndRevenue) {
    Start();
    struct Case {
        const char* point;
        double firstPrice;
        double base;
    };
    for (const Case& c : {Case{"point.bar", 15, 3}, Case{"point.table_1", 40, 2}}) {
        SCOPED_TRACE(c.point);
        PlacementEntity& placement = *On(c.point);
        ASSERT_EQ(placement.level()->Value, 1);
        EXPECT_DOUBLE_EQ(placement.price()->Amount.Value(), c.firstPrice);
        SetBalance("item.gold", 1e6);
        double price = c.firstPrice;
        double paid = 0;
        for (int level = 2; level <= 22; ++level) {
            Command().AddUpgradePlacement(&placement, false);
            Frames(1);
            paid += price;
            price = rules::NextLevelPrice(price, c.firstPrice);
            ASSERT_EQ(placement.level()->Value, level);
            EXPECT_DOUBLE_EQ(placement.price()->Amount.Value(), price) << level;
            EXPECT_EQ(placement.rank()->Value, rules::RankOfLevel(level)) << level;
            EXPECT_DOUBLE_EQ(placement.baseRevenue()->Value.Value(),
                             rules::PlacementRevenue(c.base, 1, level))
                << level;
            EXPECT_NEAR(placement.GetBaseRevenue(contexts()).Value(), ExpectedRevenue(placement),
                        1e-9)
                << level;
        }
        EXPECT_DOUBLE_EQ(Balance("item.gold"), 1e6 - paid);
    }
    // Written out: the bar's ninth level costs 135, its tenth floor(135 x 1.12) = 151; level
    // 10 starts rank 2 at 3 x 10 x 2 = 60, level 20 rank 3 at 3 x 10 x 6 = 180.
    EXPECT_DOUBLE_EQ(rules::NextLevelPrice(120, 15), 135);
    EXPECT_DOUBLE_EQ(rules::NextLevelPrice(135, 15), 151);
    EXPECT_DOUBLE_EQ(rules::PlacementRevenue(3, 1, 9), 27);
    EXPECT_DOUBLE_EQ(rules::PlacementRevenue(3, 1, 10), 60);
    EXPECT_DOUBLE_EQ(rules::PlacementRevenue(3, 1, 20), 180);
}

// From level 1 the bar's levels cost 15, 30, 45, ... 135: together 675 for the nine levels
// up to its rank's cap of 10. The preview shows what the command then buys.
TEST_F(ShippedTavernNumbersTest, BuyMaxTakesWhatTheBalanceCoversUpToTheRankCap) {
    Start();
    PlacementEntity& bar = *On("point.bar");
    struct Case {
        double balance;
        int level;
        double paid;
    };
    const Case cases[] = {
        {14, 1, 0},    {15, 2, 15},    {16, 2, 15},    {44, 2, 15},    {45, 3, 45},
        {674, 9, 540}, {675, 10, 675}, {676, 10, 675}, {1e9, 10, 675},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        bar.ReplaceLevel(1);
        bar.ReplacePrice(CurrencyNumber(15), &Asset<InventoryScriptableEntity>("item.gold"));
        Frames(1);
        ASSERT_EQ(bar.rank()->Value, 1);
        SetBalance("item.gold", c.balance);
        const auto preview = Config().GetNextPlacementMAXPriceFromBase(
            bar, CurrencyNumber(c.balance), bar.price()->Amount);
        EXPECT_EQ(preview.Count, c.level - 1);
        EXPECT_DOUBLE_EQ(preview.Total.Value(), c.paid);

        Command().AddUpgradePlacement(&bar, true);
        Frames(1);
        EXPECT_EQ(bar.level()->Value, c.level);
        EXPECT_DOUBLE_EQ(Balance("item.gold"), c.balance - c.paid);
    }
    // At the cap of rank 1 the rank has moved on: the next run buys up to level 20.
    ASSERT_EQ(bar.rank()->Value, 2);
    EXPECT_DOUBLE_EQ(bar.price()->Amount.Value(), 151);
    SetBalance("item.gold", 1e9);
    Command().AddUpgradePlacement(&bar, true);
    Frames(1);
    EXPECT_EQ(bar.level()->Value, 20);
    EXPECT_EQ(bar.rank()->Value, 3);
}

// The bar starts with 3 seats at 15 x 0.5 = 7.5 gold, each seat's price times 0.5 again, up
// to 6; its second worker slot costs 400. Rebuilt at guests rank 2 (150 gold, player rank 2)
// it has one seat at 10 x 7.5, a rebuild price of 155 for rank 5, and its revenue scale is
// its site's 1 + 4.
TEST_F(ShippedTavernNumbersTest, SeatsAndWorkerSlotsGrowToTheirLimitsThenTheSeatingRebuilds) {
    Start();
    PlacementEntity& bar = *On("point.bar");
    SetBalance("item.gold", 10000);
    double paid = 0;
    struct Seat {
        int capacity;
        double price;  // paid for the next seat; none at the limit
    };
    for (const Seat seat : {Seat{3, 7.5}, Seat{4, 3.75}, Seat{5, 1.875}, Seat{6, 0}}) {
        SCOPED_TRACE(seat.capacity);
        EXPECT_EQ(bar.guests()->Capacity, seat.capacity);
        Command().AddUpgradeGuestsCapacity(&bar);
        Frames(1);
        paid += seat.price;
        EXPECT_DOUBLE_EQ(Balance("item.gold"), 10000 - paid);
    }
    EXPECT_EQ(bar.guests()->Capacity, 6);
    EXPECT_DOUBLE_EQ(bar.guestsCapacityPrice()->Price.Amount.Value(), 7.5 / 8);

    for (int i = 0; i < 2; ++i) {
        Command().AddUpgradeWorkersCapacity(&bar);
        Frames(1);
    }
    EXPECT_EQ(bar.workers()->Capacity, 2);
    EXPECT_DOUBLE_EQ(bar.workersCapacityPrice()->Price.Amount.Value(), 400);
    paid += 400;
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 10000 - paid);

    // Player rank 1: the rebuild waits for rank 2, which 25 reviews reach.
    Command().AddUpgradeGuestsRank(&bar);
    Frames(1);
    EXPECT_EQ(bar.guestsRank()->Value, 1);
    SetBalance("item.reviews", 25);
    Frames(1);
    ASSERT_EQ(player().rank()->Value, 2);
    Command().AddUpgradeGuestsRank(&bar);
    Frames(1);
    paid += 150;
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 10000 - paid);
    EXPECT_EQ(bar.guestsRank()->Value, 2);
    EXPECT_EQ(bar.guests()->Capacity, 1);
    EXPECT_DOUBLE_EQ(bar.guestsRankPrice()->Amount.Value(), 155);
    EXPECT_EQ(bar.guestsRankPrice()->PlayerRank, 5);
    EXPECT_DOUBLE_EQ(bar.guestsCapacityPrice()->Price.Amount.Value(), 75);
    EXPECT_DOUBLE_EQ(bar.revenueScale()->Value.Value(), 5);
    EXPECT_DOUBLE_EQ(bar.GetBaseRevenue(contexts()).Value(), 5 * 3);
}

// The sites left to build after the tutorial: the third table's site overrides the build
// price (120 for either variant, also its first level price), the terrace overrides the level
// step (60) and the first seat (200) and asks for player rank 2, the pantry takes its
// template's 50. Each site's revenue scale multiplies the level revenue.
TEST_F(ShippedTavernNumbersTest, TheShippedSitesPriceTheirBuildingsAndScaleTheirRevenue) {
    Start();
    SetBalance("item.gold", 1000);
    SetBalance("item.reviews", 25);  // player rank 2, for the terrace
    Frames(1);
    ASSERT_EQ(player().rank()->Value, 2);
    // A third table on a site without an override would cost 40 x (0.6 x 2 + 1).
    EXPECT_DOUBLE_EQ(Core::Components::Placement::ContextExtensions::GetNextBuildPrice(
                         contexts().placement(), Point("point.table_2"),
                         Asset<PlacementScriptableEntity>("placement.table"))
                         .Amount.Value(),
                     88);
    struct Case {
        const char* point;
        double build;
        double levelPrice;
        double nextLevelPrice;
        double seatPrice;  // 0: no seats
        double revenue;
    };
    // The terrace is unlocked by the third table, so it comes after it.
    const Case cases[] = {
        // The level step is the template's 90: the build override prices the first level only.
        {"point.table_3", 120, 120, 120 + 90, 120 * 0.6, 1.25 * 3},
        {"point.terrace", 250, 60, 120, 200, 1.5 * 5},
        {"point.pantry", 50, 50, 100, 0, 0},
    };
    double paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        ASSERT_EQ(On(c.point), nullptr);
        Command().AddBuildPlacement(&Point(c.point), 0);
        Frames(2);
        paid += c.build;
        EXPECT_DOUBLE_EQ(Balance("item.gold"), 1000 - paid);
        PlacementEntity* built = On(c.point);
        ASSERT_NE(built, nullptr);
        EXPECT_DOUBLE_EQ(built->price()->Amount.Value(), c.levelPrice);
        if (c.seatPrice > 0) {
            EXPECT_DOUBLE_EQ(built->guestsCapacityPrice()->Price.Amount.Value(), c.seatPrice);
        }
        EXPECT_DOUBLE_EQ(built->GetBaseRevenue(contexts()).Value(), c.revenue);
        Command().AddUpgradePlacement(built, false);
        Frames(1);
        paid += c.levelPrice;
        EXPECT_DOUBLE_EQ(built->price()->Amount.Value(), c.nextLevelPrice);
        EXPECT_DOUBLE_EQ(built->GetBaseRevenue(contexts()).Value(), 2 * c.revenue);
    }
}

// A common barmaid at the bar adds 1 a level up to level 9 and 10 x 1.1 at level 10, her
// card's cap at rank 1, and her ability's revenue bonus of 0.02 a level. Her card's levels cost 20,
// 25, ... 60 silver (the step of 5 beats the factor 1.05 up to there): 360 for all nine.
TEST_F(ShippedTavernNumbersTest, AWorkersLevelsAddItsCurveToThePlacementsRevenue) {
    Start();
    PlacementEntity& bar = *On("point.bar");
    const InventoryScriptableEntity& barmaid = GiveBarmaid();
    Command().AddAttachWorker(-1, &barmaid, &bar);
    Frames(2);
    ASSERT_EQ(bar.workers()->Units.size(), 1U);
    EXPECT_NEAR(bar.GetBaseRevenue(contexts()).Value(), 3 + 1 + 0.02, 1e-6);

    InventoryEntity& card = *Held(barmaid);
    struct Case {
        double balance;
        int level;
        double paid;
        double revenue;
    };
    for (const Case& c :
         {Case{359, 9, 300, 3 + 9 + 0.18}, Case{360, 10, 360, 3 + 10 * 1.1 + 0.2}}) {
        SCOPED_TRACE(c.balance);
        card.ReplaceLevel(1);
        card.ReplacePrice(CurrencyNumber(20), &Asset<InventoryScriptableEntity>("item.silver"));
        Frames(1);
        SetBalance("item.silver", c.balance);
        Command().AddUpgradeUnit(&card, true);
        Frames(2);
        EXPECT_EQ(card.level()->Value, c.level);
        EXPECT_DOUBLE_EQ(Balance("item.silver"), c.balance - c.paid);
        EXPECT_NEAR(bar.GetBaseRevenue(contexts()).Value(), c.revenue, 1e-6);
        EXPECT_NEAR(bar.GetBaseRevenue(contexts()).Value(), ExpectedRevenue(bar), 1e-9);
    }

    // A rare cook (rarity level 2) of rank 2 in the bar's second slot adds 1 x 2 x 2 and his
    // revenue bonus. Rank 2 takes three copies of his card.
    const InventoryScriptableEntity& cook = Asset<InventoryScriptableEntity>("item.card.cook");
    InventoryEntity& copies =
        *Core::Components::ContextsExtensions::CreateEntity(contexts().inventory(), player(), cook);
    copies.ReplaceCount(2);
    copies.isGive(true);
    SetBalance("item.gold", 400);
    Command().AddUpgradeWorkersCapacity(&bar);
    Frames(2);
    InventoryEntity& cookCard = *Held(cook);
    ASSERT_EQ(cookCard.count()->Value, 3);
    Command().AddUpgradeUnitRank(&cookCard);
    Frames(2);
    EXPECT_EQ(cookCard.rank()->Value, 2);
    EXPECT_EQ(cookCard.count()->Value, 1);
    Command().AddAttachWorker(-1, &cook, &bar);
    Frames(2);
    ASSERT_EQ(bar.workers()->Units.size(), 2U);
    double bonuses = 0;
    for (const UnitEntity* worker : bar.workers()->Units) {
        bonuses += worker->revenueBonus()->Value;
    }
    EXPECT_NEAR(bar.GetBaseRevenue(contexts()).Value() - bonuses, 3 + 10 * 1.1 + 1 * 2 * 2, 1e-9);
    EXPECT_NEAR(bar.GetBaseRevenue(contexts()).Value(), ExpectedRevenue(bar), 1e-9);
}

// A quarter of a visit per seat and minute away, whole visits only, for at most eight hours:
// the bar has 3 seats and earns 3 a visit, each table 2 seats and 2 a visit.
TEST_F(ShippedTavernNumbersTest, OfflineRevenueCountsWholeVisitsUpToEightHours) {
    Start();
    std::map<std::string, double> held;
    for (const char* point : {"point.bar", "point.table_1", "point.table_2"}) {
        held[point] = On(point)->hasRevenue() ? On(point)->revenue()->Amount.Value() : 0;
    }
    host_->Quit();
    host_.reset();
    struct Case {
        long long away;
        double bar;  // revenue gained
        double table;
    };
    const Case cases[] = {
        {0, 0, 0},
        {60, 0, 0},                 // 0.75 and 0.5 visits
        {120, 3 * 1, 2 * 1},        // 1.5 and 1 visits
        {28799, 3 * 359, 2 * 239},  // 359.99 and 239.99 visits
        {28800, 3 * 360, 2 * 240},  // eight hours
        {32400, 3 * 360, 2 * 240},  // nine hours count as eight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // Each load reads the same save: the clock alone moves.
        clock_.Set(Storage::Testing::At(c.away));
        Start();
        const auto revenue = [&](const char* point) {
            const PlacementEntity* placement = On(point);
            return placement->hasRevenue() ? placement->revenue()->Amount.Value() : 0;
        };
        EXPECT_DOUBLE_EQ(revenue("point.bar"), held["point.bar"] + c.bar);
        EXPECT_DOUBLE_EQ(revenue("point.table_1"), held["point.table_1"] + c.table);
        EXPECT_DOUBLE_EQ(revenue("point.table_2"), held["point.table_2"] + c.table);
        host_.reset();
    }
}

// The first rank costs 25 reviews; each rank-up sets the next threshold to the greater of
// floor(price x 1.6) and price + 40 x (rank + 1): 105, 225, 385, 616, 985, 1576.
TEST_F(ShippedTavernNumbersTest, ReviewsPassTheRankThresholdsOneRankEach) {
    Start();
    struct Case {
        double reviews;
        int rank;
        double price;
        double lastPrice;
    };
    const Case cases[] = {
        {24, 1, 25, 0},     {25, 2, 105, 25},   {104, 2, 105, 25},
        {105, 3, 225, 105}, {400, 5, 616, 385}, {985, 7, 1576, 985},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reviews);
        SetBalance("item.reviews", c.reviews);
        Frames(1);
        EXPECT_EQ(player().rank()->Value, c.rank);
        EXPECT_DOUBLE_EQ(player().price()->Amount.Value(), c.price);
        EXPECT_DOUBLE_EQ(player().lastPrice()->Amount.Value(), c.lastPrice);
        EXPECT_DOUBLE_EQ(Balance("item.reviews"), c.reviews) << "reviews are never spent";
    }
}

// The kitchen's one slot makes a dish in 6 s; a finished slot yields as many dishes as the
// kitchen's making rank, each priced at its template's price (stew 3, bread 2) plus the
// kitchen's revenue (none without workers). Its making ranks cost 60, then 150, up to rank 3.
TEST_F(ShippedTavernNumbersTest, TheKitchenMakesItsDishesInTimeAndByItsRank) {
    Start();
    PlacementEntity& kitchen = *On("point.kitchen");
    const auto dishes = [&] {
        std::vector<InventoryEntity*> made;
        for (InventoryEntity* item : contexts().inventory().GetEntities()) {
            if (!item->hasPlayer() && item->hasAsset() && item->isReadyToOrder() &&
                (item->asset()->Value->Id() == "item.stew" ||
                 item->asset()->Value->Id() == "item.bread")) {
                made.push_back(item);
            }
        }
        return made;
    };
    const auto makeAndTake = [&](std::size_t dishesMade) {
        ASSERT_EQ(kitchen.itemMaking()->Cooldowns.size(), 1U);
        Command().AddStartMakingItem(&kitchen, 0);
        Frames(1, 0.001F);
        EXPECT_FLOAT_EQ(kitchen.itemMaking()->Cooldowns[0], 6);
        Frames(23, 0.25F);
        EXPECT_FLOAT_EQ(kitchen.itemMaking()->Cooldowns[0], 0.25F);
        EXPECT_EQ(kitchen.itemMakingResult()->Items[0], nullptr);
        Frames(1, 0.25F);
        ASSERT_NE(kitchen.itemMakingResult()->Items[0], nullptr) << "exactly used up: done";
        const InventoryScriptableEntity* dish = kitchen.itemMakingResult()->Items[0];
        const std::vector<InventoryEntity*> before = dishes();
        Command().AddTakeMakingResult(&kitchen, 0);
        Frames(1, 0.001F);
        EXPECT_EQ(kitchen.itemMakingResult()->Items[0], nullptr);
        const std::vector<InventoryEntity*> after = dishes();
        ASSERT_EQ(after.size(), before.size() + dishesMade);
        for (const InventoryEntity* item : after) {
            if (std::find(before.begin(), before.end(), item) == before.end()) {
                EXPECT_EQ(item->asset()->Value, dish);
                EXPECT_DOUBLE_EQ(item->price()->Amount.Value(), dish->Id() == "item.stew" ? 3 : 2);
            }
        }
    };
    makeAndTake(1);

    SetBalance("item.gold", 1000);
    struct Rank {
        int rank;
        double paid;
        double nextPrice;
    };
    for (const Rank r : {Rank{2, 60, 150}, Rank{3, 150, 600}, Rank{3, 0, 600}}) {
        SCOPED_TRACE(r.rank);
        const double balance = Balance("item.gold");
        Command().AddUpgradeItemsMakingCapacity(&kitchen);
        Frames(1);
        EXPECT_EQ(kitchen.itemMakingRank()->Value, r.rank);
        EXPECT_DOUBLE_EQ(Balance("item.gold"), balance - r.paid);
        EXPECT_DOUBLE_EQ(kitchen.itemMakingRankPrice()->Amount.Value(), r.nextPrice);
    }
    makeAndTake(3);

    // A rare cook at the kitchen makes the dishes himself, and his revenue joins their price.
    host_->startingCards().Give(contexts(), player());
    Frames(2);
    Command().AddAttachWorker(-1, &Asset<InventoryScriptableEntity>("item.card.cook"), &kitchen);
    Frames(2);
    ASSERT_EQ(kitchen.workers()->Units.size(), 1U);
    const double kitchenRevenue = kitchen.GetBaseRevenue(contexts()).Value();
    EXPECT_NEAR(kitchenRevenue - (*kitchen.workers()->Units.begin())->revenueBonus()->Value,
                1 * 1 * 2, 1e-9);
    std::set<int> seen;
    for (InventoryEntity* item : contexts().inventory().GetEntities()) {
        seen.insert(item->creationIndex());
    }
    int priced = 0;
    for (int frame = 0; frame < 60 * 30 && priced < 6; ++frame) {
        Frames(1);
        for (InventoryEntity* item : contexts().inventory().GetEntities()) {
            if (!seen.insert(item->creationIndex()).second || item->hasPlayer() ||
                !item->hasAsset() || !item->hasPrice()) {
                continue;
            }
            const std::string id = item->asset()->Value->Id();
            if (id == "item.stew" || id == "item.bread") {
                EXPECT_DOUBLE_EQ(item->price()->Amount.Value(),
                                 (id == "item.stew" ? 3 : 2) + kitchenRevenue);
                ++priced;
            }
        }
    }
    EXPECT_EQ(priced, 6) << "two takes of three dishes each";
}

// Guests come 4 to 8 s apart divided by 1.25 to the player's rank (3.2 s at the least at
// rank 1), and take as long at a placement as its action time times their own scale: the
// bar's 2 s and a table's 3 s, by 1 for a peasant, 1.2 for a merchant, 1.5 for a noble.
TEST_F(ShippedTavernNumbersTest, GuestsArriveAndActOnTheShippedTimes) {
    Start();
    const std::map<std::pair<std::string, std::string>, float> actionTimes = {
        {{"placement.bar", "unit.guest.peasant"}, 2.0F},
        {{"placement.bar", "unit.guest.noble"}, 3.0F},
        {{"placement.table", "unit.guest.peasant"}, 3.0F},
        {{"placement.table", "unit.guest.merchant"}, 3.6F},
    };
    ASSERT_EQ(player().rank()->Value, 1);
    // Guests by creation index (their entity objects are reused), with the frames each has
    // sat at its current placement.
    std::set<int> known;
    for (UnitEntity* unit : contexts().unit().GetEntities()) {
        known.insert(unit->creationIndex());
    }
    std::map<int, std::pair<const PlacementEntity*, int>> seated;
    std::vector<double> arrivals;
    int timed = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        const double now = host_->engine().time().time();
        for (UnitEntity* unit : contexts().unit().GetEntities()) {
            if (!unit->isGuest()) {
                continue;
            }
            if (known.insert(unit->creationIndex()).second) {
                arrivals.push_back(now);
            }
            if (!unit->hasPlacement() || !unit->hasGameObject()) {
                seated.erase(unit->creationIndex());
                continue;
            }
            auto& at = seated[unit->creationIndex()];
            at = {unit->placement()->Target,
                  at.first == unit->placement()->Target ? at.second + 1 : 1};
            // The seat is heard at the end of the frame after the graph took it.
            if (at.second < 2) {
                continue;
            }
            auto* board = unit->gameObject()->Target->GetComponent<graph::BlackboardComponent>();
            ASSERT_NE(board, nullptr);
            const auto pair = std::make_pair(unit->placement()->Target->asset()->Value->Id(),
                                             unit->asset()->Value->id());
            const auto expected = actionTimes.find(pair);
            ASSERT_NE(expected, actionTimes.end()) << pair.first << " " << pair.second;
            EXPECT_FLOAT_EQ(board->blackboard().GetFloat("ActionTime").value_or(-1),
                            expected->second);
            ++timed;
        }
    }
    EXPECT_GT(timed, 0);
    ASSERT_GE(arrivals.size(), 3U);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 4 / 1.25 - 1.0 / 30) << i;
    }
}

// A bar at level 12 (rank 2) rebuilt at guests rank 2 is saved and loaded with all its
// numbers (and the kitchen with its making rank): one seat at 75, revenue scale 5, so 5 x (3 x 10 x
// 2 + 3 x 2) = 330 a visit, and an hour away brings floor(60 x 0.25 x 1) = 15 visits. The load
// gives no reviews again for the bar's rank.
TEST_F(ShippedTavernNumbersTest, ARebuiltBarKeepsItsNumbersThroughALoadAndEarnsByThem) {
    Start();
    PlacementEntity& bar = *On("point.bar");
    SetBalance("item.gold", 100000);
    SetBalance("item.reviews", 25);
    for (int i = 0; i < 3; ++i) {
        Command().AddUpgradeGuestsCapacity(&bar);
        Frames(1);
    }
    Command().AddUpgradeGuestsRank(&bar);
    Frames(1);
    for (int level = 1; level < 12; ++level) {
        Command().AddUpgradePlacement(&bar, false);
        Frames(1);
    }
    ASSERT_EQ(bar.level()->Value, 12);
    ASSERT_EQ(bar.guestsRank()->Value, 2);
    EXPECT_DOUBLE_EQ(bar.GetBaseRevenue(contexts()).Value(), 330);
    // The bar's second worker slot and the kitchen's making rank 3 come back too.
    Command().AddUpgradeWorkersCapacity(&bar);
    Frames(1);
    PlacementEntity& kitchen = *On("point.kitchen");
    for (int i = 0; i < 2; ++i) {
        Command().AddUpgradeItemsMakingCapacity(&kitchen);
        Frames(1);
    }
    ASSERT_EQ(kitchen.itemMakingRank()->Value, 3);
    const double price = bar.price()->Amount.Value();
    const double held = bar.hasRevenue() ? bar.revenue()->Amount.Value() : 0;
    Frames(1);
    const double reviews = Balance("item.reviews");
    host_->Quit();
    host_.reset();

    clock_.Advance(std::chrono::hours(1));
    Start();
    PlacementEntity& loaded = *On("point.bar");
    EXPECT_EQ(loaded.level()->Value, 12);
    EXPECT_EQ(loaded.rank()->Value, 2);
    EXPECT_DOUBLE_EQ(loaded.price()->Amount.Value(), price);
    EXPECT_EQ(loaded.guestsRank()->Value, 2);
    EXPECT_EQ(loaded.guests()->Capacity, 1);
    EXPECT_DOUBLE_EQ(loaded.guestsCapacityPrice()->Price.Amount.Value(), 75);
    EXPECT_DOUBLE_EQ(loaded.guestsRankPrice()->Amount.Value(), 155);
    EXPECT_EQ(loaded.guestsRankPrice()->PlayerRank, 5);
    EXPECT_DOUBLE_EQ(loaded.revenueScale()->Value.Value(), 5);
    EXPECT_DOUBLE_EQ(loaded.GetBaseRevenue(contexts()).Value(), 330);
    EXPECT_DOUBLE_EQ(loaded.revenue()->Amount.Value(), held + 15 * 330);
    EXPECT_DOUBLE_EQ(Balance("item.reviews"), reviews);
    EXPECT_EQ(loaded.workers()->Capacity, 2);
    const PlacementEntity& kitchenLoaded = *On("point.kitchen");
    EXPECT_EQ(kitchenLoaded.itemMakingRank()->Value, 3);
    EXPECT_DOUBLE_EQ(kitchenLoaded.itemMakingRankPrice()->Amount.Value(), 600);
}

// Offline, a bar's visits are priced with the workers it was saved with: a barmaid at level
// 10 makes each of an hour's floor(60 x 0.25 x 3) = 45 visits worth 3 + 10 x 1.1 and her
// revenue bonus, which her abilities give back to her in the load's frame before the time
// away is priced.
TEST_F(ShippedTavernNumbersTest, OfflineVisitsArePricedWithTheSavedWorkers) {
    Start();
    PlacementEntity& bar = *On("point.bar");
    const InventoryScriptableEntity& barmaid = GiveBarmaid();
    InventoryEntity& card = *Held(barmaid);
    SetBalance("item.silver", 360);
    Command().AddUpgradeUnit(&card, true);
    Command().AddAttachWorker(-1, &barmaid, &bar);
    Frames(2);
    ASSERT_EQ(card.level()->Value, 10);
    ASSERT_EQ(bar.workers()->Units.size(), 1U);
    const double perVisit = bar.GetBaseRevenue(contexts()).Value();
    EXPECT_NEAR(perVisit, 3 + 10 * 1.1 + 0.2, 1e-6);
    if (bar.hasRevenue()) {
        bar.RemoveRevenue();
    }
    host_->Quit();
    host_.reset();

    clock_.Advance(std::chrono::hours(1));
    HostSettings settings;
    settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
    settings.data = data_ / "data";
    settings.clock = &clock_;
    host_ = std::make_unique<GameHost>(settings);
    // The barmaid may collect it soon after: the most the bar held is what the load paid.
    double most = 0;
    for (int frame = 0; frame < 15; ++frame) {
        Frames(1);
        if (const PlacementEntity* loaded = On("point.bar");
            loaded != nullptr && loaded->hasRevenue()) {
            most = std::max(most, loaded->revenue()->Amount.Value());
        }
    }
    EXPECT_DOUBLE_EQ(most, 45 * perVisit);
}

}  // namespace
}  // namespace tavern::app
