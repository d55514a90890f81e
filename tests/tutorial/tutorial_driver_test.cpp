// The main tutorial's driver and save points, and the further tutorials' activator: where a
// restart resumes, what each save point reports and counts, and the game never left paused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/field_visitor.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tutorial/save_point.hpp"
#include "tutorial/tutorial_activator.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "tutorial_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;

// Three save points, each a state of its own; the first state picks its way from
// "StartState". "Paused" pauses the game and waits; a resume at "Second" skips the unpause.
const char* const kMainGraph = R"({"start": "Choose",
  "variables": {"StartState": {"type": "text"}},
  "states": [
    {"name": "Choose", "transitions": [
      {"to": "AfterSecond", "condition": {"task": "CompareText",
         "params": {"Variable": {"bind": "StartState"}, "Value": "Second"}}},
      {"to": "First", "when": "finished"}]},
    {"name": "First", "actions": [{"task": "SavePoint", "params": {"StateName": "First"}}],
     "transitions": [{"to": "Paused", "when": "succeeded"}]},
    {"name": "Paused", "actions": [{"task": "TogglePauseGame", "params": {"PauseState": true}}],
     "transitions": [{"to": "Second", "when": "succeeded"}]},
    {"name": "Second", "actions": [{"task": "SavePoint", "params": {"StateName": "Second"}}],
     "transitions": [{"to": "AfterSecond", "when": "succeeded"}]},
    {"name": "AfterSecond", "actions": [{"task": "SavePoint", "params": {"StateName": "Third"}}],
     "transitions": [{"to": "End", "when": "succeeded"}]},
    {"name": "End"}]})";

class TutorialDriverTest : public TutorialFixture {
protected:
    graph::FSMOwner& MainTutorial() {
        auto [owner, overlay] = Owner<Tutorial::UITutorial>("Tutorial");
        const graph::GraphAsset& graph = Graph(kMainGraph);
        owner->SwitchGraph(graph);
        owner->Stop(true);  // as the scene holds it: ready, waiting for the load
        return *owner;
    }
};

TEST_F(TutorialDriverTest, SavePointsCountStepsOverTheWholeHistoryAndARestartResumes) {
    graph::FSMOwner& owner = MainTutorial();
    Load();
    Frames(8);
    EXPECT_EQ(owner.currentStateName(), "End");
    EXPECT_THAT(TutorialSteps(), ElementsAre(0, 1, 2));
    EXPECT_EQ(player->GetStorageValue(Tutorial::SavePoint::CounterKey, std::int32_t{0}), 3);
    EXPECT_EQ(player->safePointState()->FSMState, "Third");
    EXPECT_EQ(analytics.events[1].parameters[0].first, "step_name");
    EXPECT_EQ(std::get<std::string>(analytics.events[1].parameters[0].second), "Second");
    // Each read of a stored counter names its type; the first point found none to read.
    const auto info = LogLines(engine::LogType::Info);
    EXPECT_EQ(std::count(info.begin(), info.end(), "result type is: int64"), 2);

    // Quit after the second save point: the next start resumes after it and counts on.
    player->ReplaceSafePointState("Second");
    Load();
    EXPECT_EQ(owner.blackboard().Get<std::string>("StartState"), "Second");
    Frames(6);
    EXPECT_EQ(owner.currentStateName(), "End");
    EXPECT_THAT(TutorialSteps(), ElementsAre(0, 1, 2, 3)) << "the third point passed again";
}

// Reads editor fields from JSON, every reference naming `asset`.
template <class T>
void ReadFields(T& target, nlohmann::json fields, engine::Object& asset) {
    class OneAsset : public engine::ReferenceCodec {
    public:
        explicit OneAsset(engine::Object& named) : _named(named) {}
        nlohmann::json Encode(const engine::Object*, const void*) override { return nullptr; }
        engine::Object* Decode(const nlohmann::json&, const void*&) override { return &_named; }

    private:
        engine::Object& _named;
    } codec(asset);
    engine::FieldVisitor visit(engine::FieldVisitor::Mode::Read, fields, codec, "test", "fields");
    target.Fields(visit);
}

// The scene names the main graph on the overlay's owner; with the overlay switched off when it
// is injected, switching it on later starts nothing, and neither does a load.
TEST_F(TutorialDriverTest, AnOverlaySwitchedOffAtInjectionNeverStartsTheTutorial) {
    graph::StateMachineAsset asset;
    ReadFields(asset, nlohmann::json::parse(kMainGraph), asset);
    asset.Build(registry);
    engine::GameObject& object = scene().CreateGameObject("Tutorial");
    objects.push_back(&object);
    object.SetActive(false);
    auto& owner = object.AddComponent<graph::FSMOwner>();
    ReadFields(owner, {{"Graph", "graph.tutorial"}}, asset);
    container.Inject(owner);
    owner.SetUnscaledTime(true);
    container.Inject(object.AddComponent<Tutorial::UITutorial>());
    Frames(1);

    object.SetActive(true);
    Frames(4);
    Load();
    Frames(4);
    EXPECT_TRUE(TutorialSteps().empty());
    EXPECT_EQ(owner.currentGraph(), nullptr);
}

TEST_F(TutorialDriverTest, ALoadWhilePausedResumesTheGameAtFullSpeed) {
    graph::FSMOwner& owner = MainTutorial();
    Load();
    Frames(4);
    ASSERT_EQ(engine->time().timeScale(), 0.0F) << "the graph paused the game";
    // The debug "Load" while paused; the resumed path passes no unpause.
    player->ReplaceSafePointState("Second");
    Load();
    Frames(4);
    EXPECT_EQ(owner.currentStateName(), "End");
    EXPECT_EQ(engine->time().timeScale(), 1.0F);
}

TEST_F(TutorialDriverTest, AStoredStepThatDoesNotReadCountsFromZeroAndTheGraphGoesOn) {
    struct Case {
        const char* what;
        StorageValue stored;
    };
    for (const Case& c : {Case{"text", StorageValue(std::string("abc"))},
                          Case{"out of range", StorageValue(std::int64_t{1} << 40)}}) {
        SCOPED_TRACE(c.what);
        analytics.events.clear();
        player->SetStorageValue(Tutorial::SavePoint::CounterKey, c.stored);
        if (player->hasSafePointState()) {
            player->RemoveSafePointState();
        }
        graph::FSMOwner& owner = MainTutorial();
        Load();
        Frames(2);
        ASSERT_FALSE(TutorialSteps().empty());
        EXPECT_EQ(TutorialSteps().front(), 0);
        EXPECT_GE(player->GetStorageValue(Tutorial::SavePoint::CounterKey, std::int32_t{0}), 1)
            << "counted on from 0";
        EXPECT_NE(owner.currentStateName(), "First") << "not stalled at the save point";
        const auto warnings = LogLines(engine::LogType::Warning);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings.back().find("\"TutorialStep\""), std::string::npos);
        engine::Destroy(owner.gameObject());
        objects.clear();
        Frames(1);
    }
}

const char* const kFurtherGraph = R"({"start": "Run", "states": [{"name": "Run"}]})";

class TutorialActivatorTest : public TutorialFixture {};

TEST_F(TutorialActivatorTest, RunsUntilItsFlagIsStoredThenStaysStoppedAndDiesWithItsObject) {
    auto [owner, activator] = Owner<Tutorial::TutorialActivator>("Kitchen");
    activator->_keyName = "tutorial.kitchen";
    owner->SwitchGraph(Graph(kFurtherGraph));
    owner->Stop(true);

    Load();
    EXPECT_NE(owner->currentGraph(), nullptr) << "no flag: it runs";
    activator->TutorialComplete();
    EXPECT_TRUE(player->GetStorageValue("tutorial.kitchen", false));
    Load();
    EXPECT_EQ(owner->currentGraph(), nullptr);
    EXPECT_EQ(owner->stopResult(), true);

    // A flag that does not read as a bool counts as not done.
    player->SetStorageValue("tutorial.kitchen", std::string("maybe"));
    Load();
    EXPECT_NE(owner->currentGraph(), nullptr);

    // Gone with its object: the next load reaches nothing (ASan would see a dead owner).
    engine::Destroy(owner->gameObject());
    objects.clear();
    Frames(1);
    Load();
    SUCCEED();
}

}  // namespace
}  // namespace tavern::testing
