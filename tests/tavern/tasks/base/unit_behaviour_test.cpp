/*
 * Checks the behaviour component that carries a unit's timings into the blackboard of its scene
 * object and stamps the time of each state its graph enters. The tests link a unit to an object,
 * set the behaviour up on it, change the unit's placement and run the event systems, which pass
 * the change on to the behaviour. MovementTime is written at set-up, ActionTime when a placement
 * is present at set-up or arrives later. A clock moved by hand makes the expected stamps exact.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "gen/unit/unit_event_systems.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/graph/blackboard_component.hpp"
#include "save/local_clock.hpp"
#include "tavern/systems/create_entity_game_object_system.hpp"
#include "tavern/tasks/base/unit.hpp"
#include "tavern/units/unit_types.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using Core::Behaviors::Unit;
using namespace std::chrono_literals;

// A clock that shows what the test sets.
class SetClock : public Storage::ILocalClock {
public:
    // Starts away from the epoch, so a stamp can't be confused with a default time point, and
    // stands still until a test moves it.
    std::chrono::system_clock::time_point now{std::chrono::system_clock::time_point{} + 1000h};
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point) const override {
        return 0min;
    }
};

// The guest's scale of 2.0 multiplies a placement's action time: 3.0 at the bar becomes 6.0, and
// 0.5 at the stage becomes 1.0. Walk has no actions to wait for, so its "finished" transition can
// lead to Sit on the next frame.
constexpr const char* kAssets = R"([
  {"type": "StateMachineGraph", "id": "graph.walk",
   "fields": {"start": "Walk", "variables": {"MovementTime": 0, "ActionTime": 0}, "states": [
     {"name": "Walk", "transitions": [{"to": "Sit", "when": "finished"}]}, {"name": "Sit"}]}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar",
   "fields": {"_id": "bar", "_actionTime": 3.0}},
  {"type": "PlacementScriptableEntity", "id": "placement.stage",
   "fields": {"_id": "stage", "_actionTime": 0.5}},
  {"type": "UnitScriptableEntity", "id": "unit.guest",
   "fields": {"IsGuest": true, "_movementTime": 2.5, "_actionTimeScale": 2.0}},
  {"type": "Template", "id": "prefab.guest", "root": {"name": "Guest", "components": [
    {"type": "FSMOwner"}, {"type": "Blackboard"}, {"type": "Unit"}]}}
])";

class UnitBehaviourTest : public tavern::testing::UnitsFixture {
protected:
    // The types are registered before the assets load, because the JSON names them. The clock is
    // bound before any behaviour is injected, and it is the fixture's own object, so later changes
    // to its time are seen.
    UnitBehaviourTest() {
        Core::Systems::Unit::RegisterUnitTypes(engine->assetTypes(), engine->componentTypes());
        project.Bind<Storage::ILocalClock>().FromInstance(clock);
        LoadAssets(kAssets);
    }

    UnitEntity* Guest() {
        UnitEntity* unit = contexts.unit().CreateEntity();
        unit->AddAsset(&Asset<UnitScriptableEntity>("unit.guest"));
        unit->isGuest(true);
        return unit;
    }

    PlacementEntity* Placement(const char* id) {
        PlacementEntity* placement = contexts.placement().CreateEntity();
        placement->AddAsset(&Asset<PlacementScriptableEntity>(id));
        return placement;
    }

    // The unit's scene object with owner, blackboard (when asked) and the unit behaviour, set
    // up for the unit as the scene-object system does.
    Unit& SetUp(UnitEntity* unit, bool withBlackboard = true) {
        engine::GameObject& object = UnitObject(*unit);
        if (withBlackboard) {
            object.AddComponent<graph::BlackboardComponent>();
        }
        Unit& behaviour = object.AddComponent<Unit>();
        // Injection comes before Setup, so the behaviour has its services by the time it meets the
        // unit.
        project.Inject(behaviour);
        behaviour.Setup(*unit);
        return behaviour;
    }

    // Reads the separate blackboard component, not the graph owner's own blackboard. The component
    // is dereferenced unchecked, so the object must have been set up with one.
    static graph::Blackboard& Blackboard(UnitEntity* unit) {
        return unit->gameObject()->Target->GetComponent<graph::BlackboardComponent>()->blackboard();
    }

    SetClock clock;
    UnitEventSystems events{contexts};
};

TEST_F(UnitBehaviourTest, MovementTimeAtSetUpAndActionTimeWithEachPlacement) {
    UnitEntity* guest = Guest();
    SetUp(guest);
    EXPECT_EQ(Blackboard(guest).GetFloat("MovementTime"), 2.5F);
    // Without a placement the variable is absent, not zero.
    EXPECT_FALSE(Blackboard(guest).Has("ActionTime"));

    guest->AddPlacement(Placement("placement.bar"));
    // Changing the component isn't enough by itself; the behaviour hears of the new placement when
    // the event systems run.
    events.Execute();
    EXPECT_EQ(Blackboard(guest).GetFloat("ActionTime"), 6.0F);

    guest->ReplacePlacement(Placement("placement.stage"));
    events.Execute();
    EXPECT_EQ(Blackboard(guest).GetFloat("ActionTime"), 1.0F);

    guest->RemovePlacement();
    events.Execute();
    // Leaving a placement keeps the last value, here the stage's 1.0, instead of resetting it.
    EXPECT_EQ(Blackboard(guest).GetFloat("ActionTime"), 1.0F);
}

TEST_F(UnitBehaviourTest, AUnitSetUpAtAPlacementGetsItsActionTimeAtOnce) {
    UnitEntity* guest = Guest();
    guest->AddPlacement(Placement("placement.bar"));
    // No event systems run in this test, so the value can only come from Setup reading the
    // placement the unit already has.
    SetUp(guest);
    EXPECT_EQ(Blackboard(guest).GetFloat("ActionTime"), 6.0F);
}

TEST_F(UnitBehaviourTest, WithoutABlackboardNothingIsWritten) {
    UnitEntity* guest = Guest();
    Unit& behaviour = SetUp(guest, false);
    guest->AddPlacement(Placement("placement.bar"));
    // The placement event, too, must cope with the missing component; the check below shows that
    // the graph owner's blackboard isn't used in its place.
    events.Execute();
    EXPECT_EQ(behaviour.entity(), guest);
    EXPECT_FALSE(guest->gameObject()->Target->GetComponent<graph::FSMOwner>()->blackboard().Has(
        "MovementTime"));
}

TEST_F(UnitBehaviourTest, EveryStateEnteredStampsTheStateTime) {
    UnitEntity* guest = Guest();
    SetUp(guest);
    auto& owner = *guest->gameObject()->Target->GetComponent<graph::FSMOwner>();
    owner.SwitchGraph(Asset<graph::StateMachineAsset>("graph.walk"));

    Frames(1);  // enters Walk
    ASSERT_TRUE(guest->hasStateTime());
    EXPECT_EQ(guest->stateTime()->Value, clock.now);

    // A copy, because the clock moves on before the second stamp is compared.
    const auto walked = clock.now;
    clock.now += 90s;
    Frames(1);  // enters Sit
    EXPECT_EQ(owner.currentStateName(), "Sit");
    EXPECT_EQ(guest->stateTime()->Value, walked + 90s);
}

TEST_F(UnitBehaviourTest, DestroyingTheObjectLetsTheUnitGo) {
    UnitEntity* guest = Guest();
    Unit& behaviour = SetUp(guest);
    // Only the address is needed after the behaviour is gone: it is the key under which the unit
    // was retained and is never dereferenced.
    const void* holder = &behaviour;
    EXPECT_TRUE(guest->IsRetainedBy(holder));

    engine::Destroy(*guest->gameObject()->Target);
    // Runs a frame so that the destruction has been carried out before the checks.
    Frames(1);

    EXPECT_FALSE(guest->hasUnitPlacementListener());
    EXPECT_FALSE(guest->hasUnitPlacementRemovedListener());
    EXPECT_FALSE(guest->IsRetainedBy(holder));
}

TEST_F(UnitBehaviourTest, TheSceneObjectSystemSetsTheBehaviourUp) {
    Core::Systems::CreateEntityGameObjectSystem create{contexts, container};
    engine->SetActiveScene(scene());
    UnitEntity* guest = Guest();
    // The component first points at the template itself. The system has to swap it for an instance
    // in the scene, which the inequality below confirms.
    guest->AddGameObject(engine->assets().FindTemplate("prefab.guest"));

    create.Execute();

    engine::GameObject* object = guest->gameObject()->Target;
    ASSERT_NE(object, engine->assets().FindTemplate("prefab.guest"));
    EXPECT_EQ(object->GetComponent<Unit>()->entity(), guest);
    EXPECT_EQ(Blackboard(guest).GetFloat("MovementTime"), 2.5F);
}

}  // namespace
