/*
 * Checks how DestroyUnitSystem removes units flagged as destroyed, together with their scene
 * objects and their seats at a placement. Each test builds units, sets the flag, calls Cleanup()
 * once and checks both the flagged units and whatever should be untouched: other units, the
 * placement's capacity and shared templates.
 */
#include <gtest/gtest.h>

#include "presentation/unit_view.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using Core::Systems::Unit::DestroyUnitSystem;

class UnitDestroyTest : public tavern::testing::UnitsFixture {
protected:
    UnitDestroyTest() {
        LoadAssets(R"({"type": "Template", "id": "prefab.guest", "root": {"name": "Guest"}})");
    }

    UnitEntity* Unit(bool withObject = true) {
        UnitEntity* unit = contexts.unit().CreateEntity();
        if (withObject) {
            UnitObject(*unit);
        }
        return unit;
    }

    // Seats the units as the placement's guests or workers do: in the set, with Placement.
    static void Seat(PlacementEntity* placement, std::initializer_list<UnitEntity*> units,
                     bool workers) {
        // Both sides are set, the unit's Placement and the placement's set, because the system has
        // to undo the second from the first. The set replaces the previous one, so all units of a
        // kind must be passed in one call.
        ecs::OrderedSet<UnitEntity*> set;
        for (UnitEntity* unit : units) {
            set.insert(unit);
            unit->ReplacePlacement(placement);
        }
        if (workers) {
            placement->ReplaceWorkers(set, 4);
        } else {
            placement->ReplaceGuests(set, 4);
        }
    }

    DestroyUnitSystem destroy{contexts};
};

// One flagged unit has no scene object and one has, so the system may not rely on GameObject being
// there. The third unit is not flagged and is the one left in the count.
TEST_F(UnitDestroyTest, DestroyedUnitsGoWithOrWithoutASceneObject) {
    UnitEntity* idle = Unit(false);  // a card's unit, or any unit a load flags
    UnitEntity* shown = Unit();
    UnitEntity* kept = Unit();
    engine::GameObject* object = shown->gameObject()->Target;
    idle->isDestroyed(true);
    shown->isDestroyed(true);

    destroy.Cleanup();

    EXPECT_FALSE(idle->isEnabled());
    EXPECT_FALSE(shown->isEnabled());
    EXPECT_TRUE(kept->isEnabled());
    EXPECT_TRUE(object->isDestroyed());
    EXPECT_EQ(Core::GetLinkedEntity(*object), nullptr);
    EXPECT_EQ(contexts.unit().count(), 1);
}

TEST_F(UnitDestroyTest, ADestroyedUnitLeavesItsPlacementsSeatsFirst) {
    PlacementEntity* bar = contexts.placement().CreateEntity();
    UnitEntity* guest = Unit();
    UnitEntity* neighbour = Unit();
    UnitEntity* worker = Unit(false);
    guest->isGuest(true);
    neighbour->isGuest(true);
    worker->AddWorker(nullptr);
    Seat(bar, {guest, neighbour}, false);
    Seat(bar, {worker}, true);
    int guestChanges = 0;
    // Subscribed after the seating, so only changes made by the cleanup are counted.
    auto changes = contexts.placement()
                       .GetGroup(PlacementMatcher::Guests())
                       .OnEntityUpdated.Subscribe(
                           [&guestChanges](auto&, auto*, int, auto*, auto*) { ++guestChanges; });
    guest->isDestroyed(true);
    worker->isDestroyed(true);

    destroy.Cleanup();

    EXPECT_FALSE(bar->guests()->Units.contains(guest));
    EXPECT_TRUE(bar->guests()->Units.contains(neighbour));
    EXPECT_EQ(bar->guests()->Units.size(), 1u);
    // The capacity must survive when the set of guests is replaced.
    EXPECT_EQ(bar->guests()->Capacity, 4);
    EXPECT_TRUE(bar->workers()->Units.empty());
    // The guest's departure updates Guests once; the worker leaves through Workers and must not
    // add a second update.
    EXPECT_EQ(guestChanges, 1);
    EXPECT_TRUE(neighbour->isEnabled());
}

TEST_F(UnitDestroyTest, AUnitStillHoldingItsTemplateLeavesTheTemplateAlone) {
    engine::GameObject* prefab = engine->assets().FindTemplate("prefab.guest");
    UnitEntity* guest = Unit(false);
    // GameObject points at the template itself here, not at an instance in the scene. Destroying
    // it with the unit would take it away from everything made from it later.
    guest->AddGameObject(prefab);
    guest->isDestroyed(true);

    destroy.Cleanup();

    EXPECT_FALSE(guest->isEnabled());
    EXPECT_EQ(engine->assets().FindTemplate("prefab.guest"), prefab);
    EXPECT_FALSE(prefab->isDestroyed());
    EXPECT_EQ(prefab->name(), "Guest");
}

}  // namespace
