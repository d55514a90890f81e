#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/entity_link.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/core_config.hpp"
#include "tavern/tasks/base/unit_entity_action.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tavern/units/cleanup_new_placement_unit_system.hpp"
#include "tavern/units/cleanup_unit_core_flags_systems.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tavern/units/init_unit_system.hpp"
#include "tavern/units/setup_default_fsm_system.hpp"
#include "tavern/units/setup_fsm_system.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using tavern::testing::GraphOf;
using tavern::testing::OwnerOf;

using namespace Core::Systems::Unit;

// Seats the guest at the first placement with a free seat, as the guests' search does.
class TakeSeat : public Core::Tasks::UnitEntityAction {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

protected:
    void OnExecute() override {
        for (PlacementEntity* placement :
             _contexts->placement().GetGroup(PlacementMatcher::Guests())) {
            if (placement->guests()->IsAvailable()) {
                placement->AddGuest(_unitEntity);
                EndAction(true);
                return;
            }
        }
        EndAction(false);
    }

private:
    Contexts* _contexts = nullptr;
};

// Asks for the payment (a one-frame request), then ends.
class Pay : public Core::Tasks::UnitEntityAction {
protected:
    void OnExecute() override {
        _unitEntity->isProcessPay(true);
        EndAction(true);
    }
};

// Lets the guest go, then ends.
class Leave : public Core::Tasks::UnitEntityAction {
protected:
    void OnExecute() override {
        _unitEntity->isDestroyed(true);
        EndAction(true);
    }
};

constexpr const char* kAssets = R"([
  {"type": "StateMachineGraph", "id": "graph.guest.default",
   "fields": {"start": "Search", "states": [{"name": "Search", "actions": [{"task": "TakeSeat"}]}]}},
  {"type": "StateMachineGraph", "id": "graph.bar.guest",
   "fields": {"start": "Pay", "states": [
     {"name": "Pay", "actions": [{"task": "Pay"}], "transitions": [{"to": "Leave", "when": "finished"}]},
     {"name": "Leave", "actions": [{"task": "Leave"}]}]}},
  {"type": "CoreConfig", "id": "config.core", "fields": {"_defaultGuestGraph": "graph.guest.default", "_rankProgression": 10}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar",
   "fields": {"_id": "bar", "_guestBehavior": "graph.bar.guest"}},
  {"type": "UnitScriptableEntity", "id": "unit.guest", "fields": {"IsGuest": true}}
])";

// The unit systems in the tavern's loop, with the graph runtime ticking in the engine's frame,
// as the game runs them.
class UnitLifeCycleTest : public tavern::testing::TavernFrameFixture {
protected:
    UnitLifeCycleTest() {
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        graph::RegisterGraphTypes(engine->assetTypes(), engine->componentTypes());
        registry.Register<TakeSeat>("TakeSeat");
        registry.Register<Pay>("Pay");
        registry.Register<Leave>("Leave");
        project.Bind<Contexts>().FromInstance(contexts);
        project.Bind<graph::Runtime>().FromInstance(graphs.runtime());
        LoadAssets(kAssets);
        graph::BuildStateMachines(engine->assets(), registry);
        container.Bind<Core::Scriptables::CoreConfig>().FromInstance(
            Asset<Core::Scriptables::CoreConfig>("config.core"));
    }

    // A new guest with its scene object (graph owner on it) and its view.
    UnitEntity* Guest() {
        UnitEntity* unit = contexts.unit().CreateEntity();
        const auto& data = Asset<UnitScriptableEntity>("unit.guest");
        data.Setup(*unit);
        unit->AddAsset(&data);
        engine::GameObject& object = scene().CreateGameObject("Guest");
        project.Inject(object.AddComponent<graph::FSMOwner>());
        Core::Link(object, *unit);
        unit->ReplaceGameObject(&object);
        unit->AddView(&object.AddComponent<UnitView>());
        return unit;
    }

    graph::ContainerTaskRegistry registry;
    graph::EngineGraphRuntime graphs{*engine, registry.InjectorFor(project)};
};

TEST_F(UnitLifeCycleTest, AGuestSitsPaysAndLeavesOneFrameAtATime) {
    PlacementEntity* bar = contexts.placement().CreateEntity();
    bar->AddAsset(&Asset<PlacementScriptableEntity>("placement.bar"));
    bar->AddGuests(ecs::OrderedSet<UnitEntity*>{}, 2);
    std::vector<bool> payingAtExecute;
    UnitEntity* guest = nullptr;
    basicProbe.action = [&] { payingAtExecute.push_back(guest->isProcessPay()); };
    StartLoop({Core::SystemType::Of<tavern::testing::BasicProbe>(),
               Core::SystemType::Of<InitUnitSystem>(), Core::SystemType::Of<SetupFSMSystem>(),
               Core::SystemType::Of<SetupDefaultFSMSystem>(),
               Core::SystemType::Of<CleanupNewPlacementUnitSystem>(),
               Core::SystemType::Of<CleanupUnitCoreFlagsSystems>(),
               Core::SystemType::Of<DestroyUnitSystem>()});
    guest = Guest();

    // Without a placement the guest runs the default graph, whose task seats it after the
    // systems of the frame have run.
    Frames(1);
    EXPECT_EQ(guest->level()->Value, 1);
    EXPECT_EQ(OwnerOf(guest).currentGraph(), GraphOf(engine->assets(), "graph.guest.default"));
    ASSERT_TRUE(guest->hasPlacement());
    EXPECT_EQ(guest->placement()->Target, bar);

    // The next frame's systems hand it the bar's guest graph, which asks for the payment.
    Frames(1);
    EXPECT_EQ(OwnerOf(guest).currentGraph(), GraphOf(engine->assets(), "graph.bar.guest"));
    EXPECT_EQ(OwnerOf(guest).currentStateName(), "Pay");
    EXPECT_TRUE(guest->isProcessPay());

    // The request lives through exactly one Execute phase and ends at that frame's cleanup;
    // the graph then moves on and lets the guest go.
    Frames(1);
    EXPECT_EQ(payingAtExecute, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(guest->isProcessPay());
    EXPECT_TRUE(guest->isDestroyed());
    EXPECT_TRUE(guest->isEnabled());

    basicProbe.action = nullptr;
    Frames(1);
    EXPECT_FALSE(guest->isEnabled());
    EXPECT_TRUE(bar->guests()->Units.empty());
    EXPECT_EQ(graphs.runtime().ownerCount(), 0U);  // its object went with it
}

}  // namespace
