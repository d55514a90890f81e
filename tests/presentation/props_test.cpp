// Props on placement views and in the scene: worker posts, the storage shelf, the door that
// counts units passing, the random decoration.
#include <string>
#include <vector>

#include "gen/event_systems.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/collider.hpp"
#include "presentation/props/door_trigger.hpp"
#include "presentation/props/placement_view_worker_attachment.hpp"
#include "presentation/props/simple_randomizer.hpp"
#include "presentation/props/storage_view.hpp"
#include "tavern/tasks/base/unit.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

using presentation_testing::Near;

// Posts go straight into the attachment's `_points`, and each test calls `Setup` only after
// filling it. Worker lists then reach the attachment through the placement's event systems, so no
// frame has to run before positions are read.
class WorkerPostsTest : public presentation_testing::PresentationTest {
protected:
    // Post k stands at (k, 0, 5), so the x of a worker tells which post it took. The quarter turn
    // about y makes a worker's copied rotation distinguishable from the default one.
    void Posts(int count) {
        for (int k = 0; k < count; ++k) {
            engine::GameObject& post = Object("Post" + std::to_string(k));
            post.transform().SetPosition({static_cast<float>(k), 0, 5});
            post.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
            attachment._points.push_back(&post.transform());
        }
    }

    // A negative index leaves the `PlacementIndex` component off altogether, which is how a test
    // gets a worker placed by creation order.
    UnitEntity* Worker(int index = -1) {
        UnitEntity* worker = Unit(&Object("Worker"));
        if (index >= 0) {
            worker->AddPlacementIndex(index);
        }
        // All three movement components are put on so that the tests can see each one taken away
        // once the worker is posted.
        worker->AddMovementView({0, 0, 0}, {9, 0, 9}, 0);
        worker->AddMovementPath({{0, 0, 0}, {9, 0, 9}}, {0, 1}, 12.7f);
        worker->AddMovementStartTime(0);
        return worker;
    }

    // The event systems run before returning, because callers check positions and removed
    // components on the next line.
    void SetWorkers(std::vector<UnitEntity*> workers) {
        ecs::OrderedSet<UnitEntity*> units;
        for (UnitEntity* worker : workers) {
            units.insert(worker);
        }
        placement->ReplaceWorkers(std::move(units), 3);
        events.Execute();
    }

    // Reads the unit's scene object without a null check, so it suits only units built with an
    // object, as `Worker` does.
    glm::vec3 Where(UnitEntity* unit) { return unit->gameObject()->Target->transform().position(); }

    // These members are initialized in this order, after the base constructor has bound the
    // contexts they use. The attachment is a reference to a component its scene object owns, so it
    // must not be touched once that object has been destroyed and a frame has run.
    PlacementEntity* placement = contexts.placement().CreateEntity();
    View::Behaviors::PlacementViewWorkerAttachment& attachment =
        Object("View").AddComponent<View::Behaviors::PlacementViewWorkerAttachment>();
    PlacementEventSystems events{contexts};
};

TEST_F(WorkerPostsTest, WorkersStandOnThePostOfTheirIndexOrOfTheirPlaceInCreationOrder) {
    Posts(3);
    attachment.Setup(*placement);
    UnitEntity* first = Worker();
    UnitEntity* second = Worker(2);
    // The worker created first is handed over last and is still expected on post 0, while the
    // other goes to post 2 by its own index.
    SetWorkers({second, first});
    EXPECT_EQ(Where(first), glm::vec3(0, 0, 5));
    EXPECT_EQ(Where(second), glm::vec3(2, 0, 5));
    // A 90 degree turn about y carries forward (0, 0, 1) to (1, 0, 0). The comparison is
    // approximate because the quaternion is built from rounded sines and cosines.
    EXPECT_THAT(first->gameObject()->Target->transform().rotation() * glm::vec3(0, 0, 1),
                Near(glm::vec3(1, 0, 0)));
    for (UnitEntity* worker : {first, second}) {
        EXPECT_FALSE(worker->hasMovementView()) << "the walk stops";
        EXPECT_FALSE(worker->hasMovementPath());
        EXPECT_FALSE(worker->hasMovementStartTime());
    }
}

TEST_F(WorkerPostsTest, OnePostTakesEveryWorker) {
    Posts(1);
    attachment.Setup(*placement);
    UnitEntity* first = Worker();
    // Index 1 has no post of its own here; with a single post the index is not used to choose, and
    // both workers share post 0.
    UnitEntity* second = Worker(1);
    SetWorkers({first, second});
    EXPECT_EQ(Where(first), glm::vec3(0, 0, 5));
    EXPECT_EQ(Where(second), glm::vec3(0, 0, 5));
}

TEST_F(WorkerPostsTest, AnIndexWithoutAPostLeavesTheWorkerWhereItStands) {
    Posts(2);
    attachment.Setup(*placement);
    UnitEntity* stray = Worker(5);
    // A spot that is neither a post nor the origin, so staying put cannot be confused with being
    // placed.
    stray->gameObject()->Target->transform().SetPosition({7, 0, 7});
    UnitEntity* other = Worker(-1);
    SetWorkers({stray, other});
    EXPECT_EQ(Where(stray), glm::vec3(7, 0, 7));
    // The stray still counts in the creation order although it gets no post: the other worker is
    // second, place 1, hence x = 1.
    EXPECT_EQ(Where(other), glm::vec3(1, 0, 5));
    EXPECT_FALSE(stray->hasMovementView());
}

TEST_F(WorkerPostsTest, NoPostsPlaceNobodyButStillStopTheWalks) {
    attachment.Setup(*placement);
    UnitEntity* worker = Worker();
    SetWorkers({worker});
    EXPECT_EQ(Where(worker), glm::vec3(0, 0, 0));
    EXPECT_FALSE(worker->hasMovementView());
    engine::Destroy(attachment.gameObject());
    Frames(1);
    EXPECT_FALSE(placement->hasWorkersListener());
}

constexpr const char* kShelfItems = R"([
  {"type": "Template", "id": "prefab.barrel", "root": {"name": "Barrel"}},
  {"type": "InventoryScriptableEntity", "id": "item.wine",
   "fields": {"_id": "wine", "HasView": true, "ViewTarget": "prefab.barrel"}}
])";

// Three slots at x = 0, 1, 2 and height 1 make an item's position show its place in the storage
// list. `Setup` is left to the tests, since one of them fills the storage beforehand.
class StorageViewTest : public presentation_testing::PresentationTest {
protected:
    StorageViewTest() {
        LoadAssets(kShelfItems);
        for (int k = 0; k < 3; ++k) {
            engine::GameObject& slot = Object("Slot" + std::to_string(k));
            slot.transform().SetPosition({static_cast<float>(k), 1, 0});
            shelf._points.push_back(&slot.transform());
        }
        container.Inject(shelf);
    }

    InventoryEntity* Wine() {
        InventoryEntity* item = contexts.inventory().CreateEntity();
        item->AddAsset(&engine->assets().Get<InventoryScriptableEntity>("item.wine"));
        item->isReadyToOrder(true);
        return item;
    }

    // The list replaces the whole storage, so an item missing from it has left.
    void Store(std::vector<InventoryEntity*> items) {
        placement->ReplaceItemsStorage(std::move(items), 3);
        Events();
    }

    // Both sets run because the stored list changes on the placement entity and the ready flag on
    // the inventory entities.
    void Events() {
        placementEvents.Execute();
        inventoryEvents.Execute();
    }

    // Only for items that have a model; `ShownObject` gives null for the others.
    glm::vec3 Where(InventoryEntity* item) {
        return shelf.ShownObject(item)->transform().position();
    }

    PlacementEntity* placement = contexts.placement().CreateEntity();
    View::Behaviors::StorageView& shelf =
        Object("Shelf").AddComponent<View::Behaviors::StorageView>();
    PlacementEventSystems placementEvents{contexts};
    InventoryEventSystems inventoryEvents{contexts};
};

TEST_F(StorageViewTest, StoredItemsStandOnTheSlotsOfTheirPlacesAndMoveUpWhenOneLeaves) {
    InventoryEntity* first = Wine();
    InventoryEntity* second = Wine();
    placement->AddItemsStorage({first, second}, 3);
    shelf.Setup(*placement);  // shows what the storage holds at once
    ASSERT_NE(shelf.ShownObject(first), nullptr);
    EXPECT_EQ(shelf.ShownObject(first)->name(), "Barrel");
    EXPECT_EQ(Where(first), glm::vec3(0, 1, 0));
    EXPECT_EQ(Where(second), glm::vec3(1, 1, 0));

    // The second item's place drops from 1 to 0, so its model moves from x = 1 to x = 0, where the
    // first item's model also remains.
    Store({second});
    EXPECT_EQ(Where(second), glm::vec3(0, 1, 0));
    EXPECT_EQ(Where(first), glm::vec3(0, 1, 0))
        << "an item that left keeps its model where it stood";
}

TEST_F(StorageViewTest, AnOrderedItemIsHiddenShownAgainWhenCancelledAndGoesWhenServed) {
    shelf.Setup(*placement);
    InventoryEntity* wine = Wine();
    Store({wine});
    engine::GameObject* shown = shelf.ShownObject(wine);
    ASSERT_NE(shown, nullptr);

    wine->isReadyToOrder(false);
    Events();
    EXPECT_FALSE(shown->activeSelf());
    wine->isReadyToOrder(true);
    Events();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform().position(), glm::vec3(0, 1, 0));

    wine->isReadyToOrder(false);
    Events();
    // Neither events nor a frame run before the checks, so the model has to be destroyed within
    // this call.
    wine->Destroy();
    EXPECT_TRUE(shown->isDestroyed());
    EXPECT_EQ(shelf.ShownObject(wine), nullptr);
}

TEST_F(StorageViewTest, AnItemBeyondTheShelfIsNotShown) {
    shelf.Setup(*placement);
    std::vector<InventoryEntity*> items = {Wine(), Wine(), Wine(), Wine()};
    // Four items against three slots: places 0 to 2 have a slot, place 3 has none.
    placement->ReplaceItemsStorage(items, 4);
    Events();
    EXPECT_NE(shelf.ShownObject(items[2]), nullptr);
    EXPECT_EQ(shelf.ShownObject(items[3]), nullptr);
}

// A view swap destroys the shelf and its successor shows the items again: the old models go.
TEST_F(StorageViewTest, ADestroyedShelfTakesItsModelsWithIt) {
    shelf.Setup(*placement);
    InventoryEntity* wine = Wine();
    Store({wine});
    // A weak reference can be tested after the frame that removes the object, when a raw pointer
    // would dangle.
    const engine::WeakRef<engine::GameObject> shown(shelf.ShownObject(wine));
    ASSERT_TRUE(shown);
    engine::Destroy(shelf.gameObject());
    Frames(1);
    EXPECT_FALSE(shown) << "the model left in the scene would be a copy beside the new shelf's";
    EXPECT_FALSE(placement->hasItemsStorageListener());
}

// The door stays at the origin and walkers start at x = 10, outside it. The listeners count how
// often the door reports opening and closing, separately from the number of units inside.
class DoorTriggerTest : public presentation_testing::PresentationTest {
protected:
    DoorTriggerTest() {
        door.AddComponent<engine::BoxCollider>().isTrigger = true;
        door.AddComponent<View::Behaviors::DoorTrigger>();
        trigger().OnEnter.AddListener([this] { ++entered; });
        trigger().OnExit.AddListener([this] { ++exited; });
    }

    View::Behaviors::DoorTrigger& trigger() {
        return *door.GetComponent<View::Behaviors::DoorTrigger>();
    }

    engine::GameObject& Walker(bool unit) {
        engine::GameObject& walker = Object("Walker");
        walker.transform().SetPosition({10, 0, 0});
        walker.AddComponent<engine::SphereCollider>();
        if (unit) {
            walker.AddComponent<Core::Behaviors::Unit>();
        }
        return walker;
    }

    // The frame lets the engine notice the new position and report the overlap to the door.
    void MoveTo(engine::GameObject& walker, float x) {
        walker.transform().SetPosition({x, 0, 0});
        Frames(1);
    }

    engine::GameObject& door = Object("Door");
    int entered = 0;
    int exited = 0;
};

TEST_F(DoorTriggerTest, TheDoorOpensForTheFirstUnitAndClosesAfterTheLast) {
    engine::GameObject& first = Walker(true);
    engine::GameObject& second = Walker(true);
    engine::GameObject& crate = Walker(false);
    Frames(1);
    MoveTo(crate, 0);
    EXPECT_EQ(entered, 0) << "only units count";
    MoveTo(first, 0);
    // The count goes 0, 1, 2 and back 1, 0; only the step from 0 to 1 raises `OnEnter`, and only
    // the return to 0 raises `OnExit`.
    MoveTo(second, 0);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(trigger().entriesNum(), 2);
    MoveTo(first, 10);
    EXPECT_EQ(exited, 0);
    MoveTo(second, 10);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(trigger().entriesNum(), 0);
    // The crate leaves while the count is already 0. A unit's exit at that point would raise
    // `OnExit` again, so this shows that exits are filtered too.
    MoveTo(crate, 10);
    EXPECT_EQ(exited, 1);
}

TEST_F(DoorTriggerTest, AnExitWithNobodyCountedStillClosesAndKeepsTheCountAtZero) {
    engine::GameObject& walker = Walker(true);
    // `std::any` remembers the exact type it was given, so the pointer is held as the base
    // `engine::Collider*` and not as the sphere's type.
    engine::Collider* collider = walker.GetComponent<engine::Collider>();
    door.SendMessage("OnTriggerExit", std::any(collider));
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(trigger().entriesNum(), 0);
}

using SimpleRandomizerTest = presentation_testing::PresentationTest;

TEST_F(SimpleRandomizerTest, OneDecorationIsSwitchedOnOnTheFirstFrame) {
    engine::GameObject& holder = Object("Decor");
    // The holder stays inactive until the list and the scripted draw are in place, so that the
    // randomizer does not choose before them.
    holder.SetActive(false);
    auto& randomizer = holder.AddComponent<View::Behaviors::SimpleRandomizer>();
    std::vector<engine::GameObject*> decorations;
    for (int k = 0; k < 3; ++k) {
        engine::GameObject& decoration = Object("Decoration" + std::to_string(k));
        decoration.SetActive(false);
        decorations.push_back(&decoration);
    }
    randomizer._randActivatates = decorations;
    // With three decorations the draw of 0.5 lands on the middle one, index 1.
    engine->random().Script({0.5f});
    holder.SetActive(true);
    Frames(1);
    EXPECT_FALSE(decorations[0]->activeSelf());
    EXPECT_TRUE(decorations[1]->activeSelf());
    EXPECT_FALSE(decorations[2]->activeSelf());
}

}  // namespace
