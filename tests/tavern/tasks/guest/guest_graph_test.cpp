// Guests running the tavern's graphs in the whole game loop: choosing where to sit, ordering,
// paying, rating, cancelling, clearing their order, leaving and walking out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "model/unit/mood_type.hpp"
#include "tests/tavern/tasks/game_world_fixture.hpp"
#include "tests/tavern/tasks/tavern_graphs_content.hpp"

namespace tavern::testing {
namespace {

using Core::Components::Unit::MoodType;
using Core::Types::CurrencyNumber;

class GuestGraphTest : public GameWorldFixture {
protected:
    // The flag has to be set before StartGame, which reads it once to bind the probe that
    // completes walks. Without the probe a guest would keep its movement request and not reach its
    // end point.
    GuestGraphTest() { standInArrival = true; }

    // Each test calls this first: the templates, the placement points and the local player that
    // the helpers below use exist only once the game has started.
    void Start() { StartGame({kTavernGraphs, kGraphTavernData, kPlainScene}); }

    // Energy and wallet go in through Spawn's hook, so the unit already has them when its asset
    // component is added. An absent wallet adds no component at all, which differs from a wallet
    // of 0.
    UnitEntity* Guest(float energy, std::optional<double> wallet = std::nullopt) {
        return Spawn("unit.guest", [&](UnitEntity& unit) {
            unit.AddEnergy(energy, {});
            if (wallet) {
                unit.AddWallet(CurrencyNumber(*wallet));
            }
        });
    }

    // A loose item of the template, ready to order.
    InventoryEntity* ReadyItem(const char* id) {
        // The item is built directly from its template, outside any placement's storage, so a test
        // decides exactly what is on offer.
        const auto& data = Asset<InventoryScriptableEntity>(id);
        InventoryEntity* item = contexts.inventory().CreateEntity();
        data.Setup(*item);
        item->AddAsset(&data);
        item->isReadyToOrder(true);
        return item;
    }

    // Serves the guest as the player does by tapping its mood view.
    void Serve(UnitEntity* guest) { NewCommand().AddGiveOrder(guest); }

    // StateOf gives an empty string while the unit has no scene object or graph owner, so a guest
    // spawned this frame is simply in no state yet.
    bool InState(UnitEntity* guest, const char* state) { return StateOf(*guest) == state; }
};

struct VisitCase {
    const char* name;
    std::vector<const char*> points;
    float energy;
    // How many placements the guest sits at; the profitable inn, when built, is the first.
    std::size_t visits;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
    // instead of its raw bytes.
    friend void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }
};

class GuestVisitsTest : public GuestGraphTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(GuestVisitsTest, EnergyAndVisitsDecideWhereAGuestSitsBeforeItWalksOut) {
    const VisitCase& c = GetParam();
    Start();
    std::vector<PlacementEntity*> built;
    for (const char* point : c.points) {
        built.push_back(Build(point));
    }
    // Null when the case did not build point.c; the check for the first visit is then skipped.
    PlacementEntity* inn =
        GetEntityWithOwnerPoint(contexts.placement(), &Asset<PlacementPoint>("point.c"));
    UnitEntity* guest = Guest(c.energy);

    std::vector<PlacementEntity*> visited;
    // The condition runs before every frame, so it doubles as a recorder of the guest's
    // placements. The default limit of 600 frames at 1/30 s gives the guest 20 seconds of game
    // time.
    ASSERT_TRUE(RunUntil([&] {
        // Frames spent at one placement add one entry. Coming back after sitting elsewhere would
        // add a second entry, which the pairwise check below catches.
        if (guest->hasPlacement() &&
            (visited.empty() || visited.back() != guest->placement()->Target)) {
            visited.push_back(guest->placement()->Target);
        }
        return !guest->isEnabled();
    })) << "the guest never left the tavern";

    // Fatal on purpose: front() below needs at least one visit whenever the inn was built.
    ASSERT_EQ(visited.size(), c.visits);
    if (inn != nullptr) {
        // The inn comes last in the build order of the cases that have it, so being visited first
        // is due to its profitability and not to its age.
        EXPECT_EQ(visited.front(), inn);
    }
    for (std::size_t i = 0; i < visited.size(); ++i) {
        for (std::size_t j = i + 1; j < visited.size(); ++j) {
            EXPECT_NE(visited[i], visited[j]) << "visited twice";
        }
    }
    // Its last walk was out of the tavern.
    const std::vector<glm::vec3> walks = ArrivalsOf(guest);
    ASSERT_FALSE(walks.empty());
    EXPECT_EQ(walks.back(), glm::vec3(0, 0, -9));
}

// A seat costs 1 energy and a guest sits while it has some left. From 2.5 it goes to 1.5, 0.5 and
// -0.5, so three visits; from 1.0 it goes to 0, so one. With only two points built, 2.5 still
// gives two visits, because the third search finds no placement that is new to the guest.
INSTANTIATE_TEST_SUITE_P(
    Visits, GuestVisitsTest,
    ::testing::Values(VisitCase{"ThreeSeatsOfEnergy", {"point.a", "point.b", "point.c"}, 2.5F, 3},
                      VisitCase{"OneSeatOfEnergy", {"point.a", "point.b", "point.c"}, 1.0F, 1},
                      VisitCase{"VisitedPlacementsNeverAgain", {"point.a", "point.b"}, 2.5F, 2},
                      VisitCase{"NowhereToSit", {}, 2.5F, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Base revenue 10 at level 1; the bar holds 5 before each guest pays.
TEST_F(GuestGraphTest, AServedGuestPaysTheBaseRevenueOrItsWalletTimesItAndClearsItsOrder) {
    // The payment is the base times the sum of wallet and price, or the base alone with neither.
    // The ale counts as 3: 5 + 10 x (0 + 3) = 35, 5 + 10 = 15, and 10 x (2 + 3) = 50 from no
    // revenue at all.
    struct Case {
        const char* name;
        std::optional<double> wallet;
        const char* item;
        std::optional<double> revenue;
        double expected;
    };
    // One game and one bar serve all the cases, so each case must end with its guest gone and its
    // item destroyed, or the next guest could order a leftover.
    Start();
    PlacementEntity* bar = Build("point.a");
    for (const Case& c :
         {Case{"price only", 0.0, "item.ale", 5.0, 35.0},
          Case{"neither wallet nor price", std::nullopt, "item.bread", 5.0, 15.0},
          Case{"wallet and price, no revenue yet", 2.0, "item.ale", std::nullopt, 50.0}}) {
        SCOPED_TRACE(c.name);
        if (c.revenue) {
            bar->ReplaceRevenue(CurrencyNumber(*c.revenue));
        } else if (bar->hasRevenue()) {
            // The last case needs the component to be absent, not zero, to show that paying
            // creates it.
            bar->RemoveRevenue();
        }
        InventoryEntity* item = ReadyItem(c.item);
        UnitEntity* guest = Guest(1.0F, c.wallet);
        ASSERT_TRUE(RunUntil([&] { return InState(guest, "Wait"); }));
        EXPECT_EQ(guest->order()->Item, item);
        EXPECT_FALSE(item->isReadyToOrder());
        EXPECT_EQ(guest->mood()->Value, MoodType::Wait);

        Serve(guest);
        // Payment and the change of mood are already done when the guest is seen eating, so both
        // can be checked at once.
        ASSERT_TRUE(RunUntil([&] { return InState(guest, "Eat"); }));
        EXPECT_DOUBLE_EQ(bar->revenue()->Amount.Value(), c.expected);
        EXPECT_EQ(guest->mood()->Value, MoodType::Pleased);

        ASSERT_TRUE(RunUntil([&] { return !guest->isEnabled(); }));
        EXPECT_FALSE(item->isEnabled()) << "the eaten item is destroyed";
        EXPECT_TRUE(bar->guests()->Units.empty());
    }
}

TEST_F(GuestGraphTest, AGuestRatesItsPlacementsRankTimesItsOwnGrade) {
    Start();
    PlacementEntity* bar = Build("point.a");
    bar->ReplaceRank(3);
    ReadyItem("item.ale");
    UnitEntity* guest = Guest(1.0F);
    ASSERT_TRUE(RunUntil([&] { return InState(guest, "Wait"); }));
    // Taken before serving, since the rating follows service. Comparing the difference keeps any
    // starting balance out of the result.
    const double before = Balance("item.reviews");
    Serve(guest);
    ASSERT_TRUE(RunUntil([&] { return InState(guest, "Leave"); }));
    // Rank 3 times a guest grade of 1.
    EXPECT_DOUBLE_EQ(Balance("item.reviews") - before, 3.0);
}

TEST_F(GuestGraphTest, AGuestNotServedInTimeCancelsAndItsItemCanBeOrderedAgain) {
    Start();
    Build("point.a");
    InventoryEntity* item = ReadyItem("item.ale");
    UnitEntity* guest = Guest(1.0F);
    ASSERT_TRUE(RunUntil([&] { return InState(guest, "Wait"); }));
    EXPECT_FALSE(item->isReadyToOrder());

    // Nobody serves the guest, so its patience must run out; 1200 frames allow 40 seconds instead
    // of the usual 20.
    ASSERT_TRUE(RunUntil([&] { return InState(guest, "Leave"); }, 1200));
    EXPECT_FALSE(guest->hasOrder());
    EXPECT_TRUE(item->isReadyToOrder());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(guest->mood()->Value, MoodType::Dissatisfied);

    // The next guest orders the same item.
    UnitEntity* next = Guest(1.0F);
    // Reaching Wait again shows that the cancelled item really went back on offer, beyond its flag
    // being set.
    ASSERT_TRUE(RunUntil([&] { return InState(next, "Wait"); }));
    EXPECT_EQ(next->order()->Item, item);
}

TEST_F(GuestGraphTest, WithNothingReadyTheSecondGuestOrdersAFreshEnsuredItem) {
    Start();
    Build("point.a");
    PlacementEntity* cellar = Build("point.e");  // keeps one ale in stock
    ASSERT_EQ(cellar->itemsStorage()->Items.size(), 1U);
    InventoryEntity* stocked = cellar->itemsStorage()->Items.front();
    UnitEntity* first = Guest(1.0F);
    UnitEntity* second = Guest(1.0F);
    // Both guests have to be waiting in the same frame, so that both orders can be read below.
    ASSERT_TRUE(RunUntil([&] { return InState(first, "Wait") && InState(second, "Wait"); }));

    std::vector<InventoryEntity*> orders = {first->order()->Item, second->order()->Item};
    // Either guest may be first to order, so the test accepts the stocked ale in either hand and
    // takes the other order as the fresh one.
    EXPECT_THAT(orders, ::testing::Contains(stocked));
    InventoryEntity* fresh = orders[0] == stocked ? orders[1] : orders[0];
    EXPECT_NE(fresh, stocked);
    EXPECT_EQ(fresh->asset()->Value, &Asset<InventoryScriptableEntity>("item.ale"));
    // The fresh ale belongs to no storage: it was made for the order and does not count as the
    // cellar's stock.
    EXPECT_FALSE(fresh->hasStorage());
    EXPECT_FALSE(fresh->isReadyToOrder());
}

TEST_F(GuestGraphTest, AnOrderedItemDestroyedBeforeServiceCountsAsAnOrderGone) {
    Start();
    Build("point.a");
    InventoryEntity* item = ReadyItem("item.ale");
    UnitEntity* guest = Guest(1.0F);
    ASSERT_TRUE(RunUntil([&] { return InState(guest, "Wait"); }));
    // The item goes away while the guest's order still refers to it. The two frames let the game
    // handle the destruction before the guest is served.
    item->isDestroyed(true);
    Frames(2);
    Serve(guest);
    ASSERT_TRUE(RunUntil([&] { return !guest->isEnabled(); }, 1200));
    // Only error lines containing "threw" fail the test; other logged errors are let through.
    for (const std::string& line : LogLines(engine::LogType::Error)) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("threw"))) << line;
    }
}

}  // namespace
}  // namespace tavern::testing
