/*
 * Tests the movement, seating, animation and by-name component tasks one at a time, without a
 * running graph. A test builds units and a placement by hand, sets a task up through the fixture,
 * starts it and then reads the components, transforms and animator calls it left behind. The tests
 * never carry a unit along its path, so a walk is judged by the end point in the unit's
 * MovementView component. Several tests run the same task before and after the placement gets a
 * view, because the view changes which points the task uses.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/unit_action_anim.hpp"
#include "presentation/unit_view.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/tasks/movement/move_tasks.hpp"
#include "tavern/tasks/movement/play_anim_tasks.hpp"
#include "tavern/tasks/movement/seat_tasks.hpp"
#include "tavern/tasks/movement/unit_component_tasks.hpp"
#include "tests/tavern/tasks/library_fixture.hpp"

namespace {

using namespace Core::Tasks;

// A placement at (10, 0, 0) with three guest seats; its view, when asked for, has an interaction
// point per seat at (10, 0, seat) whose serve target stands one step in front of it.
class MovementTasksTest : public tavern::testing::LibraryFixture {
protected:
    // The seat points stored on the placement differ from those of the view built by AddView, so
    // an expected position also tells which source the task read. Seat 2 is (3, 0, 0) here, while
    // the view has it at (10, 0, 2).
    MovementTasksTest() {
        placementObject.transform().SetPosition({10.0F, 0.0F, 0.0F});
        placement->AddGameObject(&placementObject);
        placement->AddGuests(ecs::OrderedSet<UnitEntity*>{}, 3);
        placement->AddGuestsPoints(std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    }

    // Kept out of the constructor so that a test can check the behaviour without a view first. In
    // the resulting positions z is the seat index, and x tells the seat itself (10) from the spot
    // where a worker serves it (11).
    PlacementView& AddView() {
        auto& view = placementObject.AddComponent<PlacementView>();
        for (int seat = 0; seat < 3; ++seat) {
            engine::GameObject& point = scene().CreateGameObject("Seat");
            point.transform().SetPosition({10.0F, 0.0F, static_cast<float>(seat)});
            engine::GameObject& serve = scene().CreateGameObject("Serve");
            serve.transform().SetPosition({11.0F, 0.0F, static_cast<float>(seat)});
            auto& interact = point.AddComponent<View::Behaviors::InteractPoint>();
            interact.ServeTarget = &serve.transform();
            view._guestPoints.push_back(&interact);
        }
        placement->AddView(&view, 0);
        return view;
    }

    // The end point of the walk the task asked for, after starting it.
    std::optional<glm::vec3> Walk(graph::ActionTask& task, UnitEntity* unit) {
        // The end point of an earlier walk must go first, or it could be taken for the result of
        // this start. With it removed, an empty result means that this start asked for no walk,
        // and one unit can be used for several walks in a row.
        if (unit->hasMovementView()) {
            unit->RemoveMovementView();
        }
        task.Start();
        if (!unit->hasMovementView()) {
            return std::nullopt;
        }
        return unit->movementView()->EndPoint;
    }

    // A unit with a look that has an animator.
    UnitEntity* AnimatedUnit() {
        // The animator sits on a separate look object, not on the unit's own scene object that
        // runs graphs, and is reached through the unit's view.
        UnitEntity* unit = NewUnit();
        engine::GameObject& look = scene().CreateGameObject("Look");
        look.AddComponent<engine::Animator>();
        auto& view = look.AddComponent<UnitView>();
        view.Setup(*unit);
        unit->AddView(&view);
        return unit;
    }

    // These initialisers run after the base fixture is built, so the scene and the contexts exist,
    // and before the constructor body, which uses both members.
    engine::GameObject& placementObject = scene().CreateGameObject("Placement");
    PlacementEntity* placement = contexts.placement().CreateEntity();
};

// The worker's task is set up once and started again after each change to the world, so the test
// also shows that the destination is worked out on each start and not kept from set-up.
TEST_F(MovementTasksTest, MoveToPlacementHeadsForTheSeatTheUnitServesOrTakes) {
    UnitEntity* client = NewUnit();
    client->AddPlacement(placement);
    // Seat indices count from zero, so index 2 is the third and last seat.
    client->AddPlacementIndex(2);
    UnitEntity* worker = NewUnit();
    worker->AddWorker(nullptr);
    worker->AddPlacement(placement);
    worker->AddClient(client);
    auto& move = Task<MoveToPlacement>(worker);

    // Without a view: the client's seat point.
    EXPECT_EQ(Walk(move, worker), glm::vec3(3, 0, 0));
    // Asking for a walk leaves the task running; the cases further down that ask for none end
    // within the start itself.
    EXPECT_TRUE(move.isRunning());
    // A guest: its own seat point.
    EXPECT_EQ(Walk(Task<MoveToPlacement>(client), client), glm::vec3(3, 0, 0));
    // A unit with neither client nor seat: the placement itself.
    UnitEntity* other = NewUnit();
    other->AddPlacement(placement);
    EXPECT_EQ(Walk(Task<MoveToPlacement>(other), other), glm::vec3(10, 0, 0));

    // From here the view's points take over from the placement's own: the worker now heads for the
    // serve target of seat 2, not for the seat at (10, 0, 2).
    AddView();
    // With a view: where the worker stands to serve seat 2.
    EXPECT_EQ(Walk(move, worker), glm::vec3(11, 0, 2));

    // A seat the view has no point for: nowhere to go, done.
    client->ReplacePlacementIndex(5);
    // Index 5 lies past the view's three points. This counts as success, unlike the missing
    // placement below, so a graph can tell the two apart.
    EXPECT_EQ(Walk(move, worker), std::nullopt);
    EXPECT_EQ(move.status(), graph::ActionStatus::Success);

    // No placement: failure.
    worker->RemovePlacement();
    EXPECT_EQ(Walk(move, worker), std::nullopt);
    EXPECT_EQ(move.status(), graph::ActionStatus::Failure);
}

// The unit never gets a placement of its own here, so the destination can come only from the
// point: the id names a site entity, and the placement is the one whose owner point is that site's
// point.
TEST_F(MovementTasksTest, MoveToPlacementByPointFindsThePlacementOnTheNamedPoint) {
    PlacementPoint point;
    GameEntity* site = contexts.game().CreateEntity();
    site->AddId("point.bar");
    site->AddPlacementPoint(&point);
    UnitEntity* unit = NewUnit();
    auto& move = Task<MoveToPlacementByPoint>(unit);

    // Two different misses with the same outcome: a point that exists but has no placement on it,
    // and an id that no site carries.
    for (const char* id : {"point.bar", "point.nowhere"}) {
        SCOPED_TRACE(id);
        move.PointId = id;
        EXPECT_EQ(Walk(move, unit), std::nullopt);  // nothing built there
        EXPECT_EQ(move.status(), graph::ActionStatus::Success);
    }

    placement->AddOwnerPoint(&point);
    // The loop left the unknown id in the task, so the known one has to be set again.
    move.PointId = "point.bar";
    EXPECT_EQ(Walk(move, unit), glm::vec3(10, 0, 0));
    EXPECT_TRUE(move.isRunning());
}

TEST_F(MovementTasksTest, MoveToOrderItemGoesToTheItemsStorageOrTheDefaultPoint) {
    UnitEntity* client = NewUnit();
    InventoryEntity* item = contexts.inventory().CreateEntity();
    client->AddOrder(item);
    UnitEntity* worker = NewUnit();
    worker->AddWorker(nullptr);
    worker->AddClient(client);
    // The worker holds no order itself; the item is found through its client's order.
    auto& move = Task<MoveToOrderItem>(worker);

    // The position (5, 0, 0) is that of the worker point bound by the base fixture.
    EXPECT_EQ(Walk(move, worker), glm::vec3(5, 0, 0));  // made on demand: the worker point

    item->AddStorage(placement);
    EXPECT_EQ(Walk(move, worker), glm::vec3(10, 0, 0));  // the storage itself
    PlacementView& view = AddView();
    engine::GameObject& post = scene().CreateGameObject("Post");
    post.transform().SetPosition({9, 0, 9});
    // The post is added after the view was attached to the placement and still counts, because the
    // task reads the list when it starts.
    view._workersPoints.push_back(&post.transform());
    EXPECT_EQ(Walk(move, worker), glm::vec3(9, 0, 9));  // its first worker point

    // The plain worker point task ignores the order: it still goes to the default point although
    // the item now has a storage with a post.
    EXPECT_EQ(Walk(Task<MoveToWorkerPoint>(worker), worker), glm::vec3(5, 0, 0));
}

TEST_F(MovementTasksTest, AttachingSnapsToTheSeatAndEndsTheWalk) {
    UnitEntity* guest = NewUnit();
    guest->isGuest(true);
    guest->AddPlacement(placement);
    guest->AddPlacementIndex(1);
    auto& walk = Task<MoveToPlacement>(guest);
    // Started directly and not through the Walk helper, because the task has to stay running until
    // the attachment ends its walk.
    walk.Start();
    auto& attach = Task<AttachToPlacementPoint>(guest);
    engine::Transform& object = guest->gameObject()->Target->transform();

    attach.Start();  // no view: nothing moves
    EXPECT_EQ(attach.status(), graph::ActionStatus::Success);
    EXPECT_TRUE(guest->hasMovementView());
    EXPECT_EQ(object.position(), glm::vec3(0, 0, 0));

    AddView();
    // Path and start time are added by hand to stand in for a walk already under way. Attaching
    // has to remove them together with the end point.
    guest->AddMovementPath(std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 1}}, std::vector<float>{10},
                           10.0F);
    guest->AddMovementStartTime(0.0F);
    attach.Start();
    EXPECT_EQ(attach.status(), graph::ActionStatus::Success);
    EXPECT_EQ(object.position(), glm::vec3(10, 0, 1));
    EXPECT_FALSE(guest->hasMovementView());
    EXPECT_FALSE(guest->hasMovementPath()) << "the walk would go on from the seat";
    EXPECT_FALSE(guest->hasMovementStartTime());
    // The walk task was still running; on its next update it finds its walk gone and ends with
    // success, so a seated unit does not leave it hanging.
    walk.Update(0.1F);
    EXPECT_EQ(walk.status(), graph::ActionStatus::Success);

    guest->ReplacePlacementIndex(7);  // no such point: the unit stays put
    attach.Start();
    EXPECT_EQ(attach.status(), graph::ActionStatus::Success);
    EXPECT_EQ(object.position(), glm::vec3(10, 0, 1));
}

TEST_F(MovementTasksTest, AnInteractionTurnsTheGuestOnItsSeatAndWaitsItsDuration) {
    AddView();
    UnitEntity* guest = AnimatedUnit();
    guest->isGuest(true);
    guest->AddPlacement(placement);
    guest->AddPlacementIndex(0);
    auto& interact = Task<PlacementInteractAction>(guest);
    interact.InteractAnimType = PlacementInteractAction::InteractType::Exit;
    // Half a turn about the y axis takes the forward direction (0, 0, 1) to (0, 0, -1), hence the
    // z near -1 below. The tolerance absorbs the rounding of the rotation.
    interact.AttachRotation = {0.0F, 180.0F, 0.0F};
    interact.HasCustomDuration = true;
    interact.Duration = 0.5F;

    interact.Start();
    engine::Transform& object = guest->gameObject()->Target->transform();
    EXPECT_EQ(object.position(), glm::vec3(10, 0, 0));
    const glm::vec3 forward = object.rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1.0F, 1e-5F);
    // Against a duration of 0.5 s, 0.3 s is too short and the second step, 0.6 s in all, is
    // enough.
    interact.Update(0.3F);
    EXPECT_TRUE(interact.isRunning());
    interact.Update(0.3F);
    EXPECT_EQ(interact.status(), graph::ActionStatus::Success);

    // Without an exit animation or a custom duration the last run's duration holds.
    interact.HasCustomDuration = false;
    // A new start also restarts the clock: had the 0.6 s of the first run been carried over, the
    // task would not still be running after another 0.4 s.
    interact.Start();
    interact.Update(0.4F);
    EXPECT_TRUE(interact.isRunning());
    interact.Update(0.1F);
    EXPECT_EQ(interact.status(), graph::ActionStatus::Success);

    // A seat the view has no point for: done at once, the guest left where it is.
    guest->ReplacePlacementIndex(7);
    // The guest is moved off its seat first, so that an unwanted snap would show as a position
    // other than the origin.
    object.SetPosition({0.0F, 0.0F, 0.0F});
    interact.Start();
    EXPECT_EQ(interact.status(), graph::ActionStatus::Success);
    EXPECT_EQ(object.position(), glm::vec3(0, 0, 0));
}

TEST_F(MovementTasksTest, AnimationTasksNeedAnAnimatorAndEndAtOnceWithoutAnAction) {
    UnitEntity* plain = NewUnit();
    // Built directly and set up with Initialise, because the Task helper would fail the test on
    // the very error expected here.
    PlayPlacementAction noAnimator;
    EXPECT_EQ(Initialise(noAnimator, plain), "No animator found!");
    PlayActionAnim noAnimatorEither;
    EXPECT_EQ(Initialise(noAnimatorEither, plain), "No animator found!");

    UnitEntity* unit = AnimatedUnit();
    unit->AddPlacement(placement);
    auto& play = Task<PlayPlacementAction>(unit);
    play.ActionId = "Dance";  // no template, no such action
    play.Start();
    EXPECT_EQ(play.status(), graph::ActionStatus::Success);
}

// Action animations with their own durations; the placement's template defines a custom
// action "wipe", and seat 1 of the view has a station animator and entry and idle actions.
class ActionAnimTasksTest : public MovementTasksTest {
protected:
    ActionAnimTasksTest() {
        // Registers the type only if it is absent, so the fixture works whether or not a base has
        // already done so.
        if (!engine->assetTypes().Contains("UnitActionAnim")) {
            engine->assetTypes().Register<UnitActionAnim>("UnitActionAnim");
        }
        // The three durations differ, so the time measured in a test also tells which action was
        // played.
        LoadAssets(R"([
          {"type": "UnitActionAnim", "id": "anim.sit", "fields": {"_stateName": "SitDown", "_duration": 1}},
          {"type": "UnitActionAnim", "id": "anim.drink", "fields": {"_stateName": "Drink", "_duration": 2}},
          {"type": "UnitActionAnim", "id": "anim.wipe", "fields": {"_stateName": "Wipe", "_duration": 3}},
          {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar",
            "_customActions": [{"Id": "wipe", "Action": "anim.wipe"}]}}
        ])");
        placement->AddAsset(&Asset<PlacementScriptableEntity>("placement.bar"));
    }

    const UnitActionAnim& Anim(const char* id) { return Asset<UnitActionAnim>(id); }

    static engine::Animator& AnimatorOf(UnitEntity* unit) {
        return *unit->view()->Target->gameObject().GetComponent<engine::Animator>();
    }

    // The states the animator was asked to fade to.
    static std::vector<std::string> FadedTo(const engine::Animator& animator) {
        // Calls of other kinds are left out, so a test compares just the fades, in the order they
        // were asked for.
        std::vector<std::string> states;
        for (const engine::AnimatorCall& call : animator.calls()) {
            if (call.kind == engine::AnimatorCall::Kind::CrossFade) {
                states.push_back(call.name);
            }
        }
        return states;
    }

    // Runs the started action in steps of 0.25 s (exact in binary, so the sums are); the time
    // it took, or -1 when it is still running after 10 s.
    static float Elapsed(graph::ActionTask& action) {
        float elapsed = 0.0F;
        // The 10 s limit keeps an action that never ends from hanging the test. Durations that are
        // multiples of 0.25 s come out exactly, for example 0.5 s after two updates, so tests may
        // compare them for equality.
        while (action.isRunning() && elapsed < 10.0F) {
            action.Update(0.25F);
            elapsed += 0.25F;
        }
        return action.isRunning() ? -1.0F : elapsed;
    }
};

TEST_F(ActionAnimTasksTest, PlayTasksPlayTheActionAndWaitItsOwnOrTheCustomDuration) {
    struct Case {
        bool placementAction;  // PlayPlacementAction "wipe", else PlayActionAnim "anim.drink"
        bool custom;
        std::string state;
        float duration;
    };
    for (const Case& c : {Case{false, false, "Drink", 2.0F}, Case{false, true, "Drink", 0.5F},
                          Case{true, false, "Wipe", 3.0F}, Case{true, true, "Wipe", 0.5F}}) {
        SCOPED_TRACE(c.state + (c.custom ? " custom" : ""));
        // A new unit for each case starts with an empty call record, so no clearing is needed
        // between cases.
        UnitEntity* unit = AnimatedUnit();
        unit->AddPlacement(placement);
        // Both kinds of task share this base, which lets the duration settings and the checks
        // below be written once.
        TimedAnimAction* task = nullptr;
        if (c.placementAction) {
            auto& play = Task<PlayPlacementAction>(unit);
            play.ActionId = "wipe";
            task = &play;
        } else {
            auto& play = Task<PlayActionAnim>(unit);
            play.Action = &Anim("anim.drink");
            task = &play;
        }
        task->HasCustomDuration = c.custom;
        // Set in every case, though it counts only with the flag above: the cases without the flag
        // must still take 2 s or 3 s, which shows that the value is then ignored.
        task->Duration = 0.5F;
        task->Start();
        EXPECT_EQ(FadedTo(AnimatorOf(unit)), std::vector<std::string>{c.state});
        EXPECT_EQ(Elapsed(*task), c.duration);
    }
}

TEST_F(ActionAnimTasksTest, AnInteractionPlaysTheSeatsStationAndTheChosenActionAtItsAnchor) {
    PlacementView& view = AddView();
    View::Behaviors::InteractPoint& seat = *view._guestPoints[1];
    auto& station = seat.gameObject().AddComponent<engine::Animator>();
    seat.Anim = &station;
    seat.EntryAction = &Anim("anim.sit");
    seat.IdleAction = &Anim("anim.drink");
    using Type = PlacementInteractAction::InteractType;
    struct Case {
        Type type;
        bool worker;
        std::string state;
        float duration;
        glm::vec3 position;
    };
    // The last row plays the same idle action as the second, but a worker performs it at the serve
    // target, x = 11, instead of on the seat, x = 10.
    const Case cases[] = {{Type::Entry, false, "SitDown", 1.0F, {10, 0, 1}},
                          {Type::Idle, false, "Drink", 2.0F, {10, 0, 1}},
                          {Type::Custom, false, "Wipe", 3.0F, {10, 0, 1}},
                          {Type::Idle, true, "Drink", 2.0F, {11, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + (c.worker ? " worker" : " guest"));
        // The worker case needs the guest as well: the worker has no seat index of its own and
        // finds seat 1 through its client.
        UnitEntity* guest = AnimatedUnit();
        guest->isGuest(true);
        guest->AddPlacement(placement);
        guest->AddPlacementIndex(1);
        UnitEntity* unit = guest;
        if (c.worker) {
            unit = AnimatedUnit();
            unit->AddWorker(nullptr);
            unit->AddPlacement(placement);
            unit->AddClient(guest);
        }
        // The station's animator is shared by all cases, unlike the units' animators, so its
        // record has to be emptied before each start.
        station.ClearCalls();
        auto& interact = Task<PlacementInteractAction>(unit);
        interact.InteractAnimType = c.type;
        // Set for every type, but only the custom case may play it; the others must fade to the
        // seat's own entry or idle state.
        interact.CustomActionId = "wipe";
        interact.InteractTargetAnim = "Chair";
        interact.Start();

        // An assertion that stops the test, because reading the first call of an empty record
        // would be undefined behaviour.
        ASSERT_EQ(station.calls().size(), 1U);
        const engine::AnimatorCall played = station.calls().front();
        EXPECT_EQ(played.kind, engine::AnimatorCall::Kind::Play);
        EXPECT_EQ(played.name, "Chair");
        EXPECT_EQ(played.layer, 0);
        EXPECT_EQ(played.normalizedTime, 0.0F);
        EXPECT_EQ(FadedTo(AnimatorOf(unit)), std::vector<std::string>{c.state});
        EXPECT_EQ(unit->gameObject()->Target->transform().position(), c.position);
        EXPECT_EQ(Elapsed(interact), c.duration);
    }
}

TEST_F(MovementTasksTest, ByNameTasksSetAndRemoveUnitComponents) {
    UnitEntity* guest = NewUnit();
    SetUnitFlagComponentAction destroy;
    // The name has to be set before Initialise, which looks the component up and reports an
    // unknown name.
    destroy.ComponentName = "Destroyed";
    ASSERT_EQ(Initialise(destroy, guest), std::nullopt);
    EXPECT_EQ(destroy.Summary(), "Set unit Destroyed flag");
    destroy.Start();
    EXPECT_EQ(destroy.status(), graph::ActionStatus::Success);
    EXPECT_TRUE(guest->isDestroyed());

    destroy.Start();  // already there: keeps running
    EXPECT_TRUE(destroy.isRunning());
    // The setting is read at each start, so changing it needs no new set-up. The flag left on the
    // guest is also what the removal below works on.
    destroy.FailureWhenFlagExists = true;
    destroy.Start();
    EXPECT_EQ(destroy.status(), graph::ActionStatus::Failure);

    RemoveUnitComponentAction remove;
    remove.ComponentName = "Destroyed";
    ASSERT_EQ(Initialise(remove, guest), std::nullopt);
    EXPECT_EQ(remove.Summary(), "Remove unit Destroyed component");
    remove.Start();
    EXPECT_EQ(remove.status(), graph::ActionStatus::Success);
    EXPECT_FALSE(guest->isDestroyed());

    // A name the Unit context lacks is refused at set-up, and the action then fails.
    SetUnitFlagComponentAction unknownFlag;
    unknownFlag.ComponentName = "Nope";
    RemoveUnitComponentAction unknownRemove;
    unknownRemove.ComponentName = "Nope";
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (UnitComponentByNameAction* unknown :
         {static_cast<UnitComponentByNameAction*>(&unknownFlag),
          static_cast<UnitComponentByNameAction*>(&unknownRemove)}) {
        EXPECT_EQ(Initialise(*unknown, guest), "No Nope component found");
        unknown->Start();
        EXPECT_EQ(unknown->status(), graph::ActionStatus::Failure);
    }
}

}  // namespace
