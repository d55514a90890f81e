/*
 * Drives placement upgrades through whole frames of the tavern loop and checks the level, price,
 * balance and command result that come out. A test sets the bar and wallet, issues a command, runs
 * a frame and then looks at the entities. Commands are destroyed by the cleanup at the end of the
 * frame, so their success is read from inside it, through the late probe or a price listener. The
 * last tests check which inventory item is allowed to pay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "gen/placement/i_placement_price_listener.hpp"
#include "tests/tavern/systems/tavern_world_fixture.hpp"

namespace {

// A bar at level 1 for 100 gold on its point; the next level costs 100 more each time.
class UpgradePlacementTest : public tavern::testing::TavernWorldFixture {
protected:
    UpgradePlacementTest() {
        // StartTavern runs the first frame itself, which places the bar, so the lookup after it
        // finds the entity. Each test then starts with the bar at level 1 and 1000 gold in the
        // wallet.
        StartTavern({R"([
          {"type": "InitDefaultItemsSystem", "id": "system.default_items",
           "fields": {"_placements": [{"Entity": "placement.bar", "Point": "point.bar"}]}}
        ])"});
        bar = PlacementOn("point.bar");
    }

    // Only issues the command; nothing is bought until the next Frames call. The returned
    // reference is good until that frame's cleanup.
    CommandEntity& Upgrade(bool max) {
        CommandEntity& command = NewCommand();
        command.AddUpgradePlacement(bar, max);
        return command;
    }

    PlacementEntity* bar = nullptr;
};

// Records each announced amount in order, then runs the optional hook, which lets a test look at
// the world at the moment of the event.
class PriceListener : public IPlacementPriceListener {
public:
    void OnPrice(PlacementEntity* /*entity*/, const Core::Types::CurrencyNumber& amount,
                 const InventoryScriptableEntity* /*currency*/) override {
        prices.push_back(amount.Value());
        // Tests that only need the amounts leave the hook empty, and calling an empty
        // std::function would throw.
        if (onPrice) {
            onPrice();
        }
    }

    std::vector<double> prices;
    std::function<void()> onPrice;
};

TEST_F(UpgradePlacementTest, OneRequestFromCommandToCleanup) {
    PriceListener listener;
    bar->AddPlacementPriceListener(&listener);
    CommandEntity& command = Upgrade(false);
    bool succeededAtPriceEvent = false;
    // The enabled check comes first, so a command already destroyed by then counts as not
    // succeeded.
    listener.onPrice = [&] { succeededAtPriceEvent = command.isEnabled() && command.isSuccess(); };

    Frames(1);

    EXPECT_EQ(bar->level()->Value, 2);
    EXPECT_DOUBLE_EQ(bar->price()->Amount.Value(), 200);
    EXPECT_EQ(bar->price()->Currency, &Item("item.gold"));
    // The upgrade paid the old price of 100 out of 1000, not the new price of 200.
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 900);
    // The Late-layer event saw the command carried out, before the cleanup took it.
    EXPECT_THAT(listener.prices, ::testing::ElementsAre(200));
    EXPECT_TRUE(succeededAtPriceEvent);
    EXPECT_EQ(contexts.command().count(), 0U);
    // The revenue follows the level in the same frame.
    EXPECT_DOUBLE_EQ(bar->baseRevenue()->Value.Value(), 10);
}

// With 1500 gold the bar could afford five levels (100 + 200 + 300 + 400 + 500), but it stops at
// level 10 after paying 600, and the next price is 400. With 150 it pays 100, and the remaining 50
// does not cover the next 200.
TEST_F(UpgradePlacementTest, MaxBuysWhatTheBalanceCoversUpToTheRankCap) {
    struct Case {
        const char* name;
        double balance;
        int level;
        double paid;
        double price;
        int rank;
    };
    // From level 7 (cap 10) at 100: the levels cost 100, 200, 300, ...
    for (const Case& c : {Case{"five levels' worth", 1500, 10, 600, 400, 2},
                          Case{"the current price only", 150, 8, 100, 200, 1}}) {
        SCOPED_TRACE(c.name);
        // The cases share one bar, and the first leaves it at level 10 and rank 2, so level, rank
        // and price are all put back each time.
        bar->ReplaceLevel(7);
        bar->ReplaceRank(1);
        bar->ReplacePrice(Core::Types::CurrencyNumber(100), &Item("item.gold"));
        SetBalance("item.gold", c.balance);
        CommandEntity& command = Upgrade(true);
        bool succeeded = false;
        // The probe captures this round's locals by reference, so it is set anew before each
        // frame.
        lateProbe.action = [&] { succeeded = command.isSuccess(); };
        Frames(1);

        EXPECT_TRUE(succeeded);
        EXPECT_EQ(bar->level()->Value, c.level);
        EXPECT_DOUBLE_EQ(Balance("item.gold"), c.balance - c.paid);
        EXPECT_DOUBLE_EQ(bar->price()->Amount.Value(), c.price);
        // The rank follows the level in the same frame.
        EXPECT_EQ(bar->rank()->Value, c.rank);
    }
}

// Taking a finite price from an infinite balance leaves it infinite, so money never ends a max
// upgrade and the cap has to. An infinite price would pass a plain "balance covers price" test,
// and infinity minus infinity is NaN, so the upgrade must be refused.
TEST_F(UpgradePlacementTest, InfiniteBalanceEndsAtTheCapAndNeverPaysAnInfinitePrice) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        bool max;
        double price;
        bool success;
        int level;
    };
    for (const Case& c :
         {Case{"max up to the cap", true, 100, true, 10}, Case{"one level", false, 100, true, 8},
          Case{"infinite price, one level", false, infinity, false, 7},
          Case{"infinite price, max", true, infinity, false, 7}}) {
        SCOPED_TRACE(c.name);
        bar->ReplaceLevel(7);
        bar->ReplaceRank(1);
        bar->ReplacePrice(Core::Types::CurrencyNumber(c.price), &Item("item.gold"));
        SetBalance("item.gold", infinity);
        CommandEntity& command = Upgrade(c.max);
        // Starting from the opposite of the expected result makes the case fail if the probe never
        // runs.
        bool succeeded = !c.success;
        lateProbe.action = [&] { succeeded = command.isSuccess(); };
        Frames(1);

        EXPECT_EQ(succeeded, c.success);
        EXPECT_EQ(bar->level()->Value, c.level);
        // The exact comparison also rules out NaN, which equals nothing.
        EXPECT_EQ(Balance("item.gold"), infinity);
    }
}

TEST_F(UpgradePlacementTest, MaxAtTheCapChangesNothing) {
    // Level 10 is the cap of rank 1; the command runs before the rank follows the level.
    bar->ReplaceLevel(10);
    // The 1000 gold would cover the price of 100, so only the cap can be the reason for the
    // refusal.
    SetBalance("item.gold", 1000);
    CommandEntity& command = Upgrade(true);
    bool succeeded = true;
    lateProbe.action = [&] { succeeded = command.isSuccess(); };
    Frames(1);

    EXPECT_FALSE(succeeded);
    EXPECT_EQ(bar->level()->Value, 10);
    EXPECT_DOUBLE_EQ(bar->price()->Amount.Value(), 100);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 1000);
}

// The cap limits max upgrades only: here the bar goes from level 25 to 26 while its rank was left
// at 1. The balance equals the price exactly, which is enough and leaves 0.
TEST_F(UpgradePlacementTest, SingleStepIsTakenAtAnyLevel) {
    bar->ReplaceLevel(25);
    SetBalance("item.gold", 100);
    Upgrade(false);
    Frames(1);
    EXPECT_EQ(bar->level()->Value, 26);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 0);
}

// The first command pays 100 of the 150. The second has to see the remaining 50 and the raised
// price, not the values from the start of the frame, and is refused.
TEST_F(UpgradePlacementTest, TwoCommandsOfOneFrameNeverOverdraw) {
    SetBalance("item.gold", 150);
    CommandEntity& first = Upgrade(false);
    CommandEntity& second = Upgrade(false);
    std::vector<bool> succeeded;
    lateProbe.action = [&] { succeeded = {first.isSuccess(), second.isSuccess()}; };
    Frames(1);

    EXPECT_EQ(bar->level()->Value, 2);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 50);
    EXPECT_THAT(succeeded, ::testing::ElementsAre(true, false));
}

TEST_F(UpgradePlacementTest, RefusedCommandLeavesNoTrace) {
    // One less than the price of 100, the closest whole amount that must be refused.
    SetBalance("item.gold", 99);
    PriceListener listener;
    bar->AddPlacementPriceListener(&listener);
    CommandEntity& command = Upgrade(false);
    bool succeeded = true;
    lateProbe.action = [&] { succeeded = command.isSuccess(); };
    Frames(1);

    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(listener.prices.empty());
    EXPECT_EQ(bar->level()->Value, 1);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 99);
    // The cleanup removes refused commands as well as successful ones.
    EXPECT_EQ(contexts.command().count(), 0U);
}

TEST_F(UpgradePlacementTest, ACommandMadeAfterTheBasicPassIsNeverCarriedOut) {
    // Issued by a Late listener: the cleanup destroys it before its system runs.
    lateProbe.action = [&] { Upgrade(false); };
    Frames(1);
    // Without this reset the second frame would issue another command. That frame shows that the
    // late command was dropped, not merely postponed.
    lateProbe.action = nullptr;
    EXPECT_EQ(contexts.command().count(), 0U);
    Frames(1);
    EXPECT_EQ(bar->level()->Value, 1);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 1000);
}

// Each test starts the tavern itself, because a hook such as beforeNewGame must be set before
// StartTavern.
class WalletTest : public tavern::testing::TavernWorldFixture {};

TEST_F(WalletTest, APlayerPaysFromItsOwnStackedWalletOnly) {
    // Another player's gold, older than the local player's wallet.
    InventoryEntity* theirs = nullptr;
    // The hook runs when the assets are loaded but no frame has run yet, so Item works and the
    // other player's gold exists before the new game begins.
    beforeNewGame = [&] {
        PlayerEntity& other = *contexts.player().CreateEntity();
        theirs = &GiveAmount(other, Item("item.gold"), 1000);
    };
    StartTavern({R"([
      {"type": "InitDefaultItemsSystem", "id": "system.default_items",
       "fields": {"_placements": [{"Entity": "placement.bar", "Point": "point.bar"}]}}
    ])"});
    PlacementEntity& bar = *PlacementOn("point.bar");
    // With the wallet empty, the 500 gain is the only gold the local player could pay with.
    SetBalance("item.gold", 0);
    auto upgrade = [&] { NewCommand().AddUpgradePlacement(&bar, false); };

    // A gain still waiting to be stacked pays nothing yet.
    GiveAmount(player(), Item("item.gold"), 500);
    upgrade();
    Frames(1);
    EXPECT_EQ(bar.level()->Value, 1);

    // The gain was stacked during the previous frame, after the command had been refused. The
    // wallet now holds 500, and paying 100 leaves 400.
    upgrade();
    Frames(1);
    EXPECT_EQ(bar.level()->Value, 2);
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 400);
    EXPECT_DOUBLE_EQ(theirs->currency()->Value.Value(), 1000);
}

// The player's wallet is its primary item of the currency, wherever the owner's index lists
// it: a gain listed before it (not stacked yet) neither pays nor lets the command through.
TEST_F(WalletTest, ThePrimaryItemPaysNotTheFirstItemOfTheCurrency) {
    StartTavern({R"([
      {"type": "InitDefaultItemsSystem", "id": "system.default_items",
       "fields": {"_placements": [{"Entity": "placement.bar", "Point": "point.bar"}]}}
    ])"});
    PlacementEntity& bar = *PlacementOn("point.bar");
    const InventoryScriptableEntity& gold = Item("item.gold");
    struct Case {
        double wallet;
        int level;
        double walletAfter;
    };
    // An empty wallet buys nothing even though the gain holds 500, and ends at 500 once the gain
    // is stacked. A wallet of 150 pays 100, keeps 50 and ends at 550.
    for (const Case c : {Case{0, 1, 0}, Case{150, 2, 50}}) {
        SCOPED_TRACE(c.wallet);
        bar.ReplaceLevel(1);
        bar.ReplacePrice(Core::Types::CurrencyNumber(100), &gold);
        // Lets the reset level and price settle before the gain is created; a gain made earlier
        // could already be stacked by this frame.
        Frames(1);
        InventoryEntity& wallet = *Wallet("item.gold");
        wallet.ReplaceCurrency(Core::Types::CurrencyNumber(c.wallet));
        InventoryEntity& gain = GiveAmount(player(), gold, 500);
        // Owned anew, the wallet comes after the gain in the owner's items.
        wallet.RemovePlayer();
        wallet.AddPlayer(&player());
        // Confirms that the gain really is listed first. If the wallet were, the test would pass
        // without proving anything about the choice between them.
        ASSERT_EQ(*Core::Components::ContextExtensions::GetEntitiesWithAssetItem(
                       contexts.inventory(), player(), gold)
                       .begin(),
                  &gain);
        ASSERT_EQ(Wallet("item.gold"), &wallet);
        NewCommand().AddUpgradePlacement(&bar, false);
        lateProbe.action = [&] {
            // The gain may already be stacked and gone when the probe runs, so its amount is
            // checked only while it still exists.
            if (gain.isEnabled() && gain.hasCurrency()) {
                EXPECT_DOUBLE_EQ(gain.currency()->Value.Value(), 500) << "the gain paid";
            }
        };
        Frames(1);
        // The probe refers to the gain, so it is removed before the extra frame that lets the gain
        // finish stacking.
        lateProbe.action = nullptr;
        EXPECT_EQ(bar.level()->Value, c.level);
        Frames(1);
        EXPECT_DOUBLE_EQ(Balance("item.gold"), c.walletAfter + 500) << "the gain stacked";
    }
}

}  // namespace
