// The tavern screens as the shipped game carries them, driven by taps in the real frame loop
// and read through the inspection API.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/placement_autoplay.hpp"
#include "combat/active_ability.hpp"
#include "frame/notify_signal.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tests/app/follow_tutorial.hpp"
#include "ui/placement/ui_selected_placement.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// These tests play the tavern screens through a real GameHost. The fixture starts a new host for
// each test on its own data folder, plays the tutorial to its end and then hands the frame loop to
// the test. A test changes the game by a tap, a click, a component or a command, steps some frames
// so the game and its panel react, then compares the panel's texts with the entities behind them.
// The helpers look objects up by path or asset name through the shared host_ and driver_, so what
// they return reflects the moment of the call.
constexpr float kFrame = 1.0f / 30;
// Ends in a slash, so a child path can be appended directly. Text and Shown add it themselves;
// Click and Find on the driver take the full path, and there it is wrapped in std::string because
// two C strings cannot be joined with +.
constexpr const char* kPanel = "Canvas/Strategy/Tavern/Placement/Panel/";

class PlacementPanelTest : public ::testing::Test {
protected:
    // The process id and the test's name make the folder unique, so tests run side by side in
    // several processes do not share a save.
    PlacementPanelTest()
        : data_(fs::path(::testing::TempDir()) /
                (std::string("placement_panel_") + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Cleared before the host exists: process ids come round again, and files left under the
        // same name would otherwise be there when the host starts.
        fs::remove_all(data_);
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = data_ / "data";
        host_ = std::make_unique<GameHost>(settings);
        driver_ = std::make_unique<ui::UiDriver>(host_->engine());
        // The host must be built by now, since the callback steps it one frame at a time through
        // Frames.
        FollowTutorialToItsEnd(*host_, [this] { Frames(1); });
        // Ten frames at 1/30 s let a third of a second of game time pass between the tutorial's
        // end and the test body.
        Frames(10);
    }
    // The driver was built on the host's engine, so it goes first; the host goes before its
    // folder, so nothing is deleted under a running game. The error_code overload keeps a failed
    // delete from throwing out of a destructor, which would end the whole test program.
    ~PlacementPanelTest() override {
        driver_.reset();
        host_.reset();
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    // Passes game time, not real time: each step hands the host a fixed 1/30 s, so Frames(15) is
    // half a second of play however long it takes to run.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host_->Frame(kFrame);
        }
    }

    // Finds the first placement whose asset has this name. Entities without an asset are passed
    // over before their asset is read. The result is null when none matches, so tests assert on it
    // before use.
    PlacementEntity* Placement(const std::string& id) {
        for (PlacementEntity* placement : host_->contexts().placement().GetEntities()) {
            if (placement->hasAsset() && placement->asset()->Value->name() == id) {
                return placement;
            }
        }
        return nullptr;
    }

    // A missing object fails the test here but still returns a marker text, so the caller's
    // comparison fails readably too and no null is followed. EXPECT is used because ASSERT cannot
    // return from a function that yields a value.
    std::string Text(const std::string& path) {
        engine::GameObject* object = driver_->Find(kPanel + path);
        EXPECT_NE(object, nullptr) << path;
        const auto* text = object != nullptr ? object->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<no text>";
    }

    // An absent object counts as not shown and raises no failure, unlike in Text, so this also
    // suits checks that something is gone.
    bool Shown(const std::string& path) {
        engine::GameObject* object = driver_->Find(kPanel + path);
        return object != nullptr && object->activeInHierarchy();
    }

    // Taps the placement's object in the world, not a panel button, then gives the game ten frames
    // to respond. A failed ASSERT leaves only this helper and not the calling test, so tests check
    // the selection or the panel's target for themselves.
    void TapWorld(PlacementEntity& placement) {
        ASSERT_TRUE(placement.hasGameObject());
        ASSERT_TRUE(driver_->Tap(*placement.gameObject()->Target));
        Frames(10);
    }

    // Counts Info lines equal to the whole text; a line that merely contains it does not count.
    std::size_t Logged(const std::string& line) {
        std::size_t count = 0;
        for (const std::string& text : host_->engine().log().Lines(engine::LogType::Info)) {
            count += text == line ? 1 : 0;
        }
        return count;
    }

    // Finds the first item that has a currency, an asset of this name and an owning player. It
    // searches again on each call, so after a wallet is destroyed and rebuilt it can return a
    // different entity, or null in between.
    InventoryEntity* Wallet(const std::string& currency) {
        for (InventoryEntity* item : host_->contexts().inventory().GetEntities()) {
            if (item->hasCurrency() && item->hasAsset() && item->hasPlayer() &&
                item->asset()->Value->name() == currency) {
                return item;
            }
        }
        return nullptr;
    }

    // Follows both lookups without a check, so the placement screen must exist in the scene. It
    // need not be open: one test calls this after the selection is gone.
    UI::UISelectedPlacement& Panel() {
        return *driver_->Find("Canvas/Strategy/Tavern/Placement")
                    ->GetComponent<UI::UISelectedPlacement>();
    }

    fs::path data_;
    std::unique_ptr<GameHost> host_;
    // Declared after host_ so that it is destroyed first even when the constructor throws halfway
    // and the destructor body never runs.
    std::unique_ptr<ui::UiDriver> driver_;
};

TEST_F(PlacementPanelTest, TappingTheBarOpensItsPanelAndItsUpgradeButtonUpgradesOnATapOrAHold) {
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    TapWorld(*bar);
    EXPECT_TRUE(bar->isSelected());
    EXPECT_GE(Logged("EnableSelection"), 1u);
    ASSERT_TRUE(Shown("Name")) << driver_->Describe();
    EXPECT_EQ(Text("Name"), "Bar");
    // The expected texts come from the bar's own components, so the test holds whatever level the
    // tutorial left the bar at; only the name and the capacity of 3 are fixed.
    EXPECT_EQ(Text("Level"), std::to_string(bar->level()->Value));
    EXPECT_EQ(Text("Rank"), std::to_string(bar->rank()->Value));
    EXPECT_EQ(Text("Upgrade/Price/Text"), bar->price()->Amount.ToShortString());
    EXPECT_EQ(Text("Guests/Counter"), std::to_string(bar->guests()->Units.size()) + "/" +
                                          std::to_string(bar->guests()->Capacity));
    EXPECT_EQ(bar->guests()->Capacity, 3);

    // Enough gold for what follows.
    PlayerEntity* player = host_->contexts().player().localEntity();
    for (InventoryEntity* item : host_->contexts().inventory().GetEntities()) {
        if (item->hasCurrency() && item->hasAsset() &&
            item->asset()->Value->name() == "item.gold") {
            item->ReplaceCurrency(Core::Types::CurrencyNumber(1e9));
        }
    }
    ASSERT_NE(player, nullptr);
    Frames(2);

    // Kept as a plain number, because the component it is read from is about to change.
    const int level = bar->level()->Value;
    const ui::TapResult tap = driver_->Click(std::string(kPanel) + "Upgrade");
    ASSERT_TRUE(tap.ok()) << tap.message;
    Frames(1);
    EXPECT_EQ(bar->level()->Value, level + 1);
    EXPECT_EQ(Text("Level"), std::to_string(level + 1));
    EXPECT_EQ(Text("Upgrade/Price/Text"), bar->price()->Amount.ToShortString());

    // A hold of 1.55 s: five repeats after the first second, and the click at the release.
    engine::GameObject* upgrade = driver_->Find(std::string(kPanel) + "Upgrade");
    const glm::vec2 centre = upgrade->GetComponent<ui::RectTransform>()->screenRect().center();
    int upgrades = 0;
    const int before = bar->level()->Value;
    // Counts upgrade commands apart from levels: a command that was sent but refused would show up
    // as six commands and fewer than six levels.
    auto& commands = host_->contexts().command().GetGroup(CommandMatcher::UpgradePlacement());
    auto counted = commands.OnEntityAdded.Subscribe(
        [&](ecs::Group<CommandEntity>&, CommandEntity*, int, ecs::IComponent*) { ++upgrades; });
    driver_->Press(centre);
    Frames(1);
    // 93 steps of 1/60 s make exactly 1.55 s, which steps of 1/30 s cannot, as that would take
    // 46.5 of them. The frame before the loop comes on top of this.
    for (int i = 0; i < 93; ++i) {
        host_->Frame(1.0f / 60);
    }
    driver_->Release(centre);
    Frames(3);
    // The handler writes to a local by reference, so it is detached once counting is over.
    counted.Unsubscribe();
    // Five repeats during the hold plus the click at the release make six, and the next check
    // wants a level for each.
    EXPECT_EQ(upgrades, 6);
    EXPECT_EQ(bar->level()->Value, before + 6);
}

TEST_F(PlacementPanelTest, AutoplayTapsThePlacementPanelToLevelSeatAndHire) {
    PlacementAutoplay autoplay(host_->contexts(), host_->engine());
    // The purse a new game starts with, which the tutorial's table took most of.
    Wallet("item.gold")->ReplaceCurrency(Core::Types::CurrencyNumber(150));
    // A card nobody works with: the autoplay fits it into a free slot through the unit chooser.
    PlayerEntity& player = *host_->contexts().player().localEntity();
    // The loop does not stop at a match, so the last idle card is kept. It stays null when each
    // card already works, and the check at the end is then skipped.
    InventoryEntity* idle = nullptr;
    for (InventoryEntity* card : host_->contexts().inventory().GetEntities()) {
        if (card->hasUnit() && card->isPrimaryItem() && card->hasTargetUnit() &&
            !IsWorking(*card, player)) {
            idle = card;
        }
    }
    // Sums over all placements, because the test does not fix which one the autoplay chooses to
    // level. Placements without a level add 0.
    auto levels = [&] {
        int sum = 0;
        for (PlacementEntity* placement : host_->contexts().placement().GetEntities()) {
            sum += placement->hasLevel() ? placement->level()->Value : 0;
        }
        return sum;
    };
    auto seats = [&] {
        int sum = 0;
        for (PlacementEntity* placement : host_->contexts().placement().GetEntities()) {
            sum += placement->hasGuests() ? placement->guests()->Capacity : 0;
        }
        return sum;
    };
    const int levelsBefore = levels();
    const int seatsBefore = seats();
    long taps = 0;
    auto& commands = host_->contexts().command().GetGroup(CommandMatcher::Player());
    long made = 0;
    auto counted = commands.OnEntityAdded.Subscribe(
        [&](ecs::Group<CommandEntity>&, CommandEntity*, int, ecs::IComponent*) { ++made; });
    // 30 frames a second for 120 seconds: 3600 steps, two minutes of game time.
    for (int frame = 0; frame < 30 * 120; ++frame) {
        host_->Frame(kFrame);
        // Step runs after the frame and gets the clock as that frame left it. What it returns is
        // added up as the number of taps made.
        taps += autoplay.Step(host_->engine().time().time());
    }
    counted.Unsubscribe();
    EXPECT_GT(taps, 10);
    // Equality works both ways: 12 taps with 13 commands means one was made without a button, and
    // 12 with 11 means a tap had no effect.
    EXPECT_EQ(made, taps) << "every command came from a tapped button";
    EXPECT_GT(levels(), levelsBefore);
    EXPECT_GT(seats(), seatsBefore);
    if (idle != nullptr) {
        EXPECT_TRUE(IsWorking(*idle, player)) << "the idle card was not put to work";
    }
    EXPECT_EQ(host_->engine().log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(host_->engine().log().Count(engine::LogType::Exception), 0u);
}

TEST_F(PlacementPanelTest, BuyMaxWithoutAWalletReadsZeroAndAWalletMadeLaterIsFollowed) {
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    TapWorld(*bar);
    ASSERT_TRUE(driver_->Click(std::string(kPanel) + "Max").ok());
    Frames(2);
    ASSERT_TRUE(Panel().MaxState());
    // The price of one level, read from the bar itself and not from the panel, whose text depends
    // on buy-max.
    const std::string single = bar->price()->Amount.ToShortString();

    InventoryEntity* gold = Wallet("item.gold");
    ASSERT_NE(gold, nullptr);
    // Asset and owner are read before the wallet is destroyed, since its components must not be
    // used afterwards; the rebuilt wallet gets the same two.
    const InventoryScriptableEntity* asset = gold->asset()->Value;
    PlayerEntity* owner = gold->player()->Entity;
    gold->Destroy();
    Frames(2);
    EXPECT_EQ(Text("Upgrade/Price/Text"), "0");

    // A wallet made after the panel opened (a load rebuilds them) is the one it follows.
    InventoryEntity* rebuilt = host_->contexts().inventory().CreateEntity();
    rebuilt->AddAsset(asset);
    rebuilt->AddPlayer(owner);
    rebuilt->isPrimaryItem(true);
    rebuilt->AddCurrency(Core::Types::CurrencyNumber(0));
    Frames(2);
    // Compares the entities themselves: a panel still holding the destroyed wallet, or none, fails
    // here even if its price text happened to fit.
    EXPECT_EQ(Panel().CurrencyItem(), rebuilt);
    EXPECT_EQ(Text("Upgrade/Price/Text"), single) << "nothing affordable: the single price";
    rebuilt->ReplaceCurrency(Core::Types::CurrencyNumber(1e6));
    Frames(2);
    EXPECT_NE(Text("Upgrade/Price/Text"), single) << "the balance buys several levels";
}

// With buy-max on, the balance sets how many levels the upgrade buys: its price and the revenue
// preview both follow each change of the balance, as a fresh toggle of buy-max shows them.
TEST_F(PlacementPanelTest, BuyMaxPriceAndRevenuePreviewFollowTheBalance) {
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    InventoryEntity* gold = Wallet("item.gold");
    ASSERT_NE(gold, nullptr);
    // Opening the panel with an empty wallet makes the first case a real change, from affording
    // nothing to affording many levels.
    gold->ReplaceCurrency(Core::Types::CurrencyNumber(0));
    TapWorld(*bar);
    ASSERT_TRUE(driver_->Click(std::string(kPanel) + "Max").ok());
    Frames(2);
    ASSERT_TRUE(Panel().MaxState());
    const double one = bar->price()->Amount.Value();
    struct Case {
        const char* what;
        double balance;
    };
    // The order matters, as each case starts from the balance of the one before. With a price of
    // 100, the balance falls to 100, which buys exactly one level, then to 99.9, which buys none,
    // and then rises again.
    const Case cases[] = {
        {"many levels", 1e6},
        {"just one", one},
        {"just below one", one * 0.999},
        {"many again", 1e6},
    };
    for (const Case& c : cases) {
        gold->ReplaceCurrency(Core::Types::CurrencyNumber(c.balance));
        Frames(2);
        // Both texts are taken before buy-max is touched. The two clicks below switch it off and
        // on again, and what the panel then shows is the reference for them.
        const std::string price = Text("Upgrade/Price/Text");
        const std::string preview = Text("BaseRevenueNext/Text");
        ASSERT_TRUE(driver_->Click(std::string(kPanel) + "Max").ok());
        Frames(2);
        ASSERT_TRUE(driver_->Click(std::string(kPanel) + "Max").ok());
        Frames(2);
        // Makes sure the two clicks ended with buy-max on; otherwise the texts compared would
        // belong to different modes.
        ASSERT_TRUE(Panel().MaxState());
        EXPECT_EQ(price, Text("Upgrade/Price/Text")) << c.what;
        EXPECT_EQ(preview, Text("BaseRevenueNext/Text")) << c.what;
    }
}

// The player's service workers earn at every servable placement: the bar's panel shows its
// revenue again when one comes or goes while it is open.
TEST_F(PlacementPanelTest, TheBarsRevenueFollowsTheServiceWorkersWhileItsPanelIsOpen) {
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isServable());
    PlayerEntity& player = *host_->contexts().player().localEntity();
    ASSERT_TRUE(player.hasServiceWorkers());
    TapWorld(*bar);
    ASSERT_EQ(Panel().Target(), bar);
    // The character cards a new game hands out, as a run gives them.
    host_->startingCards().Give(host_->contexts(), player);
    Frames(10);
    ASSERT_FALSE(host_->startingCards().cards().empty());
    const InventoryScriptableEntity* card = host_->startingCards().cards().front();
    // The panel must have stayed open on the bar while the cards were given, or the revenue would
    // not be tested on an open panel.
    ASSERT_EQ(Panel().Target(), bar);
    struct Case {
        const char* what;
        bool attach;
    };
    // The second case undoes the first. Starting from 0 workers, attaching makes 1; the detach
    // then sees a count of 1 and removes index 0, the last one.
    for (const Case& c : {Case{"a service worker comes", true}, Case{"it goes", false}}) {
        SCOPED_TRACE(c.what);
        const std::size_t before = player.serviceWorkers()->Units.size();
        CommandEntity* command = host_->contexts().command().CreateEntity();
        command->AddPlayer(&player);
        if (c.attach) {
            command->AddAttachServiceWorker(-1, card);
        } else {
            command->AddDetachServiceWorker(static_cast<int>(before) - 1);
        }
        Frames(2);
        // Without this check, an ignored command would leave the revenue as it was and the
        // comparison below would pass for nothing.
        ASSERT_NE(player.serviceWorkers()->Units.size(), before);
        EXPECT_EQ(Text("BaseRevenue/Text"), bar->GetBaseRevenue(host_->contexts()).ToShortString());
    }
}

TEST_F(PlacementPanelTest, TheGuestRankNoticeOffersOpenAndAClosingClose) {
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->hasGuestsRankPrice());
    TapWorld(*bar);
    // Empties the wallets of all currencies, so the guest rank cannot be paid for whichever
    // currency its price is in.
    for (InventoryEntity* item : host_->contexts().inventory().GetEntities()) {
        if (item->hasCurrency()) {
            item->ReplaceCurrency(Core::Types::CurrencyNumber(0));
        }
    }
    int notices = 0;
    bool cancellable = false;
    auto seen =
        host_->container().Resolve<rx::MessageBroker>().Receive<Core::Signals::NotifySignal>(
            [&](const Core::Signals::NotifySignal& signal) {
                ++notices;
                // Notes only whether the signal carries a cancel callback; the button itself is
                // tried further down.
                cancellable = static_cast<bool>(signal.CancelCallback);
            });
    const long before = host_->contexts().command().GetEntities().size();
    Panel().ClickRebuilGuests();
    // Compared before another frame runs, so a command made by the click could not have been
    // consumed yet and missed.
    EXPECT_EQ(static_cast<long>(host_->contexts().command().GetEntities().size()), before);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(cancellable);
    Frames(10);
    engine::GameObject* cancel = driver_->Find("Canvas/Strategy/Notice/Cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->activeInHierarchy());
    EXPECT_EQ(driver_->Find("Canvas/Strategy/Notice/Cancel/Label")->GetComponent<ui::Text>()->text,
              "Close");
    EXPECT_EQ(driver_->Find("Canvas/Strategy/Notice/Success/Label")->GetComponent<ui::Text>()->text,
              "Open");
    ASSERT_TRUE(driver_->Click("Canvas/Strategy/Notice/Cancel").ok());
    Frames(15);
    EXPECT_FALSE(driver_->Find("Canvas/Strategy/Notice")->activeSelf());
}

TEST_F(PlacementPanelTest, ADestroyedShownPlacementTakesTheSelectionAndThePanelWithIt) {
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    TapWorld(*bar);
    ASSERT_EQ(Panel().Target(), bar);
    // Sets the flag and leaves the removal to the game's own frames. The bar pointer is not used
    // after them.
    bar->isDestroyed(true);
    Frames(5);
    EXPECT_EQ(Panel().Target(), nullptr);
    EXPECT_FALSE(host_->contexts().uI().hasSelection());
    const std::size_t before = host_->contexts().command().GetEntities().size();
    // A click that arrives when nothing is selected must make no command; the count is compared at
    // once, with no frame in between.
    Panel().ClickUpgrade();
    EXPECT_EQ(host_->contexts().command().GetEntities().size(), before);
    Frames(10);
    EXPECT_FALSE(Shown("Name"));
}

TEST_F(PlacementPanelTest, EveryKeyTheTavernScreensAskForHasAText) {
    const auto& texts = host_->container().Resolve<l10n::LocalisationTable>();
    std::vector<std::string> keys = {"label.warning", "text.more_gems", "label.open",
                                     "label.close"};
    for (const auto* placement : host_->engine().assets().FindAll<PlacementScriptableEntity>()) {
        // The key is the asset's name with a suffix: placement.bar asks for placement.bar.name.
        // Abilities and objectives below supply their keys themselves.
        keys.push_back(placement->name() + ".name");
    }
    // The dungeon, battle and objectives screens: the leave notice, the action bar's abilities
    // and the objectives' names and task texts.
    keys.insert(keys.end(), {"text.leave_dungeon", "label.leave", "label.cancel"});
    for (const auto* ability : host_->engine().assets().FindAll<ActiveAbility>()) {
        keys.push_back(ability->ViewNameId());
    }
    for (const auto* objective : host_->engine().assets().FindAll<ObjectiveScriptableEntity>()) {
        keys.push_back(objective->ViewNameId());
        keys.push_back(objective->ViewDescriptionId());
    }
    for (const std::string& key : keys) {
        // EXPECT lets the loop go on, so one run names all the keys without a text. It checks that
        // an entry exists, not what it says.
        EXPECT_TRUE(texts.GetText(key).has_value()) << key;
    }
}

}  // namespace
}  // namespace tavern::app
