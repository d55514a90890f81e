// Tutorial tasks that find, wait for and change things of the game: building sites and
// placements by their point, the selection waits, objective slots, a site's lock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "platform/engine/camera.hpp"
#include "platform/graph/graph_load_error.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tutorial/game_tasks.hpp"
#include "tutorial_fixture.hpp"

namespace tavern::testing {
namespace {

// Sets up a locked building site and a placement that share the point "point.bar", plus one graph
// owner, then runs tutorial tasks against them. A test passes JSON task entries to Run, which
// starts them on the shared owner, and then reads the outcome from the blackboard, the entities or
// the name of the current state. Waits and conditions also need Frames calls to move on, while
// simple tasks are checked as soon as Run returns. Two tests cover graphs that must be refused
// while they load, before anything runs.
class CatalogueTest : public TutorialFixture {
protected:
    CatalogueTest() {
        // The asset types go in before LoadAssets, because the JSON entries name their type and
        // the loader has to know it by then.
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        LoadAssets(R"([
          {"type": "PlacementPoint", "id": "point.bar", "fields": {"_id": "bar"}},
          {"type": "PlacementPoint", "id": "point.kitchen", "fields": {"_id": "kitchen"}}])");
        bar = engine->assets().Find<PlacementPoint>("point.bar");
        site = contexts.game().CreateEntity();
        // The site refers to the point by its asset id and the placement by a pointer to the
        // loaded asset, so the single parameter "point.bar" has to lead to both.
        site->AddId("point.bar");
        // Locked from the start, so that the effect of UnlockPoint can be seen.
        site->isLock(true);
        placement = contexts.placement().CreateEntity();
        placement->AddOwnerPoint(bar);
        owner = &GraphOwner("Tutorial");
    }

    // One state running `action`, then "Done".
    void Run(const std::string& action, const std::string& variables = "{}") {
        // The action text may hold several task objects separated by commas, which then share the
        // one state; variables is a JSON object declaring the blackboard variables that the tasks
        // bind to.
        RunActions(*owner, action, variables);
    }

    const PlacementPoint* bar = nullptr;
    GameEntity* site = nullptr;
    PlacementEntity* placement = nullptr;
    graph::FSMOwner* owner = nullptr;
};

TEST_F(CatalogueTest, PointTasksFindTheSiteAndThePlacementAndUnlockTheSite) {
    const char* vars = R"({"Site": {"type": "GameEntity"}, "Built": {"type": "PlacementEntity"}})";
    // The test calls no Frames before its checks, so all three tasks must have done their work by
    // the time Run returns.
    Run(R"({"task": "GetGameEntityByPoint", "params": {"Point": "point.bar",
                                                       "OutEntity": {"bind": "Site"}}},
           {"task": "GetPlacementByPoint", "params": {"Point": "point.bar",
                                                      "OutPlacement": {"bind": "Built"}}},
           {"task": "UnlockPoint", "params": {"Point": "point.bar"}})",
        vars);
    EXPECT_EQ(owner->blackboard().Get<GameEntity*>("Site"), site);
    EXPECT_EQ(owner->blackboard().Get<PlacementEntity*>("Built"), placement);
    EXPECT_FALSE(site->isLock());

    // The kitchen point is a loaded asset that no placement refers to, so the graph loads and the
    // task runs, but the result has to be null.
    Run(R"({"task": "GetPlacementByPoint", "params": {"Point": "point.kitchen",
                                                      "OutPlacement": {"bind": "Built"}}})",
        vars);
    EXPECT_EQ(owner->blackboard().Get<PlacementEntity*>("Built"), nullptr) << "none built";

    // The placement goes: what the graph holds of it reads empty.
    Run(R"({"task": "GetPlacementByPoint", "params": {"Point": "point.bar",
                                                      "OutPlacement": {"bind": "Built"}}})",
        vars);
    // The blackboard still holds the bar placement here. Reading it after Destroy must give null
    // and not a pointer to the dead entity; the fixture's own placement pointer must not be used
    // past this line.
    placement->Destroy();
    EXPECT_EQ(owner->blackboard().Get<PlacementEntity*>("Built"), nullptr);

    // No asset has the id "point.cellar", unlike the unused but loaded kitchen point, so the
    // failure has to come from building the graph and not from running the task.
    EXPECT_THROW(Graph(R"({"start": "A", "states": [{"name": "A", "actions": [
                   {"task": "UnlockPoint", "params": {"Point": "point.cellar"}}]}]})"),
                 graph::GraphLoadError);
}

// One row of the selection test: the starting state and the two results expected after one frame.
// In both rows a wait either ends at once or listens, never both.
struct SelectionCase {
    bool selectedBefore;
    bool endsAtOnce;
    bool listens;
};

TEST_F(CatalogueTest, ASelectionWaitEndsAtOnceOnTheSelectedPlacementElseListensUntilStopped) {
    for (const SelectionCase& c :
         {SelectionCase{true, true, false}, SelectionCase{false, false, true}}) {
        SCOPED_TRACE(c.selectedBefore ? "selected before" : "not selected");
        // Both rows share the same contexts, and the first leaves its selection behind, so the
        // second has to remove it. The hasSelection check keeps the removal to the case where
        // there is one.
        if (c.selectedBefore) {
            contexts.uI().ReplaceSelection(placement);
        } else if (contexts.uI().hasSelection()) {
            contexts.uI().RemoveSelection();
        }
        // Set before Run so that the wait finds its target when it starts. The variables passed to
        // Run only declare the type, and the test relies on that declaration keeping the value.
        owner->blackboard().Set<PlacementEntity*>("Target", placement);
        Run(R"({"task": "WaitForSelectPlacement", "params": {"Target": {"bind": "Target"}}})",
            R"({"Target": {"type": "PlacementEntity"}})");
        Frames(1);
        EXPECT_EQ(owner->currentStateName() == "Done", c.endsAtOnce);
        EXPECT_EQ(placement->hasPlacementSelectedListener(), c.listens);
        // Clearing the graph stops a wait that is still running in the second row, which must then
        // take its listener off the placement.
        owner->ClearGraph();
        EXPECT_FALSE(placement->hasPlacementSelectedListener()) << "removed when it stops";
    }
}

// The second run tells adding from replacing: 2 and then 1 must give 3, where a plain assignment
// would leave 1.
TEST_F(CatalogueTest, ObjectiveSlotsAreAddedToWhatThePlayerHas) {
    Run(R"({"task": "AddObjectivesCapacity", "params": {"Value": 2}})");
    EXPECT_EQ(player->objectivesCapacity()->Value, 2);
    Run(R"({"task": "AddObjectivesCapacity", "params": {"Value": 1}})");
    EXPECT_EQ(player->objectivesCapacity()->Value, 3);
}

TEST_F(CatalogueTest, QueuedObjectivesKeepEveryAppendInOrder) {
    LoadAssets(R"([{"type": "ObjectiveScriptableEntity", "id": "objective.first",
                   "fields": {"_id": "first"}}])");
    const char* append =
        R"({"task": "AddObjectiveToQueue", "params": {"Objective": "objective.first"}})";
    // The same objective is queued twice on purpose: a container that dropped duplicates would end
    // with one item instead of two.
    Run(append);
    Run(append);
    ASSERT_TRUE(player->hasCustomObjectivesQueue());
    EXPECT_EQ(player->customObjectivesQueue()->Items.size(), 2U) << "the same one, twice";
}

TEST_F(CatalogueTest, AComponentCheckHoldsOnceTheBoundEntityHasTheComponent) {
    UnitEntity* unit = contexts.unit().CreateEntity();
    owner->blackboard().Set<UnitEntity*>("U", unit);
    owner->SwitchGraph(Graph(R"({"start": "A", "variables": {"U": {"type": "UnitEntity"}},
        "states": [{"name": "A", "transitions": [{"to": "B", "condition":
           {"task": "TargetUnitHasComponent",
            "params": {"Entity": {"bind": "U"}, "ComponentName": "Guest"}}}]},
          {"name": "B"}]})"));
    // The condition is false for these frames, which shows that the state waits. The flag is then
    // set while the graph runs, so the condition has to be evaluated again and not just once on
    // entry.
    Frames(2);
    EXPECT_EQ(owner->currentStateName(), "A") << "not a guest yet";
    unit->isGuest(true);
    Frames(2);
    EXPECT_EQ(owner->currentStateName(), "B");

    Tutorial::TargetUnitHasComponent check;
    // The task is built by hand, outside a graph. Its getter returns null, so the summary has to
    // use the variable's name "U" and must not touch the entity.
    check.Entity = graph::Bindable<UnitEntity*>::Reading("U", [] { return nullptr; });
    check.ComponentName = "Guest";
    EXPECT_EQ(check.Summary(), "U Has Guest") << "as the graph editor lists it";
}

TEST_F(CatalogueTest, AComponentNameTheContextLacksIsRefusedWithTheGraph) {
    try {
        // With "negate" set, a check that treated an unknown component name as merely absent would
        // let the transition pass at once, so the name has to be rejected at load.
        Graph(R"({"start": "A", "variables": {"U": {"type": "UnitEntity"}},
            "states": [{"name": "A", "transitions": [{"to": "B", "negate": true, "condition":
               {"task": "TargetUnitHasComponent",
                "params": {"Entity": {"bind": "U"}, "ComponentName": "Wings"}}}]},
              {"name": "B"}]})");
        ADD_FAILURE() << "loaded";
    } catch (const graph::GraphLoadError& error) {
        // The message must name the task, the parameter and the reason; matching a part of it
        // leaves room for text around them.
        EXPECT_NE(std::string(error.what())
                      .find("task \"TargetUnitHasComponent\": parameter \"ComponentName\": No "
                            "Wings component found"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(CatalogueTest, TheCameraMovesOverTheUnitAtItsOwnHeightWhilePaused) {
    engine::GameObject& rig = scene().CreateGameObject("Rig");
    objects.push_back(&rig);
    rig.transform().SetPosition({0, 12, -4});
    // The camera is a child of the rig, and it is the rig's position that the test checks after
    // the move.
    engine::GameObject& lens = scene().CreateGameObject("Camera", &rig.transform());
    contexts.game().SetStrategyCamera(&lens.AddComponent<engine::Camera>());
    engine::GameObject& body = scene().CreateGameObject("Guest");
    objects.push_back(&body);
    body.transform().SetPosition({5, 0, 7});
    UnitEntity* guest = contexts.unit().CreateEntity();
    guest->AddGameObject(&body);
    owner->blackboard().Set<UnitEntity*>("Guest", guest);

    engine->time().SetTimeScale(0);
    Run(R"({"task": "MoveCameraToUnit", "params": {"Target": {"bind": "Guest"}, "Duration": 1}})",
        R"({"Guest": {"type": "UnitEntity"}})");
    // Three frames of 0.5 s make 1.5 s, past the Duration of 1. With the time scale at 0 the move
    // can only finish on unscaled time.
    Frames(3, 0.5F);
    EXPECT_EQ(owner->currentStateName(), "Done");
    // x and z come from the guest at (5, 0, 7), while y stays at the rig's own 12.
    EXPECT_EQ(rig.transform().position(), glm::vec3(5, 12, 7));
}

}  // namespace
}  // namespace tavern::testing
