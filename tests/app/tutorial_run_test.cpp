// The shipped tutorial on a fresh folder, played by someone who only does what the overlay
// shows: the dialog when its tap label shows, the catcher of a catching marker, the scene
// object behind a marker that only points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/tutorial_autoplay.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "run_observer.hpp"
#include "run_options.hpp"
#include "run_session.hpp"
#include "start_report.hpp"
#include "tutorial/save_point.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "ui/input/ui_input_handler.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Step = std::pair<int, std::string>;
using ::testing::ElementsAre;

// Follows the overlay until the player has passed `followUntil` save points (for good when
// negative), then only watches; notes where the graph started and what the game holds when it
// stops.
class OverlayFollower : public RunObserver {
public:
    explicit OverlayFollower(int followUntil = -1) : followUntil_(followUntil) {}

    void Started(GameHost& host) override {
        autoplay_ = std::make_unique<TutorialAutoplay>(host.engine());
        const auto overlays = host.engine().FindObjectsOfType<Tutorial::UITutorial>(true);
        ASSERT_EQ(overlays.size(), 1U);
        owner_ = overlays.front()->GetComponent<graph::FSMOwner>();
        ASSERT_NE(owner_, nullptr);
    }
    void AfterFrame(GameHost& host) override {
        if (owner_ == nullptr) {
            return;
        }
        if (!started && !owner_->currentStateName().empty()) {
            started = true;
            startState = owner_->blackboard().Get<std::string>("StartState").value_or("?");
        }
        PlayerEntity* player = host.contexts().player().localEntity();
        const int passed = player != nullptr ? StoredStep(*player) : 0;
        if (followUntil_ < 0 || passed < followUntil_) {
            autoplay_->Step();
        }
    }
    void Stopped(GameHost& host) override {
        endState = owner_ != nullptr ? owner_->currentStateName() : "";
        timeScale = host.engine().time().timeScale();
        const auto handlers = host.engine().FindObjectsOfType<UI::UIInputHandler>(true);
        cameraLocked = handlers.empty() || handlers.front()->IsLocked();
        if (PlayerEntity* player = host.contexts().player().localEntity()) {
            storedStep = StoredStep(*player);
        }
    }

    bool started = false;
    std::string startState;
    std::string endState;
    float timeScale = 0;
    bool cameraLocked = true;
    std::int32_t storedStep = 0;

private:
    static std::int32_t StoredStep(PlayerEntity& player) {
        return player.GetStorageValue(Tutorial::SavePoint::CounterKey, std::int32_t{0});
    }

    int followUntil_;
    std::unique_ptr<TutorialAutoplay> autoplay_;
    graph::FSMOwner* owner_ = nullptr;
};

// The "tutorial" events of the folder's analytics, in order.
std::vector<Step> TutorialSteps(const fs::path& data) {
    std::vector<Step> steps;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const json event = json::parse(line);
        if (event["event"] == "tutorial") {
            steps.emplace_back(std::stoi(event["parameters"]["step"].get<std::string>()),
                               event["parameters"]["step_name"].get<std::string>());
        }
    }
    return steps;
}

void RunFollowed(RunOptions& options, OverlayFollower& follower) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(options, out, err, &follower), 0) << out.str() << err.str();
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();
}

// The overlay must be active when the scene injects it, or the main tutorial never starts; its
// owner waits for the load, which tells it where to resume.
TEST(TutorialRunTest, TheShippedOverlayIsActiveAtInjectionAndWaitsForTheLoad) {
    RunOptions options = FreshRun("tavern_tutorial_scene", 0, false);
    HostSettings settings{options.assets, options.data};
    GameHost host(settings);
    const auto overlays = host.engine().FindObjectsOfType<Tutorial::UITutorial>(true);
    ASSERT_EQ(overlays.size(), 1U);
    EXPECT_TRUE(overlays.front()->gameObject().activeInHierarchy());
    const auto* owner = overlays.front()->GetComponent<graph::FSMOwner>();
    ASSERT_NE(owner, nullptr);
    host.Frame(1.0F / 30);
    EXPECT_EQ(owner->currentStateName(), "") << "started before the load";
    for (const Tutorial::DialogViewType used :
         {Tutorial::DialogViewType::RightBottom, Tutorial::DialogViewType::TopRight}) {
        const auto item = overlays.front()->items().find(used);
        ASSERT_NE(item, overlays.front()->items().end());
        EXPECT_NE(item->second.Text.get(), nullptr);
        EXPECT_NE(item->second.ClickLabel.get(), nullptr);
    }
    fs::remove_all(options.data);
}

TEST(TutorialRunTest, FollowingOnlyTheOverlayReachesTheEndWithAStepPerSavePoint) {
    RunOptions options = FreshRun("tavern_tutorial_follow", 1, false);
    OverlayFollower follower;
    RunFollowed(options, follower);
    EXPECT_TRUE(follower.started);
    EXPECT_EQ(follower.startState, "") << "a new game starts at the beginning";
    EXPECT_EQ(follower.endState, "End");
    EXPECT_THAT(TutorialSteps(options.data),
                ElementsAre(Step{0, "Welcomed"}, Step{1, "Built"}, Step{2, "Served"},
                            Step{3, "Collected"}, Step{4, "ObjectiveGiven"}, Step{5, "Finished"}));
    EXPECT_EQ(follower.storedStep, 6);
    EXPECT_EQ(follower.timeScale, 1.0F);
    EXPECT_FALSE(follower.cameraLocked);
    fs::remove_all(options.data);
}

TEST(TutorialRunTest, AQuitAfterTheSecondSavePointResumesAfterItAndStillEnds) {
    RunOptions options = FreshRun("tavern_tutorial_resume", 0.5, false);
    OverlayFollower first(2);
    RunFollowed(options, first);
    EXPECT_NE(first.endState, "End");
    EXPECT_EQ(first.storedStep, 2);
    EXPECT_TRUE(first.cameraLocked) << "the tutorial holds the camera while it runs";

    options.minutes = 1;
    OverlayFollower second;
    RunFollowed(options, second);
    EXPECT_EQ(second.startState, "Built");
    EXPECT_EQ(second.endState, "End");
    EXPECT_THAT(TutorialSteps(options.data),
                ElementsAre(Step{0, "Welcomed"}, Step{1, "Built"}, Step{2, "Served"},
                            Step{3, "Collected"}, Step{4, "ObjectiveGiven"}, Step{5, "Finished"}));
    EXPECT_EQ(second.timeScale, 1.0F);
    EXPECT_FALSE(second.cameraLocked);
    fs::remove_all(options.data);
}

// A guest of the tutorial left waiting gives up its order and walks out unserved: that is no
// served guest, and its seat has nothing to collect, so the tutorial sends another guest rather
// than moving on to a revenue that cannot come.
TEST(TutorialRunTest, AGuestThatLeavesUnservedIsFollowedByAnotherOne) {
    RunOptions options = FreshRun("tavern_tutorial_guest_left", 0.5, false);
    OverlayFollower builds(2);
    RunFollowed(options, builds);
    ASSERT_EQ(builds.storedStep, 2);

    options.minutes = 1.5;
    OverlayFollower waits(2);
    RunFollowed(options, waits);
    EXPECT_EQ(waits.storedStep, 2) << "no guest was served";

    options.minutes = 1;
    OverlayFollower serves;
    RunFollowed(options, serves);
    EXPECT_EQ(serves.endState, "End");
    EXPECT_THAT(TutorialSteps(options.data),
                ElementsAre(Step{0, "Welcomed"}, Step{1, "Built"}, Step{2, "Served"},
                            Step{3, "Collected"}, Step{4, "ObjectiveGiven"}, Step{5, "Finished"}));
    fs::remove_all(options.data);
}

// The overlay followed and its graph owner are looked for again once the scene has changed:
// an overlay that is gone, or one whose owner is gone, no longer holds the rest of the play
// (after a tap, the step in the same frame only says whether the tutorial holds).
TEST(TutorialRunTest, AnOverlayOrGraphOwnerThatIsDestroyedNoLongerHoldsThePlay) {
    struct Case {
        const char* name;
        std::function<void(Tutorial::UITutorial&)> destroy;
        // Whether the overlay left may still tap what it shows.
        bool mayTap;
    };
    const Case cases[] = {
        {"the overlay",
         [](Tutorial::UITutorial& overlay) { engine::Destroy(overlay.gameObject()); }, false},
        {"its graph owner",
         [](Tutorial::UITutorial& overlay) {
             engine::Destroy(*overlay.GetComponent<graph::FSMOwner>());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunOptions options = FreshRun("tavern_tutorial_overlay_gone", 0, false);
        GameHost host({options.assets, options.data});
        RunSession session(host.contexts(), host.startingCards());
        TutorialAutoplay autoplay(host.engine());
        bool holds = false;
        for (int frame = 0; frame < 300 && !holds; ++frame) {
            host.Frame(kFrameStep);
            session.AfterFrame();
            holds = session.begun() && autoplay.Step();
        }
        ASSERT_TRUE(holds) << "the main tutorial did not begin";
        EXPECT_TRUE(autoplay.Step());
        const auto overlays = host.engine().FindObjectsOfType<Tutorial::UITutorial>(true);
        ASSERT_EQ(overlays.size(), 1U);
        ASSERT_NE(overlays.front()->GetComponent<graph::FSMOwner>(), nullptr);
        c.destroy(*overlays.front());
        host.Frame(kFrameStep);
        session.AfterFrame();
        const bool tapped = autoplay.Step();
        EXPECT_TRUE(c.mayTap || !tapped);
        EXPECT_FALSE(autoplay.Step());
        fs::remove_all(options.data);
    }
}

// A quit at any other save point (the objective's comes in the same frame as the collected
// revenue's): the next run starts after it, and what the tutorial points at there is what it
// waits for (after a load the build markers are not in a new game's order), also when a long
// absence shows the offline revenue over the world.
struct ResumeCase {
    int quitAfter;
    const char* startState;
    bool leftLongAgo;
};

class TutorialResumeTest : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(TutorialResumeTest, ResumesAfterItsSavePointAndStillEnds) {
    const ResumeCase& param = GetParam();
    RunOptions options = FreshRun("tavern_tutorial_resume_at_" + std::to_string(param.quitAfter) +
                                      (param.leftLongAgo ? "_away" : ""),
                                  0.5, false);
    OverlayFollower first(param.quitAfter);
    RunFollowed(options, first);
    EXPECT_EQ(first.storedStep, param.quitAfter);
    if (param.leftLongAgo) {
        LeftLongAgo(options.data / kSaveFile);
    }

    options.minutes = 1;
    OverlayFollower second;
    RunFollowed(options, second);
    EXPECT_EQ(second.startState, param.startState);
    EXPECT_EQ(second.endState, "End");
    EXPECT_THAT(TutorialSteps(options.data),
                ElementsAre(Step{0, "Welcomed"}, Step{1, "Built"}, Step{2, "Served"},
                            Step{3, "Collected"}, Step{4, "ObjectiveGiven"}, Step{5, "Finished"}));
    EXPECT_FALSE(second.cameraLocked);
    fs::remove_all(options.data);
}

INSTANTIATE_TEST_SUITE_P(SavePoints, TutorialResumeTest,
                         ::testing::Values(ResumeCase{1, "Welcomed", false},
                                           ResumeCase{1, "Welcomed", true},
                                           ResumeCase{3, "Served", false},
                                           ResumeCase{3, "Served", true},
                                           ResumeCase{5, "ObjectiveGiven", false}),
                         [](const auto& info) {
                             return std::string(info.param.startState) +
                                    (info.param.leftLongAgo ? "AfterALongAbsence" : "");
                         });

}  // namespace
}  // namespace tavern::app
