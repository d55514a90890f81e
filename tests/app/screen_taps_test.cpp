// The autoplayer with the interface plays the dungeon, its battles and the objectives through
// their screens: each of their commands is made by a tap the next frame delivers, none by the
// autoplayer itself between frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autoplay/screen_taps.hpp"
#include "autoplayer.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_options.hpp"
#include "run_session.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// Counts the commands of the screens' kinds as they are made, apart by who made them.
class CommandProbe {
public:
    // Subscribes one handler to the group of each kind. The handlers keep a pointer to this
    // object, so it must stay where it was built until the destructor has unsubscribed them.
    explicit CommandProbe(Contexts& contexts) {
        // The names are the keys of both counts, and the test looks them up by the same spelling.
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
            // The name is copied into the handler because the map it comes from ends with the
            // constructor.
            subscriptions_.push_back(contexts.command().GetGroup(*matcher).OnEntityAdded.Subscribe(
                [this, name = name](auto&, CommandEntity*, int, auto*) {
                    // The flag is read when the command joins its group, so a command belongs to
                    // whoever is running at that moment. The entry is created by its first count,
                    // so an empty map means that no such command was made.
                    ++(inAutoplayer ? byAutoplayer : byTaps)[name];
                }));
        }
    }
    // The contexts outlive the probe in the test below, and a command added later would otherwise
    // call a handler whose object is gone.
    ~CommandProbe() {
        for (ecs::Subscription& subscription : subscriptions_) {
            subscription.Unsubscribe();
        }
    }

    // True only while the autoplayer's Step runs; the caller has to set and reset it.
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
        // Rounded rather than cut off, as the division can land just below a whole number and lose
        // a frame.
        const long frames = std::lround(options.minutes * 60.0 / kFrameStep);
        for (long frame = 0; frame < frames; ++frame) {
            // Taps left by the Step of the previous pass are delivered in here, while the flag is
            // false, so the commands they cause are counted in byTaps.
            host.Frame(kFrameStep);
            session.AfterFrame();
            const GameEntity* game = host.contexts().game().localEntity();
            // Shows that the run really reached a battle; without one, the absence of commands
            // made by the autoplayer would say little.
            battleFrames += game != nullptr && game->hasCombat() ? 1 : 0;
            if (session.begun()) {
                probe.inAutoplayer = true;
                autoplayer.Step(host.engine().time().time());
                probe.inAutoplayer = false;
            }
        }
        EXPECT_GT(battleFrames, 0);
        // The text after << is evaluated only when the check fails, and then the map has a first
        // entry to name.
        EXPECT_TRUE(probe.byAutoplayer.empty())
            << "made outside a tap: " << probe.byAutoplayer.begin()->first;
        // LeaveDungeon and EnableDefence are left out: they are counted, and must not come from
        // the autoplayer, but a run need not contain them.
        for (const char* kind : {"PlayZone", "MoveToNextLevel", "AttackTarget", "ActivateAbility",
                                 "LeaveCombat", "TakeObjectiveReward"}) {
            EXPECT_GT(probe.byTaps[kind], 0) << kind;
        }
    }
    // The block above has closed the host by now, so nothing is still using the folder when it is
    // deleted.
    fs::remove_all(options.data);
}

// The taps keep what each path asked led to, and know a path asked again by where its
// characters lie: a path of other characters at the same place, and every change to the objects
// on a kept path, must give what a fresh search gives.
TEST(ScreenTapsTest, KeptPathsAnswerAsAFreshSearchAfterTheirCharactersOrObjectsChange) {
    const fs::path folder = fs::temp_directory_path() / "tavern_screen_taps_kept";
    {
        engine::Engine engine(folder);
        engine::Scene& scene = engine.CreateScene("Test");
        engine::GameObject& root = scene.CreateGameObject("Root");
        engine::GameObject& panel = scene.CreateGameObject("Panel", &root.transform());
        engine::GameObject& other = scene.CreateGameObject("Other", &root.transform());
        // Paths given to these taps start below "Root", so "Panel" here stands for "Root/Panel" in
        // the full search further down.
        const ScreenTaps taps(&engine, "Root");

        std::string path = "Panel";
        const char* const at = path.data();
        EXPECT_EQ(taps.Find(path), &panel);
        // "Panel" and "Other" both have five characters, so the string keeps its buffer and its
        // length. Only the characters tell the two paths apart, and an answer remembered by
        // address and length alone would still give the panel.
        path.replace(0, path.size(), "Other");
        ASSERT_EQ(path.data(), at) << "the same characters' place";
        EXPECT_EQ(taps.Find(path), &other);
        path.replace(0, path.size(), "Panel");
        EXPECT_EQ(taps.Find(path), &panel);

        // Set by the case that moves another object in and used by the one that destroys it, so
        // the cases must run in the order listed.
        engine::GameObject* stray = nullptr;
        struct Case {
            const char* name;
            std::function<void()> change;
        };
        // Each change builds on the one before. After the rename, Root has no child called
        // "Panel"; then stray takes the name's place, is destroyed, and is followed by a new
        // object with the same name.
        const Case cases[] = {
            {"deactivated", [&] { panel.SetActive(false); }},
            {"active again", [&] { panel.SetActive(true); }},
            {"renamed", [&] { panel.SetName("Renamed"); }},
            {"another moved into the path",
             [&] {
                 // Made at the top of the scene first and given its parent afterwards, so that
                 // what is tested is a move and not a creation under Root.
                 stray = &scene.CreateGameObject("Panel");
                 stray->transform().SetParent(&root.transform());
             }},
            {"destroyed", [&] { scene.Destroy(*stray); }},
            // Once the destroyed one is freed, the next made may take its memory.
            {"replaced by another", [&] { scene.CreateGameObject("Panel", &root.transform()); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.change();
            // The first pass compares straight after the change, the second after the engine has
            // run a frame, so an answer that is right only before or only after that frame is
            // caught.
            for (int frame = 0; frame < 2; ++frame) {
                engine::GameObject* found = ui::UiDriver::Search(engine, "Root/Panel");
                EXPECT_EQ(taps.Find("Panel"), found) << frame;
                // The same path from a different place in memory than the literal above, so both
                // remembered copies have to follow the change.
                EXPECT_EQ(taps.Find(path), found) << frame;
                // An object that is missing and one that is there but inactive must both count as
                // not shown.
                EXPECT_EQ(taps.Shown("Panel"), found != nullptr && found->activeInHierarchy())
                    << frame;
                engine.Frame(1.0f / 30.0f);
            }
        }
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tavern::app
