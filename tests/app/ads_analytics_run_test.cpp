// The shipped game autoplayed for ten game minutes on a fresh data folder reports each kind
// of analytics event into analytics.jsonl, and plays the free-loot ad; a second run loads the
// game (three "level" reports of the saved rank) and finds the free-loot button waiting. Around a
// start, a new game reports its first rank as the start-up systems give it and again when the
// game has begun (the one-frame loaded flag is gone), and a load reports an objective completed
// but not yet paid as complete again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/tutorial_autoplay.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "platform/sdk/ad_network.hpp"
#include "run_command.hpp"
#include "services/ads/ui_ad_reward_loot_item.hpp"
#include "services/provide_ad_type.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> ReadEvents(const fs::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        events.push_back(json::parse(line));
    }
    return events;
}

// The events named `name`, with `key` = `value` when a key is given.
std::vector<json> Named(const std::vector<json>& events, const std::string& name,
                        const std::string& key = "", const std::string& value = "") {
    std::vector<json> found;
    for (const json& event : events) {
        if (event["event"] == name &&
            (key.empty() ||
             (event.contains("parameters") && event["parameters"].value(key, "") == value))) {
            found.push_back(event);
        }
    }
    return found;
}

int Count(const std::vector<json>& events, const std::string& name, const std::string& key,
          const std::string& value) {
    return static_cast<int>(Named(events, name, key, value).size());
}

class AdsProbe : public RunObserver {
public:
    std::vector<std::string> freeLootCalls;
    bool buttonWaiting = false;
    // When the free-loot ad was last watched, as the player's record holds it.
    std::optional<std::chrono::system_clock::time_point> lastFreeLoot;
    std::chrono::system_clock::time_point stoppedAt;
    int rank = 0;

    void Stopped(GameHost& host) override {
        for (const sdk::AdCall& call : host.container().Resolve<sdk::AdNetwork>().calls()) {
            if (call.adUnitId == "unit.rewarded.free_loot") {
                static const char* const kKinds[] = {"Create", "Load", "Show", "Destroy"};
                freeLootCalls.push_back(kKinds[static_cast<int>(call.kind)]);
            }
        }
        for (auto* button : host.engine().FindObjectsOfType<Ads::UIAdRewardLootItem>(true)) {
            buttonWaiting = !button->IsAvailable();
        }
        stoppedAt = std::chrono::system_clock::now();
        const PlayerEntity& player = *host.contexts().player().localEntity();
        if (player.hasAdsItemsTime()) {
            const auto& watched = player.adsItemsTime()->Map;
            if (auto found = watched.find(ProvideAdType::RewardItem); found != watched.end()) {
                lastFreeLoot = found->second;
            }
        }
        rank = player.rank()->Value;
        firstKitchenDone = player.GetStorageValue(std::string(kFirstKitchenKey), false);
    }

    static constexpr const char* kFirstKitchenKey = "tutorial_first_kitchen";
    bool firstKitchenDone = false;
};

TEST(AdsAnalyticsRunTest, TenMinutesReportEveryKindOfEventAndASecondRunFindsTheButtonWaiting) {
    RunOptions options = FreshRun("tavern_ads_analytics", 10, true);
    const fs::path data = options.data;
    std::ostringstream out;
    std::ostringstream err;
    AdsProbe first;
    ASSERT_EQ(RunGame(options, out, err, &first), 0) << out.str() << err.str();
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();

    const std::vector<json> events = ReadEvents(data / "analytics.jsonl");
    ASSERT_FALSE(events.empty());
    EXPECT_GE(Count(events, "level", "level_number", "1"), 1);
    ASSERT_GE(first.rank, 2) << out.str();
    for (int rank = 2; rank <= first.rank; ++rank) {
        EXPECT_EQ(Count(events, "level", "level_number", std::to_string(rank)), 2)
            << "rank " << rank;
    }
    for (const char* status : {"available", "start", "complete", "finish"}) {
        EXPECT_GE(Count(events, "quest", "status", status), 1) << status;
    }
    EXPECT_EQ(Count(events, "quest", "status", "available"),
              Count(events, "quest", "status", "start"));
    EXPECT_GE(Count(events, "level_step", "level_name", "kitchen"), 1);
    EXPECT_GE(Count(events, "level_step", "level_name", "main"), 1);
    EXPECT_GE(Count(events, "rv_finish", "placement", "free_loot"), 1);
    // Both tutorials end: the main one's last save point, then the first kitchen's steps.
    EXPECT_EQ(Count(events, "tutorial", "step_name", "Finished"), 1);
    EXPECT_EQ(Count(events, "soft_tutorial", "step_name", "kitchen_shown"), 1);
    EXPECT_EQ(Count(events, "soft_tutorial", "step_name", "item_made"), 1);
    EXPECT_TRUE(first.firstKitchenDone);
    const std::vector<std::string> played{"Create", "Load", "Show"};
    ASSERT_GE(first.freeLootCalls.size(), played.size());
    EXPECT_EQ(
        std::vector<std::string>(first.freeLootCalls.begin(), first.freeLootCalls.begin() + 3),
        played);

    options.minutes = 0.1;
    options.autoplay = false;
    AdsProbe second;
    ASSERT_EQ(RunGame(options, out, err, &second), 0) << err.str();
    // The cooldown runs on the device's clock: the button waits when its five minutes since the
    // ad have not passed in wall time, however long the first run took.
    ASSERT_TRUE(first.lastFreeLoot.has_value());
    EXPECT_EQ(second.lastFreeLoot, first.lastFreeLoot);
    EXPECT_EQ(second.buttonWaiting,
              second.stoppedAt - *first.lastFreeLoot < std::chrono::minutes(5));
    const std::vector<json> all = ReadEvents(data / "analytics.jsonl");
    const std::vector<json> reloaded(all.begin() + static_cast<long>(events.size()), all.end());
    EXPECT_EQ(Count(reloaded, "level", "level_number", std::to_string(first.rank)), 3);
    EXPECT_TRUE(Named(reloaded, "soft_tutorial").empty()) << "a finished tutorial stays off";
    EXPECT_TRUE(Named(reloaded, "tutorial").empty());
    EXPECT_TRUE(second.firstKitchenDone);
    fs::remove_all(data);
}

// Follows the tutorial, which hands out the objective slots, and marks the player's first
// objective completed (its reward left untaken) as soon as it exists, the state a player is in
// between finishing a task and tapping its reward.
class CompleteFirstObjective : public RunObserver {
public:
    std::string name;

    void Started(GameHost& host) override {
        tutorial_ = std::make_unique<TutorialAutoplay>(host.engine());
    }
    void AfterFrame(GameHost& host) override {
        tutorial_->Step();
        if (!name.empty()) {
            return;
        }
        for (ObjectiveEntity* objective : host.contexts().objective().GetEntities()) {
            if (objective->hasAsset() && objective->hasIndex() && objective->hasPlayer() &&
                !objective->isComplete()) {
                objective->isComplete(true);
                name = objective->asset()->Value->RawId();
                return;
            }
        }
    }

private:
    std::unique_ptr<TutorialAutoplay> tutorial_;
};

TEST(AnalyticsLoadTest, ANewGameReportsRankOneAndALoadReportsAnUnpaidObjectiveAgain) {
    RunOptions options = FreshRun("tavern_analytics_load", 0.5, false);
    const fs::path data = options.data;
    std::ostringstream out;
    std::ostringstream err;
    CompleteFirstObjective first;
    ASSERT_EQ(RunGame(options, out, err, &first), 0) << out.str() << err.str();
    ASSERT_FALSE(first.name.empty()) << "the new game made no objective";

    const std::vector<json> started = ReadEvents(data / "analytics.jsonl");
    const std::vector<json> levels = Named(started, "level");
    ASSERT_EQ(levels.size(), 2U) << json(levels).dump();
    for (const json& level : levels) {
        EXPECT_EQ(level["parameters"]["level_number"], "1");
    }
    EXPECT_EQ(Named(started, "quest", "quest_name", first.name).size(), 3U)
        << "available, start and complete";

    ASSERT_EQ(RunGame(options, out, err, nullptr), 0) << err.str();
    const std::vector<json> all = ReadEvents(data / "analytics.jsonl");
    const std::vector<json> loaded(all.begin() + static_cast<long>(started.size()), all.end());
    const std::vector<json> again = Named(loaded, "quest", "quest_name", first.name);
    ASSERT_EQ(again.size(), 1U) << json(again).dump();
    EXPECT_EQ(again[0]["parameters"]["status"], "complete");
    fs::remove_all(data);
}

}  // namespace
}  // namespace tavern::app
