/*
 * Drives the stub ad manager by hand: a screen object stands for the ad view and a recording
 * logger keeps what is reported. Watch subscribes to an item's events, so `seen` holds them in
 * firing order; Show opens the screen, and the close control ends the ad. An item has to be
 * watched before it closes, or its events are missed.
 */
#include "services/ads/stub_ad_items_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "recording_event_logger.hpp"
#include "services/ads/interstitial_ad_item.hpp"
#include "services/ads/rewarded_ad_item.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using tavern::testing::RecordingEventLogger;

class StubAdItemsManagerTest : public tavern::testing::HeadlessFixture {
protected:
    StubAdItemsManagerTest() {
        engine::GameObject& root = scene().CreateGameObject("Ads");
        screen = &scene().CreateGameObject("AdScreen");
        // Starts hidden, so a screen found active after Show was opened by Show.
        screen->SetActive(false);
        stub = &root.AddComponent<Ads::StubAdItemsManager>();
        stub->_screenView = engine::WeakRef<engine::GameObject>(screen);
        stub->Construct(logger);
    }

    // Records every event of `item` as "<event>" in `seen`, the reward report included.
    void Watch(Ads::AdItemBase& item) {
        item.OnClose.Subscribe([this](Ads::AdItemBase&) { seen.push_back("close"); });
        item.OnFail.Subscribe([this](Ads::AdItemBase&) { seen.push_back("fail"); });
        item.OnAnyComplete.Subscribe([this](Ads::AdItemBase&) { seen.push_back("any"); });
        // OnReward is reached through the rewarded type, so an interstitial is left with the three
        // base events.
        if (auto* rewarded = dynamic_cast<Ads::RewardedAdItem*>(&item)) {
            rewarded->OnReward.Subscribe([this](Ads::RewardedAdItem&) {
                // The log size is read while the reward runs: "reward after 1 report(s)" means the
                // report was written first, which a check after the close could not tell.
                seen.push_back("reward after " + std::to_string(logger.events.size()) +
                               " report(s)");
            });
        }
    }

    RecordingEventLogger logger;
    engine::GameObject* screen = nullptr;
    Ads::StubAdItemsManager* stub = nullptr;
    std::vector<std::string> seen;
};

TEST_F(StubAdItemsManagerTest, ShowWaitsForTheCloseControlThenClosesAndRewards) {
    auto item = stub->CreateRewardedAdItem(ProvideAdType::RewardItem, true);
    Watch(*item);

    item->Show();
    EXPECT_TRUE(screen->activeSelf());
    // Three frames pass without a close, and the ad must not end by itself meanwhile.
    Frames(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(logger.events.empty());

    stub->gameObject().SendMessage("CloseClick");
    EXPECT_FALSE(screen->activeSelf());
    const std::vector<std::string> expected{"close", "any", "reward after 1 report(s)"};
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(logger.events.size(), 1u);
    EXPECT_EQ(logger.events[0].name, "rv_finish");
    const Analytics::EventParameters placement{{"placement", std::string()}};
    EXPECT_EQ(logger.events[0].parameters, placement);
}

TEST_F(StubAdItemsManagerTest, AnInterstitialClosesWithoutReward) {
    auto item = stub->CreateInterstitialAdItem(ProvideAdType::RewardAFKBonus);
    Watch(*item);
    stub->SetCurrentAdItem(item);
    item->Show();
    EXPECT_TRUE(screen->activeSelf());
    stub->CloseClick();
    const std::vector<std::string> expected{"close", "any"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(logger.events.empty());
    // No item was made for this use, yet it still has an interval.
    EXPECT_EQ(stub->GetAdsInterval(ProvideAdType::RewardDungeonBonus), std::chrono::minutes(1));
}

TEST_F(StubAdItemsManagerTest, CloseWithoutAnItemOnlyHidesTheScreen) {
    // Opened by hand, since no item is there to show it.
    screen->SetActive(true);
    stub->CloseClick();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(logger.events.empty());
}

}  // namespace
