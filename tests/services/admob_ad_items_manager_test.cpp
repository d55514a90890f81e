/*
 * Drives the network-backed ads service over a scripted ad network and compares three records:
 * `seen` for the events of the items, Calls() for what reached the network, and logger.events for
 * the analytics reports. A test scripts an ad unit, creates and watches an item, calls Show() and
 * then steps; each step delivers network answers first and runs a frame of 0.1 s after. A script
 * has to be in place before the load or show it is meant to steer. Tests that show ads through the
 * fixture's own manager change its settings first and then call Start(), while the validation
 * tests only call Validate().
 */
#include "services/ads/admob_ad_items_manager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads_fixture.hpp"
#include "platform/sdk/rewarded_ad.hpp"
#include "services/ads/interstitial_ad_item.hpp"

namespace {

using Strings = std::vector<std::string>;

class AdmobAdItemsManagerTest : public tavern::testing::AdsFixture {};

// One rewarded ad from tap to close, by how the network answers.
TEST_F(AdmobAdItemsManagerTest, ARewardedShowEndsAsTheNetworkAnswers) {
    // `events` is the exact order expected in `seen`, and `reports` is how many analytics events
    // the show leaves behind.
    struct Case {
        const char* name;
        sdk::AdScript script;
        Strings events;
        std::size_t reports;
    };
    // An empty script fills and is watched to the end, so every other row changes one field only.
    // Closing early gives a close without a reward; both failures give a fail without a close.
    const std::vector<Case> cases{
        {"watched", {}, {"a reward", "a close", "a any"}, 1},
        {"failed to load", {.load = sdk::LoadOutcome::Fail}, {"a fail", "a any"}, 0},
        {"failed to show", {.show = sdk::ShowOutcome::FailToShow}, {"a fail", "a any"}, 0},
        {"closed early", {.show = sdk::ShowOutcome::Skipped}, {"a close", "a any"}, 0},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records belong to the fixture and outlive a case. An emptied logger also matters to
        // Watch(), which notes "reward unreported" when no analytics event has arrived by the time
        // of the reward.
        seen.clear();
        logger.events.clear();
        // A service and an ad unit of its own per case: nothing carries over.
        const std::string unit = "unit-case-" + std::to_string(++number);
        // Copies the fixture's manager with its settings, so only the ad unit has to be replaced.
        // The "free_loot" placement expected below comes from the copied view names.
        Ads::AdmobAdItemsManager service(manager);
        service._itemsMap["RewardItem"] = unit;
        service.Construct(logger, adNetwork, *engine);
        adNetwork.Script(unit, c.script);
        auto item = service.CreateRewardedAdItem(ProvideAdType::RewardItem, true);
        Watch(*item, "a");
        item->Show();
        // Unlike Start(), this test runs no step between Construct() and Show(), so these four
        // carry everything from the start of the service to the closing events.
        Step(4);
        EXPECT_EQ(seen, c.events);
        EXPECT_FALSE(offMainThread);
        // A wrong count ends the whole test, not just this case, because the lines below index
        // events[0].
        ASSERT_EQ(logger.events.size(), c.reports);
        if (c.reports == 1) {
            EXPECT_EQ(logger.events[0].name, "rv_finish");
            const Analytics::EventParameters placement{{"placement", std::string("free_loot")}};
            EXPECT_EQ(logger.events[0].parameters, placement);
        }
    }
}

TEST_F(AdmobAdItemsManagerTest, AWatchedAdReloadsAtOnceSoTheNextShowPlaysWithoutALoad) {
    Start();
    auto item = WatchedItem(ProvideAdType::RewardItem, "a");
    item->Show();
    Step(4);
    // The last Create and Load are the reload: they are there before anybody calls Show() again.
    const Strings first{"Create unit-loot", "Load unit-loot", "Show unit-loot", "Create unit-loot",
                        "Load unit-loot"};
    EXPECT_EQ(Calls(), first);
    EXPECT_TRUE(LogLines().size() > 0);
    EXPECT_TRUE(engine->log().Contains("ReloadAdmobAds RewardItem (unit-loot)"));
    EXPECT_TRUE(engine->log().Contains("RewardedAdOnAdLoaded"));
    EXPECT_TRUE(engine->log().Contains("Show rewarded ad"));

    item->Show();
    Step(3);
    // Index 5 is the sixth call, right after the five above. A Show here, with no Create or Load
    // in between, proves that the reloaded ad was used.
    EXPECT_EQ(Calls().at(5), "Show unit-loot");
    const Strings twice{"a reward", "a close", "a any", "a reward", "a close", "a any"};
    EXPECT_EQ(seen, twice);
}

TEST_F(AdmobAdItemsManagerTest, AFailedLoadIsNotRetriedUntilTheNextShow) {
    Start();
    adNetwork.Script("unit-loot", {.load = sdk::LoadOutcome::Fail, .loadError = "No fill."});
    auto item = WatchedItem(ProvideAdType::RewardItem, "a");
    item->Show();
    Step(4);
    EXPECT_TRUE(engine->log().Contains("RewardedAdOnAdFailedToLoad: No fill."));
    // Just the Create and the Load of the failed attempt; a third call would be a retry nobody
    // asked for.
    EXPECT_EQ(Calls().size(), 2u);

    // An empty script lets the unit fill again. `seen` is not cleared, so the list below holds the
    // failed show and the played one.
    adNetwork.Script("unit-loot", {});
    item->Show();
    Step(4);
    const Strings events{"a fail", "a any", "a reward", "a close", "a any"};
    EXPECT_EQ(seen, events);
}

TEST_F(AdmobAdItemsManagerTest, ALoadHeldPastTheTimeoutIsGivenUpAndTheNextShowPlays) {
    Start();
    adNetwork.Script("unit-loot", {.load = sdk::LoadOutcome::Hold});
    auto item = WatchedItem(ProvideAdType::RewardItem, "a");
    item->Show();
    Step();
    // Hold leaves the load unanswered. The ad is kept so that the test can answer it by hand after
    // the timeout.
    auto held = adNetwork.LatestRewardedAd("unit-loot");
    ASSERT_NE(held, nullptr);

    // The timeout runs on unscaled time: a paused game still gives up.
    engine->time().SetTimeScale(0);
    // With the 0.1 s of the Step() above, 290 frames come to 29.1 s, still under the fixture's
    // timeout of 30; the next 20 pass it at 31.1 s.
    Frames(290, 0.1f);
    EXPECT_TRUE(seen.empty());
    Frames(20, 0.1f);
    const Strings failed{"a fail", "a any"};
    EXPECT_EQ(seen, failed);

    // The late answer finds nobody listening: nothing shows.
    adNetwork.ResolveLoad(*held, sdk::LoadOutcome::Fill);
    Step(3);
    EXPECT_EQ(seen, failed);
    // Still the first Create and Load: giving up does not start another load by itself.
    EXPECT_EQ(Calls().size(), 2u);

    adNetwork.Script("unit-loot", {});
    item->Show();
    Step(4);
    const Strings played{"a fail", "a any", "a reward", "a close", "a any"};
    EXPECT_EQ(seen, played);
}

TEST_F(AdmobAdItemsManagerTest, AnotherUsesShowDuringALoadTakesThePendingAdsReward) {
    Start();
    adNetwork.Script("unit-loot", {.load = sdk::LoadOutcome::Hold});
    auto loot = manager.CreateRewardedAdItem(ProvideAdType::RewardItem, true);
    auto afk = manager.CreateRewardedAdItem(ProvideAdType::RewardAFKBonus, true);
    Watch(*loot, "loot");
    Watch(*afk, "afk");
    loot->Show();
    Step();
    afk->Show();
    Step();
    // One load at a time: the second use waits for the first's ad.
    EXPECT_EQ(Calls().size(), 2u);
    adNetwork.ResolveLoad(*adNetwork.LatestRewardedAd("unit-loot"), sdk::LoadOutcome::Fill);
    Step(3);
    // The ad was loaded for "unit-loot", yet the later Show() decides who is told: `loot` gets no
    // event at all, not even a fail, and the report carries the placement of `afk`.
    const Strings events{"afk reward", "afk close", "afk any"};
    EXPECT_EQ(seen, events);
    ASSERT_EQ(logger.events.size(), 1u);
    const Analytics::EventParameters placement{{"placement", std::string("afk_bonus")}};
    EXPECT_EQ(logger.events[0].parameters, placement);
}

TEST_F(AdmobAdItemsManagerTest, AShowBetweenTheRewardAndTheMainUpdateLeavesTheRewardWhereItWas) {
    Start();
    auto first = manager.CreateRewardedAdItem(ProvideAdType::RewardItem, true);
    auto second = manager.CreateRewardedAdItem(ProvideAdType::RewardDungeonBonus, true);
    Watch(*first, "first");
    Watch(*second, "second");
    first->Show();
    Step(2);
    // The network answers reward and close on its thread; the main update has not run yet.
    adCallbacks.Pump();
    // Pump() without a frame is the first half of a Step(), so the answers for `first` are still
    // on their way to the main thread when `second` asks to be shown. The frame after it must
    // credit them to `first`.
    second->Show();
    Frames(1, 0.1f);
    const Strings firstOnly{"first reward", "first close", "first any"};
    EXPECT_EQ(seen, firstOnly);
    // The second show was kept and not dropped, since the first ad had already closed; compare the
    // next test, where the ad is still open.
    Step(4);
    const Strings both{"first reward",  "first close",  "first any",
                       "second reward", "second close", "second any"};
    EXPECT_EQ(seen, both);
    EXPECT_FALSE(offMainThread);
}

TEST_F(AdmobAdItemsManagerTest, AShowWhileAnAdIsOnScreenIsIgnored) {
    Start();
    adNetwork.Script("unit-loot", {.show = sdk::ShowOutcome::Hold});
    auto first = manager.CreateRewardedAdItem(ProvideAdType::RewardItem, true);
    auto second = manager.CreateRewardedAdItem(ProvideAdType::RewardAFKBonus, true);
    Watch(*first, "first");
    Watch(*second, "second");
    first->Show();
    Step(2);
    second->Show();
    Step();
    // Create, Load and Show of the first ad. The second Show() adds no call, and unlike a show
    // during a load it does not take over the reward either.
    EXPECT_EQ(Calls().size(), 3u);
    adNetwork.ResolveShow(*adNetwork.LatestRewardedAd("unit-loot"), sdk::ShowOutcome::Watched);
    Step(3);
    const Strings events{"first reward", "first close", "first any"};
    EXPECT_EQ(seen, events);
}

TEST_F(AdmobAdItemsManagerTest, ASceneChangeDropsTheCurrentItem) {
    Start();
    adNetwork.Script("unit-loot", {.load = sdk::LoadOutcome::Hold});
    auto item = WatchedItem(ProvideAdType::RewardItem, "a");
    item->Show();
    Step();
    // The scene changes while the load is still held, so the fill comes back when the item is no
    // longer current: no event, not even a fail, and no report.
    engine::Scene& other = engine->CreateScene("Other");
    engine->SetActiveScene(other);
    adNetwork.ResolveLoad(*adNetwork.LatestRewardedAd("unit-loot"), sdk::LoadOutcome::Fill);
    Step(4);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(logger.events.empty());
}

TEST_F(AdmobAdItemsManagerTest, CooldownsAndViewNamesComeFromTheAsset) {
    Start();
    EXPECT_EQ(manager.GetAdsInterval(ProvideAdType::RewardItem), std::chrono::seconds(300));
    // A use without an entry in _itemsTimeSpans gives the lowest value of the type, not zero, so
    // callers must not treat the result as a plain duration.
    EXPECT_EQ(manager.GetAdsInterval(ProvideAdType::RewardAFKBonus), std::chrono::seconds::min());
    EXPECT_EQ(manager.GetAdViewId(ProvideAdType::RewardAFKBonus), "afk_bonus");
    EXPECT_EQ(manager.GetAdViewId(ProvideAdType::RewardDungeonBonus), "");
}

TEST_F(AdmobAdItemsManagerTest, AnAssetWithAnUnknownUseIsRefused) {
    manager._itemsTimeSpans = {{"RewardGold", 10}};
    EXPECT_THROW(manager.Validate(), std::invalid_argument);
    // The unknown name is taken out again first, so it cannot be the cause of the second throw.
    manager._itemsTimeSpans = {};
    manager._loadTimeout = 0;
    EXPECT_THROW(manager.Validate(), std::invalid_argument);
}

TEST_F(AdmobAdItemsManagerTest, AnAssetWithAUseWithoutAnAdUnitIsRefused) {
    // Either kind of use would otherwise fail only once it is shown.
    manager._itemsMap.erase("RewardDungeonBonus");
    manager._rewardItems = {"RewardItem"};
    manager._interstitialItems = {"RewardDungeonBonus"};
    EXPECT_THROW(manager.Validate(), std::invalid_argument);
    manager._interstitialItems = {};
    manager._rewardItems = {"RewardItem", "RewardDungeonBonus"};
    EXPECT_THROW(manager.Validate(), std::invalid_argument);
    // The ad unit is still missing here, but neither list names the use any more, so there is
    // nothing to refuse.
    manager._rewardItems = {"RewardItem"};
    EXPECT_NO_THROW(manager.Validate());
}

TEST_F(AdmobAdItemsManagerTest, InterstitialsPreloadOnceTheNetworkIsReadyAndCloseWithSuccess) {
    manager._interstitialItems = {"RewardAFKBonus"};
    Start();
    Step();
    EXPECT_FLOAT_EQ(adNetwork.appVolume(), 0.5f);
    auto item = manager.CreateInterstitialAdItem(ProvideAdType::RewardAFKBonus);
    Strings events;
    // Subscribed by hand because Watch() takes rewarded items only.
    item->OnClose.Subscribe([&](Ads::AdItemBase&) { events.push_back("close"); });
    item->OnSuccess.Subscribe([&](Ads::AdItemBase&) { events.push_back("success"); });
    item->OnAnyComplete.Subscribe([&](Ads::AdItemBase&) { events.push_back("any"); });
    // The rewarded tests never make this call; here the item is made the current one explicitly
    // before its Show().
    manager.SetCurrentAdItem(item);
    item->Show();
    Step(3);
    // Success follows the any-complete event here, whereas a rewarded item ends with "any".
    const Strings expected{"close", "any", "success"};
    EXPECT_EQ(events, expected);
}

}  // namespace
