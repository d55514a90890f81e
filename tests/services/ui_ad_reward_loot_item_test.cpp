#include "services/ads/ui_ad_reward_loot_item.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ads_fixture.hpp"
#include "fake_local_clock.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "frame/postprocess_queue.hpp"
#include "frame/time_text.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "platform/ui/graphic.hpp"
#include "progression/loot_item.hpp"
#include "save/iso_date_time.hpp"
#include "services/ads/ad_cooldown.hpp"
#include "services/analytics/appsflyer_event_logger.hpp"
#include "services/analytics/compose_event_logger.hpp"
#include "services/remote_config/stub_remote_config_loader.hpp"

namespace {

using std::chrono::hours;
using std::chrono::nanoseconds;
using std::chrono::seconds;
using Clock = std::chrono::system_clock;

// Loot that only counts its takes, and what the log held when it was taken.
class CountingLoot : public LootItem {
public:
    explicit CountingLoot(const tavern::testing::RecordingEventLogger& logger) : _logger(logger) {}

    int taken = 0;
    std::size_t reportsBefore = 0;

protected:
    void OnTakeLoot(Contexts&, PlayerEntity&, SeededRandom&, GameEventEntity&) const override {
        auto* self = const_cast<CountingLoot*>(this);
        ++self->taken;
        self->reportsBefore = _logger.events.size();
    }

private:
    const tavern::testing::RecordingEventLogger& _logger;
};

class UIAdRewardLootItemTest : public tavern::testing::AdsFixture {
protected:
    UIAdRewardLootItemTest() {
        player = contexts.player().CreateEntity();
        player->isLocal(true);
        player->AddAdsItemsTime({});
    }

    Ads::UIAdRewardLootItem& AddButton() {
        engine::GameObject& root = scene().CreateGameObject("FreeLoot");
        engine::GameObject& ready = scene().CreateGameObject("Ready");
        engine::GameObject& timer = scene().CreateGameObject("Timer");
        auto& text = timer.AddComponent<ui::Text>();
        auto& button = root.AddComponent<Ads::UIAdRewardLootItem>();
        button._item = &loot;
        button._defaultView = engine::WeakRef<engine::GameObject>(&ready);
        button._timerText = engine::WeakRef<ui::Text>(&text);
        button.Construct(contexts, manager, *engine, clock);
        readyView = &ready;
        timerText = &text;
        return button;
    }

    std::string Shown() const {
        return timerText->gameObject().activeSelf() ? timerText->text : "available";
    }

    tavern::testing::FakeLocalClock clock;
    CountingLoot loot{logger};
    PlayerEntity* player = nullptr;
    engine::GameObject* readyView = nullptr;
    ui::Text* timerText = nullptr;
};

TEST_F(UIAdRewardLootItemTest, AWatchedAdGrantsTheLootAfterItsReportThenTheButtonWaits) {
    Start();
    Ads::UIAdRewardLootItem& button = AddButton();
    Step();
    EXPECT_TRUE(button.IsAvailable());
    EXPECT_TRUE(readyView->activeSelf());

    const Clock::time_point rewardedAt = clock.now;
    button.OnClick();
    Step(4);
    EXPECT_EQ(loot.taken, 1);
    EXPECT_EQ(loot.reportsBefore, 1u);
    ASSERT_TRUE(player->adsItemsTime()->Map.contains(ProvideAdType::RewardItem));
    EXPECT_EQ(player->adsItemsTime()->Map.at(ProvideAdType::RewardItem), rewardedAt);

    clock.now += seconds(10);
    Step();
    EXPECT_FALSE(button.IsAvailable());
    EXPECT_FALSE(readyView->activeSelf());
    EXPECT_EQ(Shown(), "00:04:50");
    button.OnClick();
    Step(4);
    EXPECT_EQ(loot.taken, 1);

    // The save keeps the moment; a restart 90 s later counts on from it.
    const auto saved = Storage::IsoDateTime::Format(rewardedAt, std::chrono::minutes(60));
    player->ReplaceAdsItemsTime(
        {{ProvideAdType::RewardItem, Storage::IsoDateTime::Parse(saved, std::chrono::minutes(0))}});
    clock.now = rewardedAt + seconds(100);
    Step();
    EXPECT_EQ(Shown(), "00:03:20");
}

// The timer shows every second of the wait as it passes, whether it is read mid-second or at
// the change, and clears when the button is offered again.
TEST_F(UIAdRewardLootItemTest, TheTimerShowsEachSecondOfTheWaitThenClears) {
    using std::chrono::milliseconds;
    Start();
    Ads::UIAdRewardLootItem& button = AddButton();
    Step();
    button.OnClick();
    Step(4);
    const Clock::time_point rewardedAt = player->adsItemsTime()->Map.at(ProvideAdType::RewardItem);
    const struct {
        nanoseconds since;
        const char* shown;
    } cases[] = {
        {seconds(10), "00:04:50"},         {milliseconds(10500), "00:04:49"},
        {milliseconds(10900), "00:04:49"}, {milliseconds(11000) + nanoseconds(1), "00:04:48"},
        {milliseconds(10000), "00:04:50"}, {seconds(299), "00:00:01"},
        {seconds(300), "00:00:00"},        {seconds(300) + nanoseconds(1), "available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        clock.now = rewardedAt + c.since;
        Step();
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_TRUE(timerText->text.empty());
    // A text written over by something else is put right in the next frame.
    clock.now = rewardedAt + seconds(10);
    Step();
    timerText->SetText("x");
    Step();
    EXPECT_EQ(Shown(), "00:04:50");
}

// A clock set back after the reward waits one cooldown from the moment it is seen, however far
// back it went, and the save keeps that moment: never a wait until the clock reaches the reward
// again (a year, or further than the clock's ticks count).
TEST_F(UIAdRewardLootItemTest, AClockSetBackAfterTheRewardWaitsOneCooldownFromThen) {
    const Clock::time_point start = clock.now;
    const struct {
        const char* name;
        Clock::time_point setTo;
    } cases[] = {
        {"a minute", start - std::chrono::minutes(1)},
        {"a day", start - hours(24)},
        {"a year", start - hours(24 * 365)},
        {"to the earliest moment", Clock::time_point::min()},
    };
    Start();
    Ads::UIAdRewardLootItem& button = AddButton();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.now = start;
        player->ReplaceAdsItemsTime({});
        Step();
        ASSERT_TRUE(button.IsAvailable());
        button.OnClick();
        Step(4);
        ASSERT_FALSE(button.IsAvailable());

        clock.now = c.setTo;
        Step();
        EXPECT_EQ(Shown(), "00:05:00");
        EXPECT_EQ(player->adsItemsTime()->Map.at(ProvideAdType::RewardItem), clock.now);
        clock.now += seconds(300) + nanoseconds(1);
        Step();
        EXPECT_TRUE(button.IsAvailable());
    }
}

// A button whose object is switched off still follows the shared entry of its use: once
// another button's ad was watched it waits too, so no notice can show a second ad through it.
TEST_F(UIAdRewardLootItemTest, AHiddenButtonFollowsTheRewardOfAnotherButtonOfItsUse) {
    Start();
    Ads::UIAdRewardLootItem& hidden = AddButton();
    engine::GameObject* hiddenReady = readyView;
    ui::Text* hiddenTimer = timerText;
    Ads::UIAdRewardLootItem& shown = AddButton();
    Step();
    ASSERT_TRUE(hidden.IsAvailable());
    hidden.gameObject().SetActive(false);

    shown.OnClick();
    Step(4);
    ASSERT_EQ(loot.taken, 1);
    clock.now += seconds(10);
    Step();
    EXPECT_FALSE(hidden.IsAvailable());
    EXPECT_FALSE(hiddenReady->activeSelf());
    EXPECT_TRUE(hiddenTimer->gameObject().activeSelf());
    EXPECT_EQ(hiddenTimer->text, "00:04:50");

    hidden.gameObject().SendMessage("OnClick");
    Step(4);
    EXPECT_EQ(loot.taken, 1);
}

// The network's close frees the service before the reward reaches the main thread: a tap in
// that frame's input still finds the button offering its ad, and plays a second one.
TEST_F(UIAdRewardLootItemTest, ATapAsTheAdClosesPlaysAnotherAdThatTakesNothing) {
    Start();
    adNetwork.Script("unit-loot", {.show = sdk::ShowOutcome::Hold});
    Ads::UIAdRewardLootItem& button = AddButton();
    Step();
    button.OnClick();
    Step(2);
    adNetwork.Script("unit-loot", {});
    adNetwork.ResolveShow(*adNetwork.LatestRewardedAd("unit-loot"), sdk::ShowOutcome::Watched);
    // Reward and close reach the service; the main thread hears of them after the input.
    adCallbacks.Pump();
    button.OnClick();
    Frames(1, 0.1f);
    Step(4);
    int shows = 0;
    for (const std::string& call : Calls()) {
        shows += call == "Show unit-loot" ? 1 : 0;
    }
    ASSERT_EQ(shows, 2) << "the second tap played an ad";
    EXPECT_EQ(loot.taken, 1);
    EXPECT_FALSE(button.IsAvailable());
}

TEST_F(UIAdRewardLootItemTest, AFailedOrClosedAdGrantsNothingAndLeavesTheMapAlone) {
    Start();
    adNetwork.Script("unit-loot", {.show = sdk::ShowOutcome::Skipped});
    Ads::UIAdRewardLootItem& button = AddButton();
    Step();
    button.OnClick();
    Step(4);
    EXPECT_EQ(loot.taken, 0);
    EXPECT_TRUE(player->adsItemsTime()->Map.empty());
    EXPECT_TRUE(button.IsAvailable());
}

TEST_F(UIAdRewardLootItemTest, WithoutReportTimesTheButtonStaysAsAuthored) {
    player->RemoveAdsItemsTime();
    Start();
    Ads::UIAdRewardLootItem& button = AddButton();
    Step();
    EXPECT_FALSE(button.IsAvailable());
    EXPECT_FALSE(timerText->gameObject().activeSelf() && !timerText->text.empty());
}

// The wait left and the text the button shows, for a reward at T.
// A report that cannot be written (a folder where the attribution file goes) or a use that has
// no view name must not cost the player the reward they watched the ad for; and a logger that
// fails inside a post-process call leaves the frame's later calls to run.
struct ReportCase {
    const char* name;
    bool folderAtFile;
    bool viewNamed;
    const char* placement;
    std::size_t errors;
};

class UIAdRewardReportTest : public UIAdRewardLootItemTest,
                             public ::testing::WithParamInterface<ReportCase> {};

TEST_P(UIAdRewardReportTest, AReportThatFailsOrHasNoViewNameStillGrantsTheLoot) {
    const ReportCase& c = GetParam();
    const std::filesystem::path file = dataPath / "attribution";
    if (c.folderAtFile) {
        std::filesystem::create_directories(file);
    }
    if (!c.viewNamed) {
        manager._viewIdsItemsMap.erase("RewardItem");
    }
    sdk::AttributionSdk attribution(file);
    Analytics::AppsflyerEventLogger appsflyer(attribution);
    tavern::testing::RecordingEventLogger after;
    RemoteConfiguration::StubRemoteConfigLoader config;
    Analytics::ComposeEventLogger composite(config, *engine, {&appsflyer, &after});
    manager.Construct(composite, adNetwork, *engine);
    Step();
    Ads::UIAdRewardLootItem& button = AddButton();
    Step();
    button.OnClick();
    Step(4);
    EXPECT_EQ(loot.taken, 1);
    ASSERT_EQ(after.events.size(), 1u);
    EXPECT_EQ(after.events[0].name, "rv_finish");
    ASSERT_TRUE(after.events[0].parameters.has_value());
    EXPECT_EQ(std::get<std::string>(after.events[0].parameters->at(0).second), c.placement);
    EXPECT_EQ(LogLines(engine::LogType::Error).size(), c.errors);

    Contexts passContexts;
    tavern::testing::ScopedSharedContexts shared{passContexts};
    Common::PostprocessActionsSystem pass{passContexts};
    bool laterRan = false;
    Common::QueuePostprocessCallback([&composite] {
        composite.LogEvent("level", Analytics::EventParameters{{"level_number", 2}});
    });
    Common::QueuePostprocessCallback([&laterRan] { laterRan = true; });
    EXPECT_NO_THROW(pass.Execute());
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(after.events.size(), 2u);
    EXPECT_EQ(LogLines(engine::LogType::Error).size(), 2 * c.errors);
}

INSTANTIATE_TEST_SUITE_P(Reports, UIAdRewardReportTest,
                         ::testing::Values(ReportCase{"FolderAtTheFile", true, true, "free_loot",
                                                      1},
                                           ReportCase{"UseWithoutViewName", false, false, "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdCooldownTest, TheWaitLeftAndItsText) {
    const Clock::time_point t = Clock::time_point(hours(24 * 365 * 54));
    const Clock::time_point earliest = Clock::time_point::min();
    const Clock::time_point latest = Clock::time_point::max();
    struct Case {
        const char* name;
        seconds interval;
        std::optional<Clock::time_point> last;
        Clock::time_point now;
        const char* shown;  // nullptr: available
    };
    const std::vector<Case> cases{
        {"ten seconds in", seconds(300), t, t + seconds(10), "00:04:50"},
        {"at the end it still waits", seconds(300), t, t + seconds(300), "00:00:00"},
        {"one tick later it is available", seconds(300), t, t + seconds(300) + nanoseconds(1),
         nullptr},
        {"never rewarded", seconds(300), std::nullopt, t, nullptr},
        {"no cooldown", seconds::min(), t, t, nullptr},
        {"clock back an hour", seconds(300), t, t - hours(1), "01:05:00"},
        {"clock forward a day", seconds(300), t, t + hours(24), nullptr},
        {"a cooldown past a day", seconds(90000), t, t, "1:01:00:00"},
        {"rewarded at the earliest moment", seconds(300), earliest, latest, nullptr},
        {"rewarded at the latest moment", seconds(300), latest, earliest, ""},
        {"no cooldown at the extremes", seconds::min(), latest, earliest, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto remaining = Ads::AdCooldown::Remaining(c.interval, c.last, c.now);
        if (c.shown == nullptr) {
            EXPECT_FALSE(remaining.has_value());
            continue;
        }
        ASSERT_TRUE(remaining.has_value());
        if (*c.shown != '\0') {
            EXPECT_EQ(
                Core::Types::TimeText::Clock(std::chrono::duration<double>(*remaining).count()),
                c.shown);
        } else {
            EXPECT_EQ(*remaining, nanoseconds::max());
        }
    }
}

}  // namespace
