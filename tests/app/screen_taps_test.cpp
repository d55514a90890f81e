// The autoplayer with the interface plays the dungeon, its battles and the objectives through
// their screens: each of their commands is made by a tap the next frame delivers, none by the
// autoplayer itself between frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "autoplayer.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/engine.hpp"
#include "run_options.hpp"
#include "run_session.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// Counts the commands of the screens' kinds as they are made, apart by who made them.
class CommandProbe {
public:
    explicit CommandProbe(Contexts& contexts) {
        const std::map<std::string, const ecs::Matcher*> kinds = {
            {"PlayZone", &CommandMatcher::PlayZone()},
            {"MoveToNextLevel", &CommandMatcher::MoveToNextLevel()},
            {"LeaveDungeon", &CommandMatcher::LeaveDungeon()},
            {"LeaveCombat", &CommandMatcher::LeaveCombat()},
            {"AttackTarget", &CommandMatcher::AttackTarget()},
            {"ActivateAbility", &CommandMatcher::ActivateAbility()},
            {"EnableDefence", &CommandMatcher::EnableDefence()},
            {"TakeObjectiveReward", &CommandMatcher::TakeObjectiveReward()}};
        for (const auto& [name, matcher] : kinds) {
            subscriptions_.push_back(contexts.command().GetGroup(*matcher).OnEntityAdded.Subscribe(
                [this, name = name](auto&, CommandEntity*, int, auto*) {
                    ++(inAutoplayer ? byAutoplayer : byTaps)[name];
                }));
        }
    }
    ~CommandProbe() {
        for (ecs::Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
    }

    bool inAutoplayer = false;
    std::map<std::string, int> byTaps;
    std::map<std::string, int> byAutoplayer;

private:
    std::vector<ecs::Subscription> subscriptions_;
};

TEST(ScreenTapsTest, DungeonBattleAndObjectiveCommandsComeOnlyFromDeliveredTaps) {
    const RunOptions options = FreshRun("tavern_screen_taps", 4, true);
    fs::create_directories(options.data);
    {
        GameHost host({options.assets, options.data, options.seed});
        RunSession session(host.contexts(), host.startingCards());
        Autoplayer autoplayer(host.contexts(), &host.container().Resolve<const ILevelsProvider>(),
                              &host.engine());
        CommandProbe probe(host.contexts());
        int battleFrames = 0;
        const long frames = std::lround(options.minutes * 60.0 / kFrameStep);
        for (long frame = 0; frame < frames; ++frame) {
            host.Frame(kFrameStep);
            session.AfterFrame();
            const GameEntity* game = host.contexts().game().localEntity();
            battleFrames += game != nullptr && game->hasCombat() ? 1 : 0;
            if (session.begun()) {
                probe.inAutoplayer = true;
                autoplayer.Step(host.engine().time().time());
                probe.inAutoplayer = false;
            }
        }
        EXPECT_GT(battleFrames, 0);
        EXPECT_TRUE(probe.byAutoplayer.empty())
            << "made outside a tap: " << probe.byAutoplayer.begin()->first;
        for (const char* kind : {"PlayZone", "MoveToNextLevel", "AttackTarget", "ActivateAbility",
                                 "LeaveCombat", "TakeObjectiveReward"}) {
            EXPECT_GT(probe.byTaps[kind], 0) << kind;
        }
    }
    fs::remove_all(options.data);
}

}  // namespace
}  // namespace tavern::app
