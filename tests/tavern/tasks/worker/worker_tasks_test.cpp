/*
 * Drives the worker tasks one at a time, with no graph around them, and checks what each leaves
 * behind: a component on the worker, a command entity, or a status that stays running while the
 * task waits. The fixture's placement, guests and two workers are the shared state, and a test
 * adds orders, revenue or cooking slots to it before it runs a task. Several tests start a task
 * before its input exists, then supply the input and start or update the same task again. Others
 * set up two workers or two placements to show which one a search passes over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gen/command.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/tasks/movement/move_tasks.hpp"
#include "tavern/tasks/worker/worker_client_tasks.hpp"
#include "tavern/tasks/worker/worker_cooking_tasks.hpp"
#include "tavern/tasks/worker/worker_revenue_tasks.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tests/tavern/tasks/library_fixture.hpp"

namespace {

using namespace Core::Tasks;
using Core::Types::CurrencyNumber;

// A placement with two workers and three seated guests.
class WorkerTasksTest : public tavern::testing::LibraryFixture {
protected:
    // The members are built before this body runs, so the placement and both workers already exist
    // here, while the guest array is still null and is filled in the loop. Each link is made in
    // both directions: the unit points to its placement and the placement's list holds the unit.
    WorkerTasksTest() {
        placement->AddGuests(ecs::OrderedSet<UnitEntity*>{}, 3);
        placement->AddWorkers(ecs::OrderedSet<UnitEntity*>{}, 2);
        for (UnitEntity*& guest : guests) {
            guest = NewUnit();
            guest->isGuest(true);
            guest->AddPlacement(placement);
            placement->guests()->Units.insert(guest);
        }
        for (UnitEntity* worker : {first, second}) {
            worker->AddWorker(nullptr);
            worker->AddPlacement(placement);
            placement->workers()->Units.insert(worker);
        }
    }

    // Returns a copy of the group, so a caller can destroy the commands while looping over the
    // result. Only these three kinds of command are gathered; an empty result says nothing about
    // other kinds.
    std::vector<CommandEntity*> Commands() {
        auto& all = contexts.command().GetGroup(
            CommandMatcher::AnyOf({CommandMatcher::GiveOrder(), CommandMatcher::StartMakingItem(),
                                   CommandMatcher::TakeMakingResult()}));
        return {all.begin(), all.end()};
    }

    PlacementEntity* placement = contexts.placement().CreateEntity();
    UnitEntity* guests[3] = {};
    UnitEntity* first = NewUnit();
    UnitEntity* second = NewUnit();
    PlayerEntity& player = LocalPlayer();
};

// The first worker has to pass over the guest already served, and the second has to pass over that
// guest and also the one its colleague has just taken. The order of the two updates decides who
// gets whom: first takes guests[1], which leaves guests[2] for second.
TEST_F(WorkerTasksTest, TwoWorkersNeverTakeTheSameClient) {
    auto& searchFirst = Task<WorkerSearchClient>(first);
    auto& searchSecond = Task<WorkerSearchClient>(second);
    searchFirst.Start();
    searchSecond.Start();
    searchFirst.Update(0.1F);
    EXPECT_TRUE(searchFirst.isRunning());  // nobody waits yet

    guests[0]->AddOrder(nullptr);
    guests[0]->isOrderComplete(true);  // served already, though it still has its order
    guests[1]->AddOrder(nullptr);
    guests[2]->AddOrder(nullptr);
    searchFirst.Update(0.1F);
    searchSecond.Update(0.1F);

    EXPECT_EQ(searchFirst.status(), graph::ActionStatus::Success);
    EXPECT_EQ(searchSecond.status(), graph::ActionStatus::Success);
    EXPECT_EQ(first->client()->Target, guests[1]);
    EXPECT_EQ(second->client()->Target, guests[2]);

    // With every waiting guest taken, a third search keeps trying.
    auto& again = Task<WorkerSearchClient>(second);
    // The order of guests[2] is still open, but its worker is the one searching, and that does not
    // count as a free guest. The search stays running and leaves the client it had in place.
    again.Start();
    again.Update(0.1F);
    EXPECT_TRUE(again.isRunning());
    EXPECT_EQ(second->client()->Target, guests[2]);
}

TEST_F(WorkerTasksTest, TakingAndGivingTheOrderWaitForTheClientsOrder) {
    first->AddClient(guests[0]);
    auto& take = Task<WorkerTakeOrder>(first);
    auto& give = Task<WorkerGiveClientOrder>(first);
    take.Start();
    give.Start();
    EXPECT_TRUE(take.isRunning());
    EXPECT_TRUE(give.isRunning());
    EXPECT_TRUE(Commands().empty());

    InventoryEntity* item = contexts.inventory().CreateEntity();
    guests[0]->AddOrder(item);
    // Both tasks are still running from their first start, and starting them again is enough for
    // them to see the order that has since arrived.
    take.Start();
    EXPECT_EQ(take.status(), graph::ActionStatus::Success);
    EXPECT_EQ(first->order()->Item, item);
    EXPECT_TRUE(guests[0]->isOrderTaked());
    EXPECT_FALSE(first->isOrderTaked());  // the worker's own flag is the graph's to set

    // The guest's order is already marked as taken at this point, and that does not stop the give
    // step from making its command.
    give.Start();
    EXPECT_EQ(give.status(), graph::ActionStatus::Success);
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(commands[0]->player()->Target, &player);
    ASSERT_TRUE(commands[0]->hasGiveOrder());
    EXPECT_EQ(commands[0]->giveOrder()->Target, guests[0]);
}

// A guest that leaves is no longer anyone's client: its entity may come back as a new guest,
// who is then served like any other, by a colleague as well as by the worker that served the
// guest before.
TEST_F(WorkerTasksTest, ANewGuestInTheEntityOfOneThatLeftIsServed) {
    UnitEntity* gone = guests[1];
    first->AddClient(gone);
    gone->AddOrder(nullptr);
    gone->isOrderComplete(true);
    // The flag only marks the unit; the cleanup and the engine frame after it must both run before
    // the entity can come back from NewUnit.
    gone->isDestroyed(true);
    Core::Systems::Unit::DestroyUnitSystem(contexts).Cleanup();
    engine->Frame(1.0F / 60.0F);  // the scene object goes, and lets go of the entity
    // The worker that served it has no client left: the steps that need one wait.
    ASSERT_TRUE(first->hasClient());
    // The client component outlives the guest and only its target becomes null, so a check for the
    // component alone does not prove that there is a client.
    EXPECT_EQ(first->client()->Target, nullptr);
    for (graph::ActionTask* step : std::vector<graph::ActionTask*>{
             &Task<WorkerTakeOrder>(first), &Task<WorkerGiveClientOrder>(first),
             &Task<MoveToOrderItem>(first)}) {
        Run(*step);
        EXPECT_TRUE(step->isRunning());
    }
    EXPECT_TRUE(Commands().empty());

    UnitEntity* guest = NewUnit();
    ASSERT_EQ(guest, gone) << "the entity was not reused: the case is not made";
    guest->isGuest(true);
    guest->AddPlacement(placement);
    placement->guests()->Units.insert(guest);
    guest->AddOrder(nullptr);

    // The new guest is the only one with an order, so it is the only possible result. Had the
    // completed flag of the guest before it survived in the entity, the search would pass it over.
    Run(Task<WorkerSearchClient>(second));
    ASSERT_TRUE(second->hasClient());
    EXPECT_EQ(second->client()->Target, guest);
    // Gives the guest up, as first could not take it while second holds it. The search by first
    // also has to replace the client component with the null target that it still carries.
    second->RemoveClient();
    Run(Task<WorkerSearchClient>(first));
    ASSERT_TRUE(first->hasClient());
    EXPECT_EQ(first->client()->Target, guest);
}

TEST_F(WorkerTasksTest, CookingStartsOnlyOnAnIdleEmptySlot) {
    InventoryScriptableEntity made;
    // Slot 0 has no time left and no result, so it may start. Slot 1 still has 2 of its 5 seconds
    // to run, slot 2 is idle but holds a finished item, and slot 3 lies past the end of both
    // lists.
    placement->AddItemMaking(std::vector<float>{0.0F, 2.0F, 0.0F}, 5.0F);
    placement->AddItemMakingResult(
        std::vector<const InventoryScriptableEntity*>{nullptr, nullptr, &made});
    struct Case {
        int slot;
        bool starts;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.slot);
        // Clears what the case before made, so that the count below belongs to this slot alone.
        for (CommandEntity* command : Commands()) {
            command->Destroy();
        }
        first->ReplacePlacementIndex(c.slot);
        auto& cook = Task<WorkerCooking>(first);
        cook.Start();
        // The task succeeds whether or not it made a command, so its status cannot tell a started
        // slot from a refused one.
        EXPECT_EQ(cook.status(), graph::ActionStatus::Success);
        const auto commands = Commands();
        ASSERT_EQ(commands.size(), c.starts ? 1U : 0U);
        if (c.starts) {
            EXPECT_EQ(commands[0]->player()->Target, &player);
            EXPECT_EQ(commands[0]->startMakingItem()->Target, placement);
            EXPECT_EQ(commands[0]->startMakingItem()->Index, 0);
        }
    }

    // Slot 2 is the one with a finished item. The last two cases made no command and the loop
    // cleared the earlier one, so the single command found here comes from this task.
    first->ReplacePlacementIndex(2);
    Run(Task<WorkerTakeCookingResult>(first));
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(commands[0]->player()->Target, &player);
    EXPECT_EQ(commands[0]->takeMakingResult()->Target, placement);
    EXPECT_EQ(commands[0]->takeMakingResult()->Index, 2);
}

TEST_F(WorkerTasksTest, TheMadeItemIsCarriedToTheFirstStorageThatTakesIt) {
    LoadAssets(R"([
      {"type": "InventoryScriptableEntity", "id": "item.ale", "fields": {"_id": "ale"}},
      {"type": "PlacementScriptableEntity", "id": "placement.cellar",
       "fields": {"_id": "cellar", "_availableStorageItems": ["item.ale"]}}])");
    const auto* ale = &Asset<InventoryScriptableEntity>("item.ale");
    placement->AddItemMakingResult(std::vector<const InventoryScriptableEntity*>{nullptr, ale});
    PlacementEntity* refuses = contexts.placement().CreateEntity();
    // This storage is created before the cellar and is empty, but it has no asset that lists the
    // ale, so the search must go past it.
    refuses->AddItemsStorage(std::vector<InventoryEntity*>{}, 4);
    PlacementEntity* cellar = contexts.placement().CreateEntity();
    cellar->AddAsset(&Asset<PlacementScriptableEntity>("placement.cellar"));
    cellar->AddItemsStorage(std::vector<InventoryEntity*>{}, 4);
    engine::GameObject& cellarObject = scene().CreateGameObject("Cellar");
    cellarObject.transform().SetPosition({0, 0, 7});
    cellar->AddGameObject(&cellarObject);

    first->AddPlacementIndex(0);  // nothing made at this slot
    auto& idle = Task<WorkerMoveToStorage>(first);
    idle.Start();
    EXPECT_EQ(idle.status(), graph::ActionStatus::Success);
    EXPECT_FALSE(first->hasMovementView());

    first->ReplacePlacementIndex(1);
    auto& carry = Task<WorkerMoveToStorage>(first);
    carry.Start();
    EXPECT_TRUE(carry.isRunning());
    ASSERT_TRUE(first->hasMovementView());
    EXPECT_EQ(first->movementView()->EndPoint, glm::vec3(0, 0, 7));
    // Stands in for the arrival: the task ends on the next update once the movement component is
    // gone.
    first->RemoveMovementView();
    carry.Update(0.1F);
    EXPECT_EQ(carry.status(), graph::ActionStatus::Success);
}

// The client has an order, which is enough for a command in the other tests, so the missing local
// player is the only thing that holds it back.
TEST_F(WorkerTasksTest, WithoutALocalPlayerNoCommandIsMade) {
    player.isLocal(false);
    first->AddClient(guests[0]);
    guests[0]->AddOrder(nullptr);
    Run(Task<WorkerGiveClientOrder>(first));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(WorkerTasksTest, RewardAndRevenueRequests) {
    first->AddRank(2);
    first->AddLevel(5);
    Run(Task<WorkerProcessReward>(first));
    EXPECT_DOUBLE_EQ(first->processWorkReward()->Value.Value(), 10.0);
    // Grades past the 32-bit range come out whole, with no overflow.
    first->ReplaceRank(2'000'000'000);
    // Each grade still fits in 32 bits, but their product, 4e18, does not. It fits in 64 bits and
    // a double holds it exactly, so the comparison is sound.
    first->ReplaceLevel(2'000'000'000);
    Run(Task<WorkerProcessReward>(first));
    EXPECT_DOUBLE_EQ(first->processWorkReward()->Value.Value(), 4e18);

    auto& take = Task<WorkerTakeRevenue>(first);
    Run(take);
    EXPECT_FALSE(first->hasProcessTakeRevenue());  // no revenue yet
    placement->AddRevenue(CurrencyNumber(42));
    Run(take);
    EXPECT_DOUBLE_EQ(first->processTakeRevenue()->Amount.Value(), 42.0);
}

// Guests wait at both placements, but the colleague stands at the first, so the search must end at
// the other one and set both the client and the placement of the service worker.
TEST_F(WorkerTasksTest, ServiceWorkersSkipPlacementsAnotherServiceWorkerHolds) {
    PlacementEntity* other = contexts.placement().CreateEntity();
    other->AddGuests(ecs::OrderedSet<UnitEntity*>{}, 1);
    placement->isServable(true);
    other->isServable(true);
    UnitEntity* waiting = NewUnit();
    waiting->AddOrder(nullptr);
    other->guests()->Units.insert(waiting);
    guests[1]->AddOrder(nullptr);

    UnitEntity* service = NewUnit();
    UnitEntity* colleague = NewUnit();
    ecs::OrderedSet<UnitEntity*> units;
    units.insert(service);
    units.insert(colleague);
    player.AddServiceWorkers(units, 2);
    colleague->AddPlacement(placement);

    auto& search = Task<WorkerSearchClientAll>(service);
    Run(search);
    EXPECT_EQ(search.status(), graph::ActionStatus::Success);
    EXPECT_EQ(service->client()->Target, waiting);
    EXPECT_EQ(service->placement()->Target, other);
    // The service worker is linked to the placement from its own side only; the placement gains no
    // worker list from it.
    EXPECT_FALSE(other->hasWorkers());

    // Revenue: the colleague's placement is skipped; a placement with revenue keeps its worker.
    placement->AddRevenue(CurrencyNumber(5));
    // Drops the placement left by the client search, so the revenue search starts with none and
    // its result can be told apart.
    service->RemovePlacement();
    Run(Task<SearchServicePlacementRevenue>(service));
    EXPECT_FALSE(service->hasPlacement());
    other->AddRevenue(CurrencyNumber(1));
    Run(Task<SearchServicePlacementRevenue>(service));
    EXPECT_EQ(service->placement()->Target, other);
    // The first placement is now free and holds 100 against 1, yet the worker stays where it is: a
    // larger revenue elsewhere does not draw it away.
    placement->ReplaceRevenue(CurrencyNumber(100));
    colleague->RemovePlacement();
    Run(Task<SearchServicePlacementRevenue>(service));
    EXPECT_EQ(service->placement()->Target, other);
}

}  // namespace
