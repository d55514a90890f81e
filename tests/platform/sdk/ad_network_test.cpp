#include "platform/sdk/ad_network.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/callback_queue.hpp"

namespace {

using sdk::AdCall;
using sdk::AdCallKind;
using sdk::AdError;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::AdScript;
using sdk::CallbackQueue;
using sdk::DeliveryMode;
using sdk::InterstitialAd;
using sdk::LoadOutcome;
using sdk::RewardedAd;
using sdk::ShowOutcome;
using Trace = std::vector<std::string>;

// What the ad handlers saw, and on which thread; handlers may run on the worker.
class Recorder {
public:
    void Add(std::string entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
        threads_.push_back(std::this_thread::get_id());
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
        threads_.clear();
    }
    Trace entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    bool AllOffThread(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        for (auto id : threads_) {
            if (id == thread) {
                return false;
            }
        }
        return !threads_.empty();
    }

private:
    mutable std::mutex mutex_;
    Trace entries_;
    std::vector<std::thread::id> threads_;
};

class AdNetworkTest : public testing::Test {
protected:
    void Record(RewardedAd& ad) {
        ad.Loaded().Subscribe([this](RewardedAd&) { recorder.Add("loaded"); });
        ad.FailedToLoad().Subscribe([this](RewardedAd&, const AdError& e) {
            recorder.Add("failed to load: " + e.message);
        });
        ad.FailedToShow().Subscribe([this](RewardedAd&, const AdError& e) {
            recorder.Add("failed to show: " + e.message);
        });
        ad.UserEarnedReward().Subscribe([this](RewardedAd&) { recorder.Add("reward"); });
        ad.Closed().Subscribe([this](RewardedAd&) { recorder.Add("closed"); });
    }
    void Record(InterstitialAd& ad) {
        ad.Loaded().Subscribe([this](InterstitialAd&) { recorder.Add("loaded"); });
        ad.FailedToLoad().Subscribe([this](InterstitialAd&, const AdError& e) {
            recorder.Add("failed to load: " + e.message);
        });
        ad.Closed().Subscribe([this](InterstitialAd&) { recorder.Add("closed"); });
    }
    std::shared_ptr<RewardedAd> LoadedRewarded(const std::string& unit) {
        auto ad = network.CreateRewardedAd(unit);
        Record(*ad);
        ad->Load();
        callbacks.Pump();
        return ad;
    }

    CallbackQueue callbacks;
    AdNetwork network{callbacks};
    Recorder recorder;
};

TEST_F(AdNetworkTest, RewardedAdLoadsShowsRewardsAndClosesInOrder) {
    auto ad = network.CreateRewardedAd("unit-afk");
    Record(*ad);
    ad->Load();
    EXPECT_FALSE(ad->IsLoaded()) << "a load answers only when the SDK's callbacks are pumped";
    callbacks.Pump();
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    EXPECT_EQ(recorder.entries(), Trace{"loaded"});
    EXPECT_EQ(callbacks.Pump(), 2u) << "reward and close are separate answers";
    EXPECT_EQ(recorder.entries(), (Trace{"loaded", "reward", "closed"}));
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad must be loaded again";

    EXPECT_EQ(network.calls(), (std::vector<AdCall>{
                                   {AdCallKind::Create, AdFormat::Rewarded, "unit-afk"},
                                   {AdCallKind::Load, AdFormat::Rewarded, "unit-afk"},
                                   {AdCallKind::Show, AdFormat::Rewarded, "unit-afk"},
                               }));
}

// The ads service reloads from inside the close handler, on the SDK's thread, and moves the
// item events to the main thread through a queue the main thread drains.
TEST_F(AdNetworkTest, ThreadedDeliveryRaisesEveryEventOffTheMainThread) {
    callbacks.SetMode(DeliveryMode::WorkerThread);
    std::mutex mainQueueMutex;
    std::vector<std::function<void()>> mainQueue;
    Trace onMain;
    auto postToMain = [&](std::string entry) {
        std::lock_guard lock(mainQueueMutex);
        mainQueue.push_back([&onMain, entry] { onMain.push_back(entry); });
    };
    std::shared_ptr<RewardedAd> reloaded;

    auto ad = network.CreateRewardedAd("unit-loot");
    Record(*ad);
    ad->Loaded().Subscribe([&](RewardedAd& sender) { sender.Show(); });
    ad->UserEarnedReward().Subscribe([&](RewardedAd&) { postToMain("OnReward"); });
    ad->Closed().Subscribe([&](RewardedAd& sender) {
        reloaded = network.CreateRewardedAd(sender.adUnitId());
        reloaded->Load();
        postToMain("OnClose");
    });
    ad->Load();

    callbacks.Pump();  // loaded; the handler shows the ad
    callbacks.Pump();  // reward, closed; the close handler starts the reload
    EXPECT_TRUE(recorder.AllOffThread(std::this_thread::get_id()));
    EXPECT_EQ(recorder.entries(), (Trace{"loaded", "reward", "closed"}));
    EXPECT_TRUE(onMain.empty()) << "nothing touched main-thread state from the worker";

    for (auto& action : mainQueue) {
        action();
    }
    EXPECT_EQ(onMain, (Trace{"OnReward", "OnClose"}));

    callbacks.Pump();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(reloaded->IsLoaded());
    EXPECT_EQ(network.LatestRewardedAd("unit-loot"), reloaded);
}

TEST_F(AdNetworkTest, ScriptedShowOutcomesRaiseTheirEvents) {
    struct Case {
        ShowOutcome outcome;
        Trace expected;
    };
    const Case cases[] = {
        {ShowOutcome::Watched, {"loaded", "reward", "closed"}},
        {ShowOutcome::Skipped, {"loaded", "closed"}},
        {ShowOutcome::FailToShow, {"loaded", "failed to show: Video player broke."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        const std::string unit = "unit-" + std::to_string(static_cast<int>(c.outcome));
        network.Script(unit, AdScript{.show = c.outcome, .showError = "Video player broke."});
        recorder.Clear();
        auto ad = LoadedRewarded(unit);
        ad->Show();
        callbacks.Pump();
        EXPECT_EQ(recorder.entries(), c.expected);
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST_F(AdNetworkTest, FailedLoadAndShowingAnUnloadedAdReportErrors) {
    network.Script("unit-dungeon", AdScript{.load = LoadOutcome::Fail, .loadError = "No fill."});
    auto ad = network.CreateRewardedAd("unit-dungeon");
    Record(*ad);
    ad->Load();
    callbacks.Pump();
    EXPECT_FALSE(ad->IsLoaded());

    ad->Show();
    callbacks.Pump();
    EXPECT_EQ(recorder.entries(),
              (Trace{"failed to load: No fill.", "failed to show: The ad is not loaded."}));
}

TEST_F(AdNetworkTest, HeldLoadAndShowAnswerOnlyWhenResolved) {
    network.Script("unit-afk", AdScript{.load = LoadOutcome::Hold, .show = ShowOutcome::Hold});
    auto ad = network.CreateRewardedAd("unit-afk");
    Record(*ad);
    EXPECT_THROW(network.ResolveLoad(*ad, LoadOutcome::Fill), std::logic_error);

    ad->Load();
    callbacks.Pump();
    EXPECT_TRUE(recorder.entries().empty()) << "a held load never answers by itself";
    EXPECT_THROW(network.ResolveLoad(*ad, LoadOutcome::Hold), std::invalid_argument);
    network.ResolveLoad(*ad, LoadOutcome::Fill);
    callbacks.Pump();
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    callbacks.Pump();
    EXPECT_EQ(recorder.entries(), Trace{"loaded"}) << "the player is still watching";
    network.ResolveShow(*ad, ShowOutcome::Skipped);
    EXPECT_THROW(network.ResolveShow(*ad, ShowOutcome::Watched), std::logic_error);
    callbacks.Pump();
    EXPECT_EQ(recorder.entries(), (Trace{"loaded", "closed"}));
}

TEST_F(AdNetworkTest, UnsubscribedHandlerHearsNothingMore) {
    auto ad = network.CreateRewardedAd("unit-afk");
    int loads = 0;
    const sdk::HandlerId id = ad->Loaded().Subscribe([&](RewardedAd&) { ++loads; });
    ad->Load();
    EXPECT_TRUE(ad->Loaded().Unsubscribe(id));
    EXPECT_FALSE(ad->Loaded().Unsubscribe(id));
    callbacks.Pump();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(ad->Loaded().handlerCount(), 0u);
}

TEST_F(AdNetworkTest, InterstitialReloadsAfterCloseAndDestroyDropsPendingAnswers) {
    auto ad = network.CreateInterstitialAd("unit-inter");
    Record(*ad);
    ad->Load();
    callbacks.Pump();
    ad->Show();
    callbacks.Pump();
    EXPECT_EQ(recorder.entries(), (Trace{"loaded", "closed"}));
    ad->Load();
    callbacks.Pump();
    EXPECT_TRUE(ad->IsLoaded());

    ad->Load();
    ad->Destroy();
    ad->Destroy();
    callbacks.Pump();
    EXPECT_EQ(recorder.entries(), (Trace{"loaded", "closed", "loaded"}));
    EXPECT_TRUE(ad->isDestroyed());
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_THROW(ad->Load(), std::logic_error);
    EXPECT_THROW(ad->Show(), std::logic_error);
    EXPECT_EQ(network.calls().back(),
              (AdCall{AdCallKind::Destroy, AdFormat::Interstitial, "unit-inter"}))
        << "a second Destroy is not another request";
}

TEST_F(AdNetworkTest, InitializeCompletesOnTheCallbackQueueAndVolumeIsChecked) {
    bool completed = false;
    network.Initialize([&] { completed = true; });
    EXPECT_FALSE(network.isInitialized());
    callbacks.Pump();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(network.isInitialized());

    EXPECT_FLOAT_EQ(network.appVolume(), 1.0f);
    network.SetAppVolume(0.5f);
    EXPECT_FLOAT_EQ(network.appVolume(), 0.5f);
    EXPECT_THROW(network.SetAppVolume(1.5f), std::invalid_argument);
    EXPECT_THROW(network.SetAppVolume(-0.1f), std::invalid_argument);
    EXPECT_FLOAT_EQ(network.appVolume(), 0.5f);
}

TEST_F(AdNetworkTest, LatestAdIsNotKeptAliveByTheNetwork) {
    auto first = network.CreateRewardedAd("unit-afk");
    auto second = network.CreateRewardedAd("unit-afk");
    EXPECT_EQ(network.LatestRewardedAd("unit-afk"), second);
    EXPECT_EQ(network.LatestInterstitialAd("unit-afk"), nullptr);
    second.reset();
    EXPECT_EQ(network.LatestRewardedAd("unit-afk"), nullptr);
}

}  // namespace
