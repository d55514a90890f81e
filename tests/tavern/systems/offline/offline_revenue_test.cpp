/*
 * Checks what a tavern earns while its player is away. A test sets up placements and workers, then
 * Load puts the last leave time on the player, flags it as loaded and runs the system once against
 * a fixed clock. The time away becomes a whole number of visits for each profitable placement; the
 * visits bring revenue to the placement and coins to the owners of the workers who share them. The
 * sums of both are announced in one game event.
 */
#include <chrono>
#include <memory>
#include <string>

#include "gen/game_event.hpp"
#include "save/local_clock.hpp"
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"
#include "tavern/systems/offline/offline_revenue_types.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using Storage::Systems::CalcAFKRevenueValuesSystem;

// Time stands still unless a test changes the field, so an absence is exactly as long as the test
// says.
class FixedClock final : public Storage::ILocalClock {
public:
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point) const override {
        return std::chrono::minutes(0);
    }

    // About fifty years after the epoch, which makes the epoch itself usable as a very early leave
    // time.
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
};

// A quarter of a visit per minute and seat, at most two hours away. The hall earns 10 per
// visit at level 1.
class OfflineRevenueTest : public ServiceTest {
protected:
    OfflineRevenueTest() {
        // The system is itself an asset type, so it must be registered before its JSON is loaded.
        // The string version of Load comes from the base class and stays visible through the using
        // declaration below.
        Storage::Systems::RegisterOfflineRevenueTypes(engine->assetTypes());
        Load(R"({"type": "CalcAFKRevenueValuesSystem", "id": "system.afk",
                 "fields": {"_unitPerMin": 0.25, "_maxTimeInSeconds": 7200}})");
        // Works on a copy of the loaded asset, which is then given its contexts and clock.
        system_ = std::make_unique<CalcAFKRevenueValuesSystem>(
            Get<CalcAFKRevenueValuesSystem>("system.afk"));
        system_->Construct(contexts, currencies(), clock_);
        hall_ = &Build("placement.hall");
        // Four seats, the factor 4 in the sums below.
        hall_->ReplaceGuests({}, 4);
    }

    // The load: the local player comes back flagged Loaded with the time of its last save.
    void Load(std::chrono::system_clock::duration away) { LoadLeftAt(clock_.now - away); }
    // Takes a point in time, not a duration, for leave times too far back to be written as a
    // distance from now.
    void LoadLeftAt(std::chrono::system_clock::time_point left) {
        player().ReplaceLastLeave(left);
        player().isLoaded(true);
        Run(*system_);
    }
    using ServiceTest::Load;

    // Returns the first event that carries a revenue, or null when nothing was announced.
    const Storage::Components::AFKRevenueComponent* Announced() {
        for (GameEventEntity* event : contexts.gameEvent().GetEntities()) {
            if (event->hasAFKRevenue()) {
                return event->aFKRevenue();
            }
        }
        return nullptr;
    }
    // A placement that has not earned may lack the component; that reads as 0, so tests need not
    // tell the two apart.
    double Revenue(const PlacementEntity& placement) {
        return placement.hasRevenue() ? placement.revenue()->Amount.Value() : 0;
    }
    // Sets rank and level on the unit after it is made, so they do not depend on the card's own
    // values.
    UnitEntity& Worker(PlacementEntity& placement, const char* card, int rank, int level) {
        UnitEntity& unit = Character(Card(card));
        unit.ReplaceRank(rank);
        unit.ReplaceLevel(level);
        placement.AddWorker(&unit);
        return unit;
    }

    FixedClock clock_;
    std::unique_ptr<CalcAFKRevenueValuesSystem> system_;
    PlacementEntity* hall_ = nullptr;
};

// visits = floor(30 x 0.25 x 4) = 30, gain = 30 x 10.
TEST_F(OfflineRevenueTest, ThirtyMinutesAtFourSeatsEarnThirtyVisits) {
    // Revenue already waiting is added to, giving 5 + 300 = 305, while the announcement names just
    // the 300 earned offline.
    hall_->AddRevenue(CurrencyNumber(5));
    Load(minutes(30));
    EXPECT_EQ(Revenue(*hall_), 305);
    ASSERT_NE(Announced(), nullptr);
    EXPECT_EQ(Announced()->Primary.Value(), 300);
    EXPECT_EQ(Announced()->Secondary.Value(), 0);
    EXPECT_EQ(system_->MaxTimeInSeconds(), 7200);
}

// The popup announces what every placement earned: the hall's 30 visits of 10 and the stall's
// floor(30 x 0.25 x 1) = 7 visits of 5.
TEST_F(OfflineRevenueTest, TheAnnouncedRevenueIsWhatEveryPlacementEarned) {
    // 7.5 visits are cut to 7 for the stall, so it earns 35 and the total is 300 + 35 = 335.
    PlacementEntity& stall = Build("placement.kitchen", "point.second");
    stall.isProfitable(true);
    Load(minutes(30));
    EXPECT_EQ(Revenue(*hall_), 300);
    EXPECT_EQ(Revenue(stall), 35);
    ASSERT_NE(Announced(), nullptr);
    EXPECT_EQ(Announced()->Primary.Value(), 335);
}

TEST_F(OfflineRevenueTest, ALongerAbsenceCountsAsTheLongestThatCounts) {
    using std::chrono::sys_days;
    using std::chrono::year;
    // Each case is cut to 7200 seconds, or 120 minutes, which gives 120 visits and 1200 revenue.
    // The year 1700 lies about 320 years before the clock's time, more than a signed 64-bit count
    // of nanoseconds can span, so the difference must not be formed without care.
    const struct {
        const char* name;
        std::chrono::system_clock::time_point left;
    } cases[] = {
        {"thirty hours", clock_.now - std::chrono::hours(30)},
        {"the epoch", std::chrono::system_clock::time_point{}},
        // Further back than the clock's ticks span from now.
        {"the year 1700", sys_days(year(1700) / 1 / 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Revenue adds up from load to load, so it goes back to 0 before the next case.
        hall_->ReplaceRevenue(CurrencyNumber(0));
        LoadLeftAt(c.left);
        EXPECT_EQ(Revenue(*hall_), 10 * (120 * 0.25 * 4));
    }
}

TEST_F(OfflineRevenueTest, TooShortOrNegativeAbsencesAddNothing) {
    Worker(*hall_, "item.card.cook", 1, 3);
    // 59 seconds do not make up a whole visit at four seats, and -45 minutes stands for a leave
    // time later than now. The worker is there so that a wrongly paid reward would show.
    for (auto away : {std::chrono::system_clock::duration(seconds(59)),
                      std::chrono::system_clock::duration(minutes(-45))}) {
        Load(away);
        EXPECT_EQ(Revenue(*hall_), 0);
        EXPECT_EQ(Gained("item.coins"), 0);
        EXPECT_EQ(Announced(), nullptr);
    }
}

// 30 visits shared by one worker of rank 2, level 10, rarity level 1: 30 x 20.
TEST_F(OfflineRevenueTest, AWorkersRewardIsItsShareOfTheVisits) {
    UnitEntity& cook = Worker(*hall_, "item.card.cook", 2, 10);
    Load(minutes(30));
    EXPECT_EQ(cook.processWorkReward()->Value.Value(), 600);
    EXPECT_EQ(Gained("item.coins"), 600);
    EXPECT_EQ(Announced()->Secondary.Value(), 600);
}

// A worker earns rank x level x its rarity's level per visit; a unit without a rarity counts
// as of level 1.
TEST_F(OfflineRevenueTest, AWorkersRewardPerVisitIsRankTimesLevelTimesRarity) {
    Load(R"({"type": "RarityType", "id": "rarity.epic",
             "fields": {"_basicRarityType": 2, "_level": 3, "_levelsPerRank": 10}})");
    // Per visit the three workers earn 1 x 4 x 3 = 12, 2 x 4 x 1 = 8 and 3 x 2 x 1 = 6.
    const struct {
        const char* card;
        const char* rarity;  // nullptr: none
        int rank;
        int level;
        double reward;  // for 30 visits
    } cases[] = {
        {"item.card.cook", "rarity.epic", 1, 4, 30 * 12},
        {"item.card.maid", "rarity.rare", 2, 4, 30 * 8},
        {"item.card.page", nullptr, 3, 2, 30 * 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + (c.rarity ? c.rarity : "without rarity"));
        UnitEntity& worker = Worker(*hall_, c.card, c.rank, c.level);
        if (c.rarity != nullptr) {
            worker.ReplaceRarity(&Get<RarityType>(c.rarity));
        } else if (worker.hasRarity()) {
            worker.RemoveRarity();
        }
        // The player's coins add up over the cases, so each case compares the difference.
        const double before = Gained("item.coins");
        Load(minutes(30));
        EXPECT_EQ(worker.processWorkReward()->Value.Value(), c.reward);
        EXPECT_EQ(Gained("item.coins") - before, c.reward);
        // A worker left in place would share the visits of the next case and halve its reward.
        hall_->RemoveWorker(&worker);
    }
}

// 2 visits shared by four workers of rank 1, level 3: floor(0.5 x 3) = 1 each.
TEST_F(OfflineRevenueTest, ManyWorkersShareFewVisits) {
    hall_->ReplaceWorkers({}, 4);
    hall_->ReplaceGuests({}, 1);
    UnitEntity* workers[] = {&Worker(*hall_, "item.card.cook", 1, 3),
                             &Worker(*hall_, "item.card.maid", 1, 3),
                             &Worker(*hall_, "item.card.page", 1, 3)};
    PlayerEntity& friendPlayer = *contexts.player().CreateEntity();
    // The fourth worker comes from another player's card. It takes a full share of the visits, but
    // its coins go to its owner.
    UnitEntity& lent = Character(Card("item.card.page", 1, &friendPlayer));
    lent.ReplaceLevel(3);
    hall_->AddWorker(&lent);

    Load(minutes(8));  // floor(8 x 0.25 x 1) = 2 visits
    // The rounding comes after the multiplication: half a visit times 3 is 1.5, cut to 1. Cutting
    // the half visit first would leave nothing.
    for (UnitEntity* worker : workers) {
        EXPECT_EQ(worker->processWorkReward()->Value.Value(), 1);
    }
    EXPECT_EQ(Gained("item.coins"), 3);
    EXPECT_EQ(Gained("item.coins", &friendPlayer), 1);
    // The announced sum counts the lent worker too: 3 for the player's own workers plus 1 for the
    // friend's.
    EXPECT_EQ(Announced()->Secondary.Value(), 4);
}

// The reward waiting on the unit grows from 7 to 37, but the player gains just the 30 earned
// offline; the 7 is not paid out here.
TEST_F(OfflineRevenueTest, APendingRewardGrowsByTheOfflineOne) {
    UnitEntity& cook = Worker(*hall_, "item.card.cook", 1, 1);
    cook.AddProcessWorkReward(CurrencyNumber(7));
    Load(minutes(30));
    EXPECT_EQ(cook.processWorkReward()->Value.Value(), 37);
    EXPECT_EQ(Gained("item.coins"), 30);
}

TEST_F(OfflineRevenueTest, APlacementWithoutWorkersSharesWithTheServiceWorkers) {
    PlacementEntity& stall = Build("placement.kitchen", "point.second");
    stall.isProfitable(true);
    // The service workers step in when the placement has no workers component, so it has to be
    // removed.
    stall.RemoveWorkers();
    UnitEntity& page = Character(Card("item.card.page"));
    // Changes a copy of the set and hands it back through Replace, leaving the component's own set
    // alone.
    auto units = player().serviceWorkers()->Units;
    units.insert(&page);
    player().ReplaceServiceWorkers(std::move(units), 1);
    // Takes the hall out of the sums, so the page's reward comes from the stall's 2 visits alone.
    hall_->isProfitable(false);

    Load(minutes(8));  // the stall has no guests: floor(8 x 0.25 x 1) = 2 visits of 5
    EXPECT_EQ(Revenue(stall), 10);
    EXPECT_EQ(page.processWorkReward()->Value.Value(), 2);
}

// With nobody to share the visits, the placement earns its full 300 and the event is still sent,
// with a second amount of 0.
TEST_F(OfflineRevenueTest, WithoutWorkersAPlacementOnlyEarns) {
    hall_->RemoveWorkers();
    player().RemoveServiceWorkers();
    Load(minutes(30));
    EXPECT_EQ(Revenue(*hall_), 300);
    EXPECT_EQ(Announced()->Secondary.Value(), 0);
}

TEST_F(OfflineRevenueTest, ANewGameOrNoProfitablePlacementAnnouncesNothing) {
    player().isLoaded(true);  // a new game: no LastLeave
    Run(*system_);
    EXPECT_EQ(Announced(), nullptr);

    // This time there is a valid absence, but no placement that can earn, so no event is made at
    // all.
    hall_->isProfitable(false);
    Load(minutes(30));
    EXPECT_EQ(Revenue(*hall_), 0);
    EXPECT_EQ(Announced(), nullptr);
}

}  // namespace
}  // namespace tavern::testing
