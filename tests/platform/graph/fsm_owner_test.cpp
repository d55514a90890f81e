/*
 * Drives graph owners through a real engine, frame by frame, and checks what their objects,
 * listeners and tasks get to see. Components and probe tasks append to one journal, so the order
 * of its lines is the order of the calls; tests read it through Events() or WaitNotices(), which
 * also empty it. An owner must be given the runtime through Construct() before SwitchGraph(), and
 * the first state is entered on the next frame in which the owner runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.hpp"
#include "platform/engine/injector.hpp"
#include "platform/graph/blackboard_component.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/graph_load_error.hpp"
#include "platform/graph/send_message.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "probe_tasks.hpp"

namespace graph_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Notes its Update and the state notices of its object's graph.
class Recorder : public engine::Component, public graph::StateListener {
public:
    void OnStateEnter(const graph::State& state) override { Note("enter " + state.name); }
    void OnStateUpdate(const graph::State& state) override { Note("update " + state.name); }
    void OnStateExit(const graph::State& state) override { Note("exit " + state.name); }

protected:
    void Update() override { Note("Update"); }

private:
    // The object's name leads each line, so notices of different objects can be told apart, as in
    // "guest enter Wait".
    void Note(const std::string& what) {
        CurrentJournal().events.push_back(gameObject().name() + " " + what);
    }
};

// Gives every FSMOwner of a loaded or instantiated object the runtime, as the game's
// injection does.
class RuntimeInjector : public engine::IInjector {
public:
    // Holds a reference, so the runtime must outlive the injector.
    explicit RuntimeInjector(graph::Runtime& runtime) : runtime_(runtime) {}
    void InjectGameObject(engine::GameObject& root) override {
        for (auto* owner : root.GetComponentsInChildren<graph::FSMOwner>(true)) {
            owner->Construct(runtime_);
        }
    }

private:
    graph::Runtime& runtime_;
};

// A single state without transitions, so the graph stays in Wait until it is cleared or its object
// goes. The Id leads the probe's lines, as in "a:init".
const char* const kWaiting = R"({"start": "Wait", "states": [
    {"name": "Wait", "actions": [{"task": "Probe", "params": {"Id": "a"}}]}]})";

class FSMOwnerTest : public ::testing::Test {
protected:
    FSMOwnerTest() {
        SetJournal(&journal);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the folder's, so different tests do not share files. Removing
        // the folder first clears what an aborted run may have left behind.
        folder_ =
            std::filesystem::temp_directory_path() / (std::string("tavern_graph_") + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine_ = std::make_unique<engine::Engine>(folder_ / "data");
        graphs_ = std::make_unique<graph::EngineGraphRuntime>(*engine_);
        scene_ = &engine_->CreateScene("Test");
    }
    ~FSMOwnerTest() override {
        graphs_.reset();  // before the engine whose hook it holds; owners may outlive it
        engine_.reset();
        // The journal is detached only once the engine is gone, since actions stopped during
        // teardown may still write to it.
        SetJournal(nullptr);
        std::filesystem::remove_all(folder_);
    }

    // An object with a recorder and an injected owner (in this order, so the recorder's
    // Update comes first within the object).
    graph::FSMOwner& Unit(const std::string& name) {
        engine::GameObject& object = scene_->CreateGameObject(name);
        object.AddComponent<Recorder>();
        auto& owner = object.AddComponent<graph::FSMOwner>();
        owner.Construct(graphs_->runtime());
        return owner;
    }
    // Swapping hands over the lines and leaves the journal empty, so each call returns just what
    // came since the last one. Calling it and dropping the result clears the journal.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        events.swap(journal.events);
        return events;
    }
    // The state notices among the events, taken as Events() takes them.
    std::vector<std::string> WaitNotices() {
        std::vector<std::string> found;
        for (const std::string& event : Events()) {
            // The leading space picks out lines that name the state, such as "guest enter Wait";
            // "guest Update" and "a:init" do not match and are thrown away.
            if (event.find(" Wait") != std::string::npos) {
                found.push_back(event);
            }
        }
        return found;
    }
    void Frame(float dt = 0.5F) { engine_->Frame(dt); }

    Journal journal;
    // Owners point at this asset rather than at a copy, as currentGraph() shows, so it has to
    // outlive their use of it. The fixture's destructor resets the engine before members like this
    // one are destroyed.
    graph::GraphAsset waiting = Load("Waiting", kWaiting);
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<graph::EngineGraphRuntime> graphs_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(FSMOwnerTest, TicksOncePerFrameAfterTheUpdatesWithTheScaledTimeStep) {
    graph::FSMOwner& owner = Unit("guest");
    owner.SwitchGraph(waiting);
    EXPECT_EQ(owner.currentGraph(), &waiting);
    EXPECT_EQ(owner.parentGraph(), nullptr);
    // The state is current as soon as the graph is switched in, but its enter notice and its
    // action wait for the tick in the next frame.
    EXPECT_EQ(owner.currentStateName(), "Wait");
    Frame();
    EXPECT_THAT(Events(), ElementsAre("guest Update", "guest enter Wait", "a:init", "a:execute"));
    engine_->time().SetTimeScale(2.0F);
    Frame();
    // The default step of 0.5 times the scale of 2 gives the 1.00 the action sees. The action is
    // updated before the listeners hear of it.
    EXPECT_THAT(Events(), ElementsAre("guest Update", "a:update@1.00", "guest update Wait"));
}

TEST_F(FSMOwnerTest, StateNoticesReachOnlyTheComponentsOfTheOwnersObject) {
    graph::FSMOwner& guest = Unit("guest");
    // It has a recorder too, so a notice sent to the wrong object would show up as "worker enter
    // Wait".
    Unit("worker");  // runs nothing
    guest.SwitchGraph(waiting);
    // The first frame enters the state without an update notice, so only enter and exit are
    // expected below.
    Frame();
    guest.ClearGraph();
    std::vector<std::string> notices;
    for (const std::string& event : Events()) {
        if (event.find(" Wait") != std::string::npos) {
            notices.push_back(event);
        }
    }
    EXPECT_THAT(notices, ElementsAre("guest enter Wait", "guest exit Wait"));
}

TEST_F(FSMOwnerTest, ListenersThatJoinOrLeaveTheObjectHearTheNoticesFromThenOn) {
    graph::FSMOwner& owner = Unit("guest");
    engine::GameObject& object = owner.gameObject();
    owner.SwitchGraph(waiting);
    Frame();
    // Drops the enter notice, so that the checks below see updates alone.
    WaitNotices();
    Recorder& first = *object.GetComponent<Recorder>();
    // Both recorders carry the object's name, so two listeners show as the same line twice.
    object.AddComponent<Recorder>();
    Frame();
    EXPECT_THAT(WaitNotices(), ElementsAre("guest update Wait", "guest update Wait"));
    // Destroy() takes effect late: the next frame still gives two lines, and the one after it
    // gives one.
    scene_->Destroy(first);
    Frame();
    EXPECT_THAT(WaitNotices(), ElementsAre("guest update Wait", "guest update Wait"))
        << "a destroyed listener still hears the notices of its last frame";
    Frame();
    EXPECT_THAT(WaitNotices(), ElementsAre("guest update Wait"));

    // With no listener left, updates reach nobody until one joins again.
    scene_->Destroy(*object.GetComponent<Recorder>());
    // Of these three frames only the first gives a line, the last notice of the recorder just
    // destroyed. The other two run with no listener at all.
    Frame();
    Frame();
    Frame();
    EXPECT_THAT(WaitNotices(), ElementsAre("guest update Wait"));
    object.AddComponent<Recorder>();
    Frame();
    EXPECT_THAT(WaitNotices(), ElementsAre("guest update Wait"));
}

// On entering a state, adds a recorder to its object and stops the graph, which delivers the
// exit notice while the enter notice is still being delivered.
class Quitter : public engine::Component, public graph::StateListener {
public:
    void OnStateEnter(const graph::State& /*state*/) override {
        gameObject().AddComponent<Recorder>();
        // Clearing here, inside the enter notice, makes the exit notice run nested within it.
        GetComponent<graph::FSMOwner>()->ClearGraph();
    }
};

// The enter notice starts with the quitter and one recorder. The quitter comes first, adds a
// second recorder and clears the graph, so the nested exit reaches two recorders. Then the enter
// notice resumes and reaches only the first one, as the second was not in the list it began with.
// That gives exit, exit, enter.
TEST_F(FSMOwnerTest, AListenerChangingTheComponentsMidNoticeLetsTheNoticeFinish) {
    engine::GameObject& object = scene_->CreateGameObject("guest");
    object.AddComponent<Quitter>();
    object.AddComponent<Recorder>();
    auto& owner = object.AddComponent<graph::FSMOwner>();
    owner.Construct(graphs_->runtime());
    owner.SwitchGraph(waiting);
    Frame();
    // The exit reaches the components as they are then; the enter goes on to those it began with.
    EXPECT_THAT(WaitNotices(),
                ElementsAre("guest exit Wait", "guest exit Wait", "guest enter Wait"));
    EXPECT_EQ(owner.currentGraph(), nullptr);
}

// Hears entering and leaving states and keeps the update notice that does nothing.
class Stamper : public engine::Component, public graph::StateListener {
public:
    void OnStateEnter(const graph::State& state) override { Note("stamp in " + state.name); }
    void OnStateExit(const graph::State& state) override { Note("stamp out " + state.name); }

private:
    void Note(const std::string& what) {
        CurrentJournal().events.push_back(gameObject().name() + " " + what);
    }
};

TEST_F(FSMOwnerTest, AListenerThatIgnoresUpdatesStillHearsStatesComeAndGo) {
    graph::FSMOwner& owner = Unit("guest");
    engine::GameObject& object = owner.gameObject();
    Stamper& stamper = object.AddComponent<Stamper>();
    owner.SwitchGraph(waiting);
    Frame();
    Frame();
    // Asked after the second frame, the first one to send an update notice.
    EXPECT_TRUE(stamper.ignoresUpdates());
    Frame();
    object.AddComponent<Recorder>();  // a new list: the stamper is still left out of updates
    Frame();
    owner.ClearGraph();
    // Four updates come from four frames: the first only enters, the second and third reach one
    // recorder, and the fourth reaches two. The exit follows the order in which the components
    // were added: recorder, stamper, new recorder.
    EXPECT_THAT(WaitNotices(),
                ElementsAre("guest enter Wait", "guest stamp in Wait", "guest update Wait",
                            "guest update Wait", "guest update Wait", "guest update Wait",
                            "guest exit Wait", "guest stamp out Wait", "guest exit Wait"));
}

TEST_F(FSMOwnerTest, RunsOnlyWhileEnabledAndActive) {
    graph::FSMOwner& owner = Unit("guest");
    owner.SwitchGraph(waiting);
    owner.SetEnabled(false);
    Frame();
    // Only the owner is disabled, so the recorder beside it still gets its Update while the graph
    // waits.
    EXPECT_THAT(Events(), ElementsAre("guest Update"));
    owner.SetEnabled(true);
    owner.gameObject().SetActive(false);
    Frame();
    // With the whole object inactive, even the recorder is silent.
    EXPECT_THAT(Events(), IsEmpty());
    owner.gameObject().SetActive(true);
    Frame();
    // The start was held back, not lost: the enter notice and the action's first steps come on the
    // first frame in which the owner is enabled and its object active.
    EXPECT_THAT(Events(), ElementsAre("guest Update", "guest enter Wait", "a:init", "a:execute"));
}

TEST_F(FSMOwnerTest, AnObjectBeingDestroyedIsNotTickedAndItsActionsAreStopped) {
    graph::FSMOwner& owner = Unit("guest");
    owner.SwitchGraph(waiting);
    Frame();
    Events();
    scene_->Destroy(owner.gameObject());
    Frame();
    // Unlike a single destroyed component, which still hears its last frame, a destroyed object
    // gets neither its Update nor an exit notice; only the action's stop is noted. The owner also
    // leaves the runtime's count.
    EXPECT_THAT(Events(), ElementsAre("a:stop"));
    EXPECT_EQ(graphs_->runtime().ownerCount(), 0U);
}

TEST_F(FSMOwnerTest, SharesTheObjectsBlackboardComponent) {
    graph::GraphAsset timed = Load("Timed", R"({"start": "A", "variables": {"ActionTime": 1},
        "states": [{"name": "A", "actions": [{"task": "ReadDuration",
                                              "params": {"Duration": {"bind": "ActionTime"}}}]}]})");
    engine::GameObject& object = scene_->CreateGameObject("guest");
    auto& board = object.AddComponent<graph::BlackboardComponent>();
    auto& owner = object.AddComponent<graph::FSMOwner>();
    owner.Construct(graphs_->runtime());
    // Set before the graph is switched in, whose own variables give ActionTime as 1. The task
    // reads 4.00, so a value already on the board wins over the graph's default.
    board.blackboard().SetFloat("ActionTime", 4.0F);
    owner.SwitchGraph(timed);
    EXPECT_EQ(&owner.blackboard(), &board.blackboard());
    Frame();
    EXPECT_THAT(Events(), ElementsAre("duration 4.00"));
}

TEST_F(FSMOwnerTest, AnOwnerThatWasNotInjectedRefusesToRun) {
    engine::GameObject& object = scene_->CreateGameObject("guest");
    auto& owner = object.AddComponent<graph::FSMOwner>();
    // Construct() is left out here, and the refusal comes at once from SwitchGraph(), not on a
    // later frame.
    EXPECT_THROW(owner.SwitchGraph(waiting), std::logic_error);
}

TEST_F(FSMOwnerTest, StartsTheGraphItsSceneNamesAndTasksReachTheirObject) {
    // A task that notes the name of the object it runs on.
    struct WhereAmI : graph::ActionTask {
        void OnExecute() override {
            CurrentJournal().events.push_back("on " + graph::AgentObject(*this).name());
        }
    };
    graph::TaskRegistry registry = ProbeRegistry();
    registry.Register<WhereAmI>("WhereAmI");
    // The types have to be known before the file that uses them is loaded.
    graph::RegisterGraphTypes(engine_->assetTypes(), engine_->componentTypes());
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // LoadFile() reads it.
    std::ofstream(folder_ / "assets.json") << R"([
        {"type": "StateMachineGraph", "id": "graph.guest", "fields": {
            "start": "Go", "states": [{"name": "Go", "actions": [{"task": "WhereAmI"}]}]}},
        {"type": "Scene", "id": "Main", "objects": [
            {"name": "guest", "components": [{"type": "Blackboard"},
                                             {"type": "FSMOwner", "fields": {"Graph": "graph.guest"}}]}]}
    ])";
    engine_->assets().LoadFile(folder_ / "assets.json");
    // Building needs the loaded assets and a registry that already knows WhereAmI, since an
    // unknown task name fails the build.
    graph::BuildStateMachines(engine_->assets(), registry);
    RuntimeInjector injector(graphs_->runtime());
    // Set before the scene is loaded, so that its owner has the runtime by the time it starts its
    // graph.
    engine_->SetInjector(&injector);
    engine_->LoadScene("Main");
    Frame();
    EXPECT_THAT(Events(), ElementsAre("on guest"));
    auto* owner = engine_->FindObjectOfType<graph::FSMOwner>();
    ASSERT_NE(owner, nullptr);
    // Compares addresses: the owner runs the asset's own graph, not a copy.
    EXPECT_EQ(owner->currentGraph(),
              &engine_->assets().Get<graph::StateMachineAsset>("graph.guest").graph());
}

TEST_F(FSMOwnerTest, ABadGraphAssetFailsTheBuildNamingItAndItsFile) {
    graph::RegisterGraphTypes(engine_->assetTypes(), engine_->componentTypes());
    // The file holds one bare object instead of a list; the file name in the expected error shows
    // that it was loaded all the same.
    std::ofstream(folder_ / "assets.json") << R"(
        {"type": "StateMachineGraph", "id": "graph.worker", "fields": {
            "start": "Go", "states": [{"name": "Go", "actions": [{"task": "Juggle"}]}]}})";
    engine_->assets().LoadFile(folder_ / "assets.json");
    try {
        graph::BuildStateMachines(engine_->assets(), ProbeRegistry());
        // Without this, a build that wrongly succeeds would pass unnoticed, as the check sits in
        // the catch block.
        FAIL() << "built";
    } catch (const graph::GraphLoadError& error) {
        EXPECT_EQ(std::string(error.what()),
                  (folder_ / "assets.json").string() +
                      ": Graph \"graph.worker\", state \"Go\": unknown task \"Juggle\"");
    }
    // The asset can still be looked up after the failed build, but asking it for its graph throws.
    EXPECT_THROW(engine_->assets().Get<graph::StateMachineAsset>("graph.worker").graph(),
                 std::logic_error);
}

// A component beside the owner that takes the notice "Done".
class DoneReceiver : public engine::Component {
public:
    DoneReceiver() {
        // Registered in the constructor, so the object takes the notice as soon as the component
        // is added.
        AddMessageHandler("Done", [this] { ++received; });
    }
    int received = 0;
};

TEST_F(FSMOwnerTest, SendMessageTellsTheOwnersObjectAndFailsWhenNothingTakesTheNotice) {
    graph::TaskRegistry registry = ProbeRegistry();
    // Adds SendMessage to the probe tasks; it must come before FromJson(), which looks task names
    // up in this registry.
    graph::RegisterEngineTasks(registry);
    // The two end states record the outcome: Told if the action succeeded, Refused if it failed.
    const graph::GraphAsset tell =
        graph::GraphAsset::FromJson("Tell", nlohmann::json::parse(R"({"start": "Tell", "states": [
            {"name": "Tell", "actions": [{"task": "SendMessage", "params": {"MethodName": "Done"}}],
             "transitions": [{"to": "Told", "when": "succeeded"}, {"to": "Refused", "when": "failed"}]},
            {"name": "Told"}, {"name": "Refused"}]})"),
                                    registry);
    graph::FSMOwner& owner = Unit("kitchen");
    auto& receiver = owner.gameObject().AddComponent<DoneReceiver>();
    owner.SwitchGraph(tell);
    Frame();
    Frame();
    // Still one after two frames, so the notice is sent once and not on each tick.
    EXPECT_EQ(receiver.received, 1);
    EXPECT_EQ(owner.currentStateName(), "Told");

    // This object has no receiver, so the action fails. The kitchen's graph rests in Told
    // meanwhile and sends nothing more, so its count would rise only if the hall's notice reached
    // it.
    graph::FSMOwner& alone = Unit("hall");
    alone.SwitchGraph(tell);
    Frame();
    Frame();
    EXPECT_EQ(alone.currentStateName(), "Refused");
    EXPECT_EQ(receiver.received, 1) << "only its own object is told";
}

}  // namespace
}  // namespace graph_test
