/*
 * Checks which state machine graph a unit runs once it is seated, and how service workers are kept
 * apart from that. SetupFSMSystem picks the worker or guest graph from the placement's asset,
 * while SetupServiceWorkerFSMSystem gives its own graph to the workers listed on the local player.
 * Tests change a unit's components, execute the system by hand and step frames, then read the
 * graph and state from the unit's owner. Since the graphs move on by themselves, the state name
 * tells a restarted graph from one that kept running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/assets/placement_scriptable_entity.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/units/setup_fsm_system.hpp"
#include "tavern/units/setup_service_worker_fsm_system.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using tavern::testing::GraphOf;
using tavern::testing::OwnerOf;

using Core::Systems::Player::SetupServiceWorkerFSMSystem;
using Core::Systems::Unit::SetupFSMSystem;

// Each graph leaves its start state for a second state in the tick after it entered it, so a
// restart shows as the start state coming back.
constexpr const char* kAssets = R"([
  {"type": "StateMachineGraph", "id": "graph.worker",
   "fields": {"start": "Work", "states": [
     {"name": "Work", "transitions": [{"to": "Rest", "when": "finished"}]}, {"name": "Rest"}]}},
  {"type": "StateMachineGraph", "id": "graph.guest",
   "fields": {"start": "Sit", "states": [
     {"name": "Sit", "transitions": [{"to": "Eat", "when": "finished"}]}, {"name": "Eat"}]}},
  {"type": "StateMachineGraph", "id": "graph.service",
   "fields": {"start": "Serve", "states": [
     {"name": "Serve", "transitions": [{"to": "Wait", "when": "finished"}]}, {"name": "Wait"}]}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar",
   "fields": {"_id": "bar", "_workerBehavior": "graph.worker", "_guestBehavior": "graph.guest"}},
  {"type": "PlacementScriptableEntity", "id": "placement.inn",
   "fields": {"_id": "inn", "_workerBehavior": "graph.worker", "_workerBehaviorDontReset": true}},
  {"type": "PlacementScriptableEntity", "id": "placement.shed", "fields": {"_id": "shed"}},
  {"type": "SetupServiceWorkerFSMSystem", "id": "system.service",
   "fields": {"_fsm": "graph.service"}}
])";

class UnitGraphSetupTest : public tavern::testing::UnitsFixture {
protected:
    UnitGraphSetupTest() {
        // Registered before the load because kAssets holds an asset of this type.
        engine->assetTypes().Register<SetupServiceWorkerFSMSystem>("SetupServiceWorkerFSMSystem");
        LoadAssets(kAssets);
    }

    PlacementEntity* Placement(const char* id) {
        // Every call makes a new entity, so two calls with one id give two different placements
        // that share an asset and its graphs.
        PlacementEntity* placement = contexts.placement().CreateEntity();
        placement->AddAsset(&Asset<PlacementScriptableEntity>(id));
        return placement;
    }

    // A unit with its scene object (and a graph owner on it when asked) and its view.
    UnitEntity* Unit(bool worker, bool withOwner = true) {
        UnitEntity* unit = contexts.unit().CreateEntity();
        if (worker) {
            unit->AddWorker(nullptr);
        } else {
            unit->isGuest(true);
        }
        engine::GameObject& object = UnitObject(*unit, withOwner);
        unit->AddView(&object.AddComponent<UnitView>());
        return unit;
    }

    // Built with the fixture, before any unit exists, so it is there for every placement a test
    // adds.
    SetupFSMSystem setup{contexts, *engine};
};

// Worker and guest sit at the same bar, so only their kind decides between its two graphs. The
// worker's owner starts disabled to show that the setup enables it.
TEST_F(UnitGraphSetupTest, ASeatedUnitRunsThePlacementsGraphOfItsKind) {
    PlacementEntity* bar = Placement("placement.bar");
    UnitEntity* worker = Unit(true);
    UnitEntity* guest = Unit(false);
    OwnerOf(worker).SetEnabled(false);
    worker->AddPlacement(bar);
    guest->AddPlacement(bar);

    setup.Execute();

    EXPECT_EQ(OwnerOf(worker).currentGraph(), GraphOf(engine->assets(), "graph.worker"));
    EXPECT_TRUE(OwnerOf(worker).isEnabled());
    EXPECT_EQ(OwnerOf(guest).currentGraph(), GraphOf(engine->assets(), "graph.guest"));
    Frames(2);
    EXPECT_EQ(OwnerOf(worker).currentStateName(), "Rest");
    EXPECT_EQ(OwnerOf(guest).currentStateName(), "Eat");
}

TEST_F(UnitGraphSetupTest, AReplacedPlacementStartsTheGraphAgain) {
    // The inn asks not to reset its worker graph, but a graph run from an asset has no parent
    // graph, so that wish never keeps a running graph.
    for (const char* next : {"placement.bar", "placement.inn"}) {
        SCOPED_TRACE(next);
        UnitEntity* worker = Unit(true);
        // Each pass uses a new worker and first brings its graph to Rest, the state that a graph
        // left running would still be in after the replacement.
        worker->AddPlacement(Placement("placement.bar"));
        setup.Execute();
        Frames(2);
        ASSERT_EQ(OwnerOf(worker).currentStateName(), "Rest");

        worker->ReplacePlacement(Placement(next));  // another placement, the same graph
        setup.Execute();

        // The graph is back at its start state right after the setup, with no frame in between.
        // The first frame then still stays in Work, and the move to Rest takes a second one, as in
        // the two frames above.
        EXPECT_EQ(OwnerOf(worker).currentStateName(), "Work");
        Frames(1);
        EXPECT_EQ(OwnerOf(worker).currentStateName(), "Work");
    }
}

// The shed names no graph. The old graph must not run on at the new placement, so the owner is
// disabled and its graph cleared.
TEST_F(UnitGraphSetupTest, APlacementWithoutAGraphStopsTheOwner) {
    UnitEntity* worker = Unit(true);
    worker->AddPlacement(Placement("placement.bar"));
    setup.Execute();

    worker->ReplacePlacement(Placement("placement.shed"));
    setup.Execute();

    EXPECT_FALSE(OwnerOf(worker).isEnabled());
    EXPECT_EQ(OwnerOf(worker).currentGraph(), nullptr);
}

TEST_F(UnitGraphSetupTest, AUnitWithoutOwnerIsReportedOncePerTrigger) {
    // This guest has an object and a view but no graph owner. It comes before the good guest, so
    // the test also shows that the system goes on with the remaining units after the warning.
    UnitEntity* lost = Unit(false, false);
    UnitEntity* guest = Unit(false);
    lost->AddPlacement(Placement("placement.bar"));
    guest->AddPlacement(Placement("placement.bar"));

    setup.Execute();

    // The whole list is compared, so a second warning, or one for the other guest, would fail.
    EXPECT_EQ(engine->log().Lines(engine::LogType::Warning),
              std::vector<std::string>{"No FSM Owner found!"});
    EXPECT_EQ(OwnerOf(guest).currentGraph(), GraphOf(engine->assets(), "graph.guest"));
}

TEST_F(UnitGraphSetupTest, ServiceWorkersAreLeftToTheServiceGraph) {
    auto system =
        engine->assets().Instantiate(Asset<SetupServiceWorkerFSMSystem>("system.service"));
    // The system is an asset: it is copied first and then given the contexts, before the units it
    // should notice are created.
    system->Construct(contexts);
    PlayerEntity& player = LocalPlayer();
    UnitEntity* service = Unit(true);
    UnitEntity* worker = Unit(true);
    ecs::OrderedSet<UnitEntity*> units;
    units.insert(service);
    // Membership in this set is what makes a service worker; both units are otherwise alike.
    player.AddServiceWorkers(units, 1);
    system->Execute();  // both workers came with their object and view

    EXPECT_EQ(OwnerOf(service).currentGraph(), GraphOf(engine->assets(), "graph.service"));
    EXPECT_EQ(OwnerOf(worker).currentGraph(), nullptr);

    PlacementEntity* bar = Placement("placement.bar");
    service->AddPlacement(bar);
    worker->AddPlacement(bar);
    // Both now sit at the bar, whose worker graph would replace the service graph if the system
    // did not skip the player's service workers.
    setup.Execute();
    EXPECT_EQ(OwnerOf(service).currentGraph(), GraphOf(engine->assets(), "graph.service"));
    EXPECT_EQ(OwnerOf(worker).currentGraph(), GraphOf(engine->assets(), "graph.worker"));

    // Making it a service worker again (its Worker replaced) restarts the service graph.
    Frames(2);
    ASSERT_EQ(OwnerOf(service).currentStateName(), "Wait");
    // The value is null before and after; the replacement itself is the trigger. A return to Serve
    // shows a restart, because Wait has no way back.
    service->ReplaceWorker(nullptr);
    system->Execute();
    EXPECT_EQ(OwnerOf(service).currentStateName(), "Serve");
}

}  // namespace
