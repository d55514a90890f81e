#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ad_network.hpp"
#include "platform/sdk/callback_queue.hpp"
#include "recording_event_logger.hpp"
#include "services/ads/admob_ad_items_manager.hpp"
#include "services/ads/rewarded_ad_item.hpp"
#include "tests/support/headless_fixture.hpp"

namespace tavern::testing {

// The network-backed ads service over a scripted ad network that answers on worker threads,
// as on a phone. Step() lets the network answer once and runs one frame, in which the
// answers reach the main thread.
class AdsFixture : public HeadlessFixture {
protected:
    AdsFixture() {
        manager._itemsMap = {{"RewardItem", "unit-loot"},
                             {"RewardAFKBonus", "unit-afk"},
                             {"RewardDungeonBonus", "unit-dungeon"}};
        manager._viewIdsItemsMap = {{"RewardItem", "free_loot"}, {"RewardAFKBonus", "afk_bonus"}};
        manager._itemsTimeSpans = {{"RewardItem", 300}};
        manager._rewardItems = {"RewardItem", "RewardAFKBonus", "RewardDungeonBonus"};
        manager._loadTimeout = 30;
    }

    void Start() {
        manager.Construct(logger, adNetwork, *engine);
        Step();
    }

    void Step(int times = 1) {
        for (int i = 0; i < times; ++i) {
            adCallbacks.Pump();
            Frames(1, 0.1f);
        }
    }

    // Records each event of `item` as "<name> <event>", and whether any ran off the main thread.
    void Watch(Ads::RewardedAdItem& item, const std::string& name) {
        const auto note = [this, name](const std::string& event) {
            if (std::this_thread::get_id() != mainThread) {
                offMainThread = true;
            }
            seen.push_back(name + " " + event);
        };
        item.OnReward.Subscribe([this, note](Ads::RewardedAdItem&) {
            note(logger.events.empty() ? "reward unreported" : "reward");
        });
        item.OnClose.Subscribe([note](Ads::AdItemBase&) { note("close"); });
        item.OnFail.Subscribe([note](Ads::AdItemBase&) { note("fail"); });
        item.OnAnyComplete.Subscribe([note](Ads::AdItemBase&) { note("any"); });
    }

    // A new rewarded item of the fixture's service, watched under `name`.
    std::shared_ptr<Ads::RewardedAdItem> WatchedItem(ProvideAdType adType,
                                                     const std::string& name) {
        auto item = manager.CreateRewardedAdItem(adType, true);
        Watch(*item, name);
        return item;
    }

    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const sdk::AdCall& call : adNetwork.calls()) {
            if (call.format != sdk::AdFormat::Rewarded) {
                continue;
            }
            static const char* const kKinds[] = {"Create", "Load", "Show", "Destroy"};
            calls.push_back(std::string(kKinds[static_cast<int>(call.kind)]) + " " + call.adUnitId);
        }
        return calls;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    RecordingEventLogger logger;
    Ads::AdmobAdItemsManager manager;
    std::vector<std::string> seen;
    bool offMainThread = false;
};

}  // namespace tavern::testing
