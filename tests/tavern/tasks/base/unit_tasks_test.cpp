/*
 * Checks the base tasks that graphs use to act on units and to test them. Initialising a task
 * finds the unit through the entity link on the graph owner's object; when that or the component
 * name fails, it returns an error text and the task is left unable to succeed. The fixture
 * initialises tasks directly, without running a graph, and then changes the entities between calls
 * to Check or Update. Further tests cover the refusal of bad component names while a graph loads,
 * and movement, which lasts as long as its request stays on the unit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/graph/graph_asset.hpp"
#include "platform/graph/graph_load_error.hpp"
#include "tavern/tasks/base/base_tasks.hpp"
#include "tavern/tasks/base/check_client.hpp"
#include "tavern/tasks/base/check_client_service_worker.hpp"
#include "tavern/tasks/base/check_energy.hpp"
#include "tavern/tasks/base/check_placement_revenue.hpp"
#include "tavern/tasks/base/has_cooking_result.hpp"
#include "tavern/tasks/base/unit_entity_action.hpp"
#include "tavern/tasks/base/unit_entity_cond.hpp"
#include "tavern/tasks/base/unit_has_component.hpp"
#include "tavern/tasks/base/unit_movement_action.hpp"
#include "tavern/tasks/movement/movement_tasks.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using namespace Core::Tasks;

// Concrete stand-ins for the abstract bases: they expose the unit they found.
class ProbeAction : public UnitEntityAction {
public:
    UnitEntity* unit() const { return _unitEntity; }
};
class ProbeCond : public UnitEntityCond {
public:
    UnitEntity* unit() const { return _unitEntity; }

protected:
    // Answers true, so a false from Check can only come from the failed initialisation.
    bool OnCheck() override { return true; }
};

// Walks to `Target` when started.
class WalkTo : public UnitMovementAction {
public:
    glm::vec3 Target{};

protected:
    void OnExecute() override { MoveTo(Target); }
};

class UnitTasksTest : public tavern::testing::UnitsFixture {
protected:
    // The registry must know the tasks before Initialise asks it for their injector.
    UnitTasksTest() { RegisterBaseTasks(registry); }

    // Attaches the task to the graph owner on `object` and initialises it.
    std::optional<std::string> Initialise(graph::Task& task, engine::GameObject& object) {
        // The object must already carry a graph owner, as the component is dereferenced unchecked.
        // A task's parameters have to be set before this call, since names are looked up during
        // initialisation.
        auto& owner = *object.GetComponent<graph::FSMOwner>();
        task.Attach(owner, owner.blackboard());
        return task.Initialise(registry.InjectorFor(project));
    }

    // Gives an object with a graph owner but no entity link, so tests can add a wrong link or
    // none.
    engine::GameObject& OwnerObject() {
        engine::GameObject& object = scene().CreateGameObject("Agent");
        project.Inject(object.AddComponent<graph::FSMOwner>());
        return object;
    }

    UnitEntity* NewUnit() { return contexts.unit().CreateEntity(); }

    // A condition set up on a new unit's object.
    template <class T>
    T& Cond(UnitEntity* unit) {
        auto task = std::make_unique<T>();
        T& result = *task;
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_EQ(Initialise(result, UnitObject(*unit)), std::nullopt);
        // The fixture keeps the task alive for the returned reference. The vector may grow and
        // move its pointers, but the tasks themselves stay where they are.
        tasks_.push_back(std::move(task));
        return result;
    }

    std::vector<std::unique_ptr<graph::Task>> tasks_;
};

TEST_F(UnitTasksTest, BasesFindTheUnitLinkedToTheGraphsObject) {
    struct Case {
        const char* name;
        std::optional<std::string> error;
    };
    // "empty link" has the link component but no entity, while "placement" links an entity of
    // another context. Both give the same error, which differs from that of a missing link.
    for (const Case& c :
         {Case{"no link", "No entity link!"}, Case{"empty link", "This is not Unit Entity!"},
          Case{"placement", "This is not Unit Entity!"}, Case{"unit", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = OwnerObject();
        UnitEntity* unit = NewUnit();
        const std::string name = c.name;
        if (name == "empty link") {
            object.AddComponent<Core::EntityLink>();
        } else if (name == "placement") {
            Core::Link(object, *contexts.placement().CreateEntity());
        } else if (name == "unit") {
            Core::Link(object, *unit);
        }
        ProbeAction action;
        ProbeCond cond;
        EXPECT_EQ(Initialise(action, object), c.error);
        EXPECT_EQ(Initialise(cond, object), c.error);
        // A failed initialisation leaves the unit null, even when the link led to some other
        // entity.
        EXPECT_EQ(action.unit(), c.error ? nullptr : unit);
        EXPECT_EQ(cond.unit(), c.error ? nullptr : unit);
        if (c.error) {
            // Running a task that failed to initialise must end in failure or false, without
            // touching the null unit.
            action.Start();
            EXPECT_EQ(action.status(), graph::ActionStatus::Failure);
            EXPECT_FALSE(cond.Check());
        }
    }
}

TEST_F(UnitTasksTest, UnitHasComponentFollowsTheNamedComponent) {
    UnitEntity* unit = NewUnit();
    engine::GameObject& object = UnitObject(*unit);
    UnitHasComponent has;
    // The name is the bare one, without "Component" at the end, as the refused names in the next
    // test show.
    has.ComponentName = "OrderComplete";
    ASSERT_EQ(Initialise(has, object), std::nullopt);

    EXPECT_FALSE(has.Check());
    unit->isOrderComplete(true);
    EXPECT_TRUE(has.Check());
    unit->isOrderComplete(false);
    EXPECT_FALSE(has.Check());
}

TEST_F(UnitTasksTest, UnitHasComponentRefusesANameTheUnitContextLacks) {
    UnitEntity* unit = NewUnit();
    engine::GameObject& object = UnitObject(*unit);
    // In turn: an unknown name, a real one with the suffix, one in the wrong case, a component
    // that placements have, and an empty name. The match is exact and limited to the unit context.
    for (const char* name : {"Nope", "OrderCompleteComponent", "orderComplete", "Revenue", ""}) {
        UnitHasComponent has;
        has.ComponentName = name;
        EXPECT_EQ(Initialise(has, object), "No " + std::string(name) + " component found");
        EXPECT_FALSE(has.Check());
    }
    // The unit is looked up first.
    UnitHasComponent unlinked;
    unlinked.ComponentName = "Nope";
    EXPECT_EQ(Initialise(unlinked, OwnerObject()), "No entity link!");
}

TEST_F(UnitTasksTest, AGraphNamingAComponentTheUnitContextLacksIsRefusedAtLoad) {
    RegisterMovementTasks(registry);
    struct Case {
        const char* id;
        const char* state;  // the one state's tasks, naming "Nope"
        const char* task;
    };
    // The bad name sits in a transition's condition, then in an action, and in the last case is
    // left out altogether, which counts as an empty name.
    const Case cases[] = {
        {"graph.check", R"("transitions": [{"to": "Wait", "condition":
           {"task": "UnitHasComponent", "params": {"ComponentName": "Nope"}}, "negate": true}])",
         "UnitHasComponent"},
        {"graph.flag", R"("actions": [{"task": "SetUnitFlagComponentAction",
           "params": {"ComponentName": "Nope"}}])",
         "SetUnitFlagComponentAction"},
        {"graph.remove", R"("actions": [{"task": "RemoveUnitComponentAction"}])",
         "RemoveUnitComponentAction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The parameter missing from the third graph leaves nothing between the two spaces of the
        // expected message.
        const std::string name = std::string(c.task) == "RemoveUnitComponentAction" ? "" : "Nope";
        try {
            // Each case supplies the rest of the one state; the closing text then ends the state,
            // the list and the graph.
            graph::GraphAsset::FromJson(
                c.id,
                nlohmann::json::parse(
                    std::string(R"({"start": "Wait", "states": [{"name": "Wait", )") + c.state +
                    "}]}"),
                registry);
            ADD_FAILURE() << "loaded";
        } catch (const graph::GraphLoadError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Graph \"" + std::string(c.id) + "\", state \"Wait\", task \"" + c.task +
                          "\": parameter \"ComponentName\": No " + name + " component found");
        }
    }
}

TEST_F(UnitTasksTest, CheckEnergyNeedsEnergyAboveZero) {
    struct Case {
        // An empty value means that the unit has no energy component at all, which must give the
        // same answer as zero energy.
        std::optional<float> energy;
        bool result;
    };
    for (const Case c :
         {Case{std::nullopt, false}, Case{0.0F, false}, Case{-1.0F, false}, Case{0.5F, true}}) {
        UnitEntity* unit = NewUnit();
        if (c.energy) {
            unit->AddEnergy(*c.energy, {});
        }
        EXPECT_EQ(Cond<CheckEnergy>(unit).Check(), c.result) << c.energy.value_or(-99.0F);
    }
}

TEST_F(UnitTasksTest, CheckPlacementRevenueNeedsAPlacementWithRevenue) {
    UnitEntity* unit = NewUnit();
    CheckPlacementRevenue& check = Cond<CheckPlacementRevenue>(unit);
    EXPECT_FALSE(check.Check());
    PlacementEntity* placement = contexts.placement().CreateEntity();
    unit->AddPlacement(placement);
    // A placement alone is not enough; the condition turns true once that placement has revenue.
    EXPECT_FALSE(check.Check());
    placement->AddRevenue(Core::Types::CurrencyNumber(5));
    EXPECT_TRUE(check.Check());
}

TEST_F(UnitTasksTest, HasCookingResultLooksAtTheSlotOfTheUnitsSeat) {
    InventoryScriptableEntity item;
    PlacementEntity* placement = contexts.placement().CreateEntity();
    // Slot 0 exists but is empty and slot 1 holds an item, so seat 0 tells an empty slot from a
    // missing one.
    placement->AddItemMakingResult(std::vector<const InventoryScriptableEntity*>{nullptr, &item});
    UnitEntity* unit = NewUnit();
    HasCookingResult& check = Cond<HasCookingResult>(unit);
    unit->AddPlacement(placement);
    EXPECT_FALSE(check.Check());  // no seat

    struct Case {
        int seat;
        bool result;
    };
    // With two slots, seats 2 and -1 lie just outside the list and must give false instead of
    // reading past it.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        // Replace also serves the first round, when the unit has no seat yet.
        unit->ReplacePlacementIndex(c.seat);
        EXPECT_EQ(check.Check(), c.result) << "seat " << c.seat;
    }
}

class ClientChecksTest : public UnitTasksTest {
protected:
    // Sets up the state in which both client checks can succeed: a guest with an open order, at
    // the same placement as the worker who has it as client. The tests break one condition at a
    // time and restore it before the next, so each false has a single cause.
    ClientChecksTest() {
        placement->AddWorkers(ecs::OrderedSet<UnitEntity*>{}, 2);
        for (UnitEntity* unit : {worker, other}) {
            // The record and the order are null, because for these checks it matters that the
            // components exist, not what they hold.
            unit->AddWorker(nullptr);
            unit->AddPlacement(placement);
            placement->workers()->Units.insert(unit);
        }
        client->isGuest(true);
        client->AddPlacement(placement);
        client->AddOrder(nullptr);
        worker->AddClient(client);
    }

    // These initialisers run before the constructor body, which links the four entities together.
    PlacementEntity* placement = contexts.placement().CreateEntity();
    UnitEntity* worker = NewUnit();
    UnitEntity* other = NewUnit();
    UnitEntity* client = NewUnit();
};

TEST_F(ClientChecksTest, AWorkersClientNeedsServingUntilItsOrderIsComplete) {
    CheckClient& check = Cond<CheckClient>(worker);
    EXPECT_TRUE(check.Check());

    other->AddClient(client);
    EXPECT_FALSE(check.Check());  // the other worker serves it
    other->RemoveClient();

    client->isOrderComplete(true);
    EXPECT_FALSE(check.Check());
    client->isOrderComplete(false);

    client->RemoveOrder();
    EXPECT_FALSE(check.Check());
    client->AddOrder(nullptr);

    // The client still has a placement, but not the worker's; removing it altogether is the
    // separate case that follows.
    client->ReplacePlacement(contexts.placement().CreateEntity());
    EXPECT_FALSE(check.Check());
    client->RemovePlacement();
    EXPECT_FALSE(check.Check());
    client->AddPlacement(placement);

    worker->RemoveClient();
    EXPECT_FALSE(check.Check());
}

TEST_F(ClientChecksTest, AServiceWorkersClientMustNotBeServedByAnotherServiceWorker) {
    CheckClientServiceWorker& check = Cond<CheckClientServiceWorker>(worker);
    EXPECT_FALSE(check.Check());  // no local player

    PlayerEntity& player = LocalPlayer();
    EXPECT_FALSE(check.Check());  // no service workers
    UnitEntity* service = NewUnit();
    ecs::OrderedSet<UnitEntity*> units;
    // The worker itself is among the service workers, so its own hold on the client must not count
    // as being served by another.
    units.insert(worker);
    units.insert(service);
    player.AddServiceWorkers(units, 2);
    EXPECT_TRUE(check.Check());

    // The same change makes CheckClient false. Here it has no effect, as the search goes through
    // the player's service workers and not the placement's.
    other->AddClient(client);  // a worker of the placement, but no service worker
    EXPECT_TRUE(check.Check());
    service->AddClient(client);
    EXPECT_FALSE(check.Check());
    service->RemoveClient();

    client->isOrderComplete(true);
    EXPECT_FALSE(check.Check());
}

TEST_F(UnitTasksTest, AMovementEndsWhenTheRequestIsGone) {
    UnitEntity* worker = NewUnit();
    worker->AddWorker(nullptr);
    engine::GameObject& object = UnitObject(*worker);
    object.transform().SetPosition({1.0F, 0.0F, 2.0F});
    WalkTo walk;
    walk.Target = {3.0F, 0.0F, -4.5F};
    walk.StopDistance = 0.25F;
    ASSERT_EQ(Initialise(walk, object), std::nullopt);

    // Start runs OnExecute, whose MoveTo puts the request on the unit: from the object's position
    // to the target, with the task's stop distance.
    walk.Start();

    ASSERT_TRUE(worker->hasMovementView());
    EXPECT_EQ(worker->movementView()->StartPoint, glm::vec3(1.0F, 0.0F, 2.0F));
    EXPECT_EQ(worker->movementView()->EndPoint, glm::vec3(3.0F, 0.0F, -4.5F));
    EXPECT_FLOAT_EQ(worker->movementView()->StopDistance, 0.25F);
    EXPECT_EQ(engine->log().Lines(engine::LogType::Info),
              std::vector<std::string>{"Move from (1.00, 0.00, 2.00) to (3.00, 0.00, -4.50)"});
    // Passing time doesn't end the movement while the request is still on the unit.
    walk.Update(0.1F);
    EXPECT_TRUE(walk.isRunning());

    // Removes the request by hand, which the task takes as arrival at its next update.
    worker->RemoveMovementView();
    walk.Update(0.1F);
    EXPECT_EQ(walk.status(), graph::ActionStatus::Success);
}

TEST_F(UnitTasksTest, AnImmediateMovementEndsAtOnceAndAGuestsIsNotLogged) {
    UnitEntity* guest = NewUnit();
    guest->isGuest(true);
    WalkTo walk;
    walk.CompleteImmediately = true;
    ASSERT_EQ(Initialise(walk, UnitObject(*guest)), std::nullopt);

    walk.Start();

    // Success comes from Start itself, without an Update, and the request stays on the unit, so
    // the movement can go on after the action has ended.
    EXPECT_EQ(walk.status(), graph::ActionStatus::Success);
    EXPECT_TRUE(guest->hasMovementView());
    EXPECT_TRUE(engine->log().Lines(engine::LogType::Info).empty());
}

}  // namespace
