/*
 * Checks three systems that tidy up units: one removes the scene objects of idle workers, one
 * clears order state when a unit gets a new placement, and one drops requests that last a single
 * frame. Each test builds its system first, then changes units through their components, runs the
 * system by hand and looks at what is left. What must survive is checked as well as what must go.
 */
#include <gtest/gtest.h>

#include "presentation/unit_view.hpp"
#include "tavern/units/cleanup_new_placement_unit_system.hpp"
#include "tavern/units/cleanup_unit_core_flags_systems.hpp"
#include "tavern/units/hide_idle_worker_system.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using Core::Systems::Unit::CleanupNewPlacementUnitSystem;
using Core::Systems::Unit::CleanupUnitCoreFlagsSystems;
using Core::Systems::Unit::HideIdleWorkerSystem;

class UnitCleanupTest : public tavern::testing::UnitsFixture {
protected:
    // A worker seated at a new placement, with its scene object and a view object below it.
    UnitEntity* SeatedWorker() {
        UnitEntity* unit = contexts.unit().CreateEntity();
        unit->AddWorker(nullptr);
        engine::GameObject& object = UnitObject(*unit);
        // The view sits on a child object with its own link to the unit, so a test can see that
        // both objects are destroyed and both links released.
        engine::GameObject& viewObject = scene().CreateGameObject("View");
        viewObject.transform().SetParent(&object.transform());
        Core::Link(viewObject, *unit);
        unit->AddView(&viewObject.AddComponent<UnitView>());
        unit->AddPlacement(contexts.placement().CreateEntity());
        return unit;
    }
};

TEST_F(UnitCleanupTest, ADetachedWorkerLosesItsSceneObjectsButAServiceWorkerKeepsThem) {
    HideIdleWorkerSystem hide{contexts};
    PlayerEntity& player = LocalPlayer();
    UnitEntity* worker = SeatedWorker();
    UnitEntity* service = SeatedWorker();
    ecs::OrderedSet<UnitEntity*> units;
    units.insert(service);
    player.AddServiceWorkers(units, 1);
    // Both pointers are taken now because the worker loses its GameObject and View components in
    // Execute, and with them the way to reach the objects.
    engine::GameObject* object = worker->gameObject()->Target;
    engine::GameObject* viewObject = &worker->view()->Target->gameObject();

    worker->RemovePlacement();
    service->RemovePlacement();
    hide.Execute();

    EXPECT_FALSE(worker->hasGameObject());
    EXPECT_FALSE(worker->hasView());
    // Only the scene side goes; the unit itself lives on. Its links must be gone too, so that a
    // destroyed object no longer retains the unit.
    EXPECT_TRUE(worker->isEnabled());
    EXPECT_TRUE(object->isDestroyed());
    EXPECT_TRUE(viewObject->isDestroyed());
    EXPECT_EQ(Core::GetLinkedEntity(*object), nullptr);
    EXPECT_EQ(Core::GetLinkedEntity(*viewObject), nullptr);
    EXPECT_FALSE(worker->IsRetainedBy(Core::GetEntityLink(*object)));
    EXPECT_TRUE(service->hasGameObject());
    EXPECT_TRUE(service->hasView());
}

// Service workers are listed on the local player. With no player the system leaves idle workers
// alone.
TEST_F(UnitCleanupTest, WithoutALocalPlayerAnIdleWorkerKeepsItsObject) {
    HideIdleWorkerSystem hide{contexts};
    UnitEntity* worker = SeatedWorker();
    worker->RemovePlacement();
    hide.Execute();
    EXPECT_TRUE(worker->hasGameObject());
}

TEST_F(UnitCleanupTest, ANewPlacementClearsTheOrderState) {
    CleanupNewPlacementUnitSystem cleanup{contexts};
    UnitEntity* unit = contexts.unit().CreateEntity();
    unit->AddPlacement(contexts.placement().CreateEntity());
    // Uses up the first placement, so the clearing checked below can only come from the
    // replacement.
    cleanup.Execute();

    unit->AddOrder(nullptr);
    unit->AddMood(Core::Components::Unit::MoodType{});
    unit->isOrderTaked(true);
    unit->isOrderComplete(true);
    unit->ReplacePlacement(contexts.placement().CreateEntity());
    cleanup.Execute();

    EXPECT_FALSE(unit->hasOrder());
    EXPECT_FALSE(unit->hasMood());
    EXPECT_FALSE(unit->isOrderTaked());
    EXPECT_FALSE(unit->isOrderComplete());

    // Losing the placement is no new placement.
    unit->AddOrder(nullptr);
    unit->RemovePlacement();
    cleanup.Execute();
    EXPECT_TRUE(unit->hasOrder());
}

// The flags and values are spread over two units, so the cleanup must also cope with units that
// carry just some of them.
TEST_F(UnitCleanupTest, OneFrameRequestsEndAtTheCleanup) {
    CleanupUnitCoreFlagsSystems cleanup{contexts};
    UnitEntity* paying = contexts.unit().CreateEntity();
    paying->isProcessPay(true);
    paying->isNoOrder(true);
    paying->AddProcessRate(Core::Types::CurrencyNumber(2));
    UnitEntity* working = contexts.unit().CreateEntity();
    working->AddProcessWorkReward(Core::Types::CurrencyNumber(3));
    working->AddProcessTakeRevenue(Core::Types::CurrencyNumber(4));
    working->isOrderTaked(true);

    cleanup.Cleanup();

    for (UnitEntity* unit : {paying, working}) {
        EXPECT_FALSE(unit->isProcessPay());
        EXPECT_FALSE(unit->isNoOrder());
        EXPECT_FALSE(unit->hasProcessRate());
        EXPECT_FALSE(unit->hasProcessWorkReward());
        EXPECT_FALSE(unit->hasProcessTakeRevenue());
    }
    // OrderTaked is lasting state and not a one-frame request, so this cleanup must leave it set.
    EXPECT_TRUE(working->isOrderTaked());
}

}  // namespace
