/*
 * Checks what a guest does when it has no placement: SetupDefaultFSMSystem runs the default graph
 * on it, and SearchGuestPlacementSystem looks for a seat it has not visited yet. The first test
 * needs scene objects with graph owners and steps frames to move the graph along, while the second
 * works on entities alone. Both build the system before the units it handles.
 */
#include <gtest/gtest.h>

#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/core_config.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tavern/units/search_guest_placement_system.hpp"
#include "tavern/units/setup_default_fsm_system.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using tavern::testing::OwnerOf;

using Core::Systems::Unit::SearchGuestPlacementSystem;
using Core::Systems::Unit::SetupDefaultFSMSystem;

constexpr const char* kAssets = R"([
  {"type": "StateMachineGraph", "id": "graph.default",
   "fields": {"start": "Look", "states": [
     {"name": "Look", "transitions": [{"to": "Leave", "when": "finished"}]}, {"name": "Leave"}]}},
  {"type": "CoreConfig", "id": "config.core", "fields": {"_defaultGuestGraph": "graph.default", "_rankProgression": 10}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar"}},
  {"type": "PlacementScriptableEntity", "id": "placement.stage", "fields": {"_id": "stage"}},
  {"type": "UnitScriptableEntity", "id": "unit.guest",
   "fields": {"IsGuest": true, "_preferences": ["placement.bar", "placement.stage"]}}
])";

class UnitEndTest : public tavern::testing::UnitsFixture {
protected:
    UnitEndTest() {
        // The types have to be registered before the load, since kAssets names them.
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        LoadAssets(kAssets);
    }

    PlacementEntity* Placement(const char* id, int capacity) {
        PlacementEntity* placement = contexts.placement().CreateEntity();
        placement->AddAsset(&Asset<PlacementScriptableEntity>(id));
        // The guest set starts empty, so a capacity of 0 makes a placement that is full from the
        // start.
        placement->AddGuests(ecs::OrderedSet<UnitEntity*>{}, capacity);
        return placement;
    }

    // Without an owner the unit still has its scene object and view, but nothing on it that can
    // run a graph.
    UnitEntity* Guest(bool withObject = true, bool withOwner = true) {
        UnitEntity* unit = contexts.unit().CreateEntity();
        unit->isGuest(true);
        unit->AddAsset(&Asset<UnitScriptableEntity>("unit.guest"));
        if (withObject) {
            engine::GameObject& object = UnitObject(*unit, withOwner);
            unit->AddView(&object.AddComponent<UnitView>());
        }
        return unit;
    }
};

TEST_F(UnitEndTest, AGuestWithoutPlacementRunsTheDefaultGraphAgainEachTimeItLeaves) {
    SetupDefaultFSMSystem setup{contexts, Asset<Core::Scriptables::CoreConfig>("config.core")};
    UnitEntity* guest = Guest();
    UnitEntity* worker = contexts.unit().CreateEntity();
    worker->AddWorker(nullptr);
    UnitObject(*worker);
    // The worker has an object, an owner and a View component like the guest, so not being a guest
    // is the only thing that keeps the graph away from it.
    worker->AddView(nullptr);
    UnitEntity* ownerless = Guest(true, false);
    // Disabled beforehand to show that the setup also switches the owner on.
    OwnerOf(guest).SetEnabled(false);

    setup.Execute();

    const auto* graph = &Asset<graph::StateMachineAsset>("graph.default").graph();
    EXPECT_EQ(OwnerOf(guest).currentGraph(), graph);
    EXPECT_TRUE(OwnerOf(guest).isEnabled());
    EXPECT_EQ(OwnerOf(worker).currentGraph(), nullptr);
    EXPECT_TRUE(ownerless->hasGameObject());
    // A guest without an owner is passed over silently here.
    EXPECT_TRUE(engine->log().Lines(engine::LogType::Warning).empty());

    // Two frames take the graph from Look to Leave. The state then shows whether a later setup
    // restarted it: Leave means untouched, Look means started again.
    Frames(2);
    ASSERT_EQ(OwnerOf(guest).currentStateName(), "Leave");
    guest->AddPlacement(Placement("placement.bar", 1));
    // The guest is seated now, so the default graph must not restart. Only losing the placement
    // brings it back to Look.
    setup.Execute();
    EXPECT_EQ(OwnerOf(guest).currentStateName(), "Leave");
    guest->RemovePlacement();
    setup.Execute();
    EXPECT_EQ(OwnerOf(guest).currentStateName(), "Look");
}

TEST_F(UnitEndTest, TheUnlistedSearchSeatsAGuestWhereItHasNotBeen) {
    engine::Engine& e = *engine;
    SearchGuestPlacementSystem search{contexts, e};
    PlacementEntity* bar = Placement("placement.bar", 2);
    PlacementEntity* stage = Placement("placement.stage", 2);
    // Shares its asset with the stage but has no seats, so it is the wrong choice for the guest
    // and the only unvisited one for the unit that has been everywhere else.
    PlacementEntity* full = Placement("placement.stage", 0);
    UnitEntity* guest = Guest(false);
    ecs::OrderedSet<PlacementEntity*> visited;
    visited.insert(bar);
    // Having visited the bar, the guest can only go to the stage. The seat costs one energy, 2 - 1
    // = 1, and the stage joins the visited set.
    guest->AddEnergy(2.0F, visited);
    UnitEntity* tired = Guest(false);
    tired->AddEnergy(0.0F, {});
    UnitEntity* everywhere = Guest(false);
    ecs::OrderedSet<PlacementEntity*> all;
    all.insert(bar);
    all.insert(stage);
    everywhere->AddEnergy(5.0F, all);

    search.Execute();

    EXPECT_EQ(guest->placement()->Target, stage);
    EXPECT_TRUE(guest->energy()->Visited.contains(stage));
    EXPECT_FLOAT_EQ(guest->energy()->Value, 1.0F);
    // Energy is removed in both hopeless cases: when it has run out, and when no unvisited
    // placement has a free seat, even with 5 left.
    EXPECT_FALSE(tired->hasEnergy());
    EXPECT_FALSE(everywhere->hasEnergy());
    EXPECT_FALSE(everywhere->hasPlacement());
    EXPECT_TRUE(full->guests()->Units.empty());
}

}  // namespace
