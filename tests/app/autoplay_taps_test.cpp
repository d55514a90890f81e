// The autoplay plays through the screens: over thirty game minutes of the shipped game, every
// command of a kind the tavern's, the meta, the dungeon's and the battle's screens issue for the
// player is made while the UI delivers a click or tap, and each of those screens is opened and
// used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/ecs/matcher.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_command.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// The screens the autoplay opens by taps: the tavern's panels, the meta screens, the dungeon's
// and the battle's.
const char* const kScreens[] = {
    "Canvas/Strategy/TavernScreens/BuildPanel/Panel",
    "Canvas/Strategy/Tavern/Placement/Panel",
    "Canvas/Strategy/TavernScreens/RankPanel",
    "Canvas/Strategy/Tavern/ChooseUnit/Root",
    "Canvas/Strategy/Meta/Cards/Panel",
    "Canvas/Strategy/Meta/Cards/CardPanel",
    "Canvas/Strategy/Meta/Shop/Panel",
    "Canvas/Strategy/DungeonUI/Dungeon/Units",
    "Canvas/Strategy/DungeonUI/Dungeon/Map",
    "Canvas/Strategy/DungeonUI/Objectives",
    "Canvas/Battle/Screen/Actions",
    "Canvas/Battle/Screen/End/Panel",
};

// Watches who makes the panels' commands, and which panels the run opens.
class CommandProbe : public RunObserver {
public:
    void Started(GameHost& host) override {
        engine_ = &host.engine();
        const struct {
            const char* kind;
            ecs::Matcher matcher;
        } kinds[] = {
            {"TakeRevenue", CommandMatcher::TakeRevenue()},
            {"BuildPlacement", CommandMatcher::BuildPlacement()},
            {"UpgradePlacement", CommandMatcher::UpgradePlacement()},
            {"UpgradeGuestsCapacity", CommandMatcher::UpgradeGuestsCapacity()},
            {"UpgradeItemsMakingCapacity", CommandMatcher::UpgradeItemsMakingCapacity()},
            {"UpgradeGuestsRank", CommandMatcher::UpgradeGuestsRank()},
            {"AttachWorker", CommandMatcher::AttachWorker()},
            {"AttachServiceWorker", CommandMatcher::AttachServiceWorker()},
            {"TakePlayerRankReward", CommandMatcher::TakePlayerRankReward()},
            {"PlayZone", CommandMatcher::PlayZone()},
            {"MoveToNextLevel", CommandMatcher::MoveToNextLevel()},
            {"AttackTarget", CommandMatcher::AttackTarget()},
            {"UpgradeUnit", CommandMatcher::UpgradeUnit()},
        };
        for (const auto& kind : kinds) {
            const std::string name = kind.kind;
            subscriptions_.push_back(
                host.contexts()
                    .command()
                    .GetGroup(kind.matcher)
                    .OnEntityAdded.Subscribe([this, &host, name](auto&, CommandEntity* command, int,
                                                                 auto*) {
                        // The other side of a battle gives its own orders.
                        if (command->hasPlayer() &&
                            command->player()->Target != host.contexts().player().localEntity()) {
                            return;
                        }
                        const ui::EventSystem* system = ui::EventSystem::current(*engine_);
                        ++(system != nullptr && system->delivering() ? tapped_ : direct_)[name];
                    }));
        }
    }
    void AfterFrame(GameHost& host) override {
        ui::UiDriver driver(host.engine());
        for (const char* panel : kScreens) {
            const engine::GameObject* object = driver.Find(panel);
            if (object != nullptr && object->activeInHierarchy()) {
                opened_.insert(panel);
            }
        }
    }
    void Stopped(GameHost&) override {
        for (ecs::Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
    }

    std::map<std::string, long> tapped_;
    std::map<std::string, long> direct_;
    std::set<std::string> opened_;

private:
    engine::Engine* engine_ = nullptr;
    std::vector<ecs::Subscription> subscriptions_;
};

int Field(const std::string& line, const std::string& name) {
    std::smatch match;
    return std::regex_search(line, match, std::regex(name + " (\\d+)")) ? std::stoi(match[1]) : -1;
}

TEST(AutoplayTapsTest, ThirtyMinutesPlayTheTavernsPanelsByTapsAndReachTheCommandsFigures) {
    const fs::path data =
        fs::path(::testing::TempDir()) / ("tavern_autoplay_taps_" + std::to_string(::getpid()));
    fs::remove_all(data);
    RunOptions options;
    options.minutes = 30;
    options.assets = TAVERN_DEFAULT_ASSETS_DIR;
    options.data = data;
    options.seed = 1;
    options.autoplay = true;
    CommandProbe probe;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(options, out, err, &probe), 0) << err.str();
    fs::remove_all(data);

    for (const auto& [kind, count] : probe.direct_) {
        EXPECT_EQ(count, 0) << kind << " made outside a click or tap";
    }
    // The screens' main actions were carried by taps.
    for (const char* kind :
         {"TakeRevenue", "BuildPlacement", "UpgradePlacement", "UpgradeGuestsCapacity",
          "UpgradeItemsMakingCapacity", "AttachWorker", "AttachServiceWorker",
          "TakePlayerRankReward", "PlayZone", "MoveToNextLevel", "AttackTarget", "UpgradeUnit"}) {
        EXPECT_GT(probe.tapped_[kind], 0) << kind;
    }
    for (const char* panel : kScreens) {
        EXPECT_EQ(probe.opened_.count(panel), 1u) << panel;
    }

    // What the autoplayer that made these commands itself reached on this content, seed 1, with
    // the same dungeon runs and the same build: rank 9, 7 placements, 606 guests served (its
    // commands went on while a battle's screen hid the tavern). Taps reach at least as far.
    std::string last;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[30:00]", 0) == 0) {
            last = line;
        }
    }
    ASSERT_FALSE(last.empty()) << err.str();
    EXPECT_GE(Field(last, "rank"), 9) << last;
    EXPECT_GE(Field(last, "placements"), 7) << last;
    EXPECT_GE(Field(last, "served"), 606) << last;
}

}  // namespace
}  // namespace tavern::app
