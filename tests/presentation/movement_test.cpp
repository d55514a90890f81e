// Units walking along navigation paths: the path and its measure, the walk, arrival and the
// clean-up, and the movement systems inside the systems loop.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/game_controller.hpp"
#include "frame/system_registry.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/nav_mesh_surface.hpp"
#include "platform/engine/rotation.hpp"
#include "platform/engine/same_bits.hpp"
#include "presentation/battle/cleanup_unit_battle_views_system.hpp"
#include "presentation/battle/setup_unit_battle_views_system.hpp"
#include "presentation/movement/calc_movement_path_system.hpp"
#include "presentation/movement/cleanup_movement_path_system.hpp"
#include "presentation/movement/move_to_placement_view_system.hpp"
#include "presentation/movement/movement_path_math.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/view_feature.hpp"
#include "presentation/view_installer.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

using presentation_testing::Near;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::FloatNear;

using Polygon = std::vector<glm::vec3>;

// A flat rectangle at height 0, its four corners listed in order around the edge so that they form
// a simple polygon.
Polygon Rect(float x0, float z0, float x1, float z1) {
    return {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
}

// The world direction of the object's own +Z axis. The identity rotation gives (0, 0, 1), which is
// what a unit shows once it has arrived.
glm::vec3 Facing(const engine::GameObject& object) {
    return object.transform().rotation() * glm::vec3(0, 0, 1);
}

// The path and clean-up systems are plain objects, while the walk is a component on a scene object
// that gets its contexts through Construct. The tests call them by hand: Frames moves the clock,
// Pass computes and walks, and Cleanup runs just where a test asks for it.
class MovementTest : public presentation_testing::PresentationTest {
protected:
    MovementTest() { walk.Construct(contexts); }

    void AddFloor(std::vector<Polygon> polygons) {
        engine::GameObject& floor = Object("Floor");
        // The surface is filled while its object is inactive, so the polygons are in place by the
        // time it is switched on.
        floor.SetActive(false);
        floor.AddComponent<engine::NavMeshSurface>().polygons = std::move(polygons);
        floor.SetActive(true);
    }

    // Two corridors meeting at a right angle: from (0,0,0) up to (0,0,3), then across to
    // (4,0,3).
    void AddCornerFloor() { AddFloor({Rect(-1, 0, 0, 3), Rect(-1, 3, 5, 4)}); }

    // A unit with a body and a speed in length units per second. Tests that need a unit without a
    // speed build it themselves, since the walk leaves such units alone.
    UnitEntity* Walker(float speed = 1) {
        engine::GameObject& body = Object("Walker");
        UnitEntity* unit = Unit(&body);
        unit->AddMovementSpeed(speed);
        return unit;
    }

    engine::GameObject& BodyOf(UnitEntity* unit) { return *unit->gameObject()->Target; }

    // One Basic pass of the movement systems, after the frame has moved the clock on.
    void Pass() {
        // The path comes before the walk, because the walk reads the path and start time that this
        // system writes. In this order a new request gets its first step in the same pass.
        calc.Execute();
        walk.Execute();
    }

    View::Systems::CalcMovementPathSystem calc{contexts, *engine};
    View::Systems::CleanupMovementPathSystem cleanup{contexts};
    View::Systems::MoveToPlacementViewSystem& walk =
        Object("Movement").AddComponent<View::Systems::MoveToPlacementViewSystem>();
};

TEST(MovementPathMath, SharesOfThePathAreCumulativeFractionsOfItsLength) {
    const std::vector<glm::vec3> corners = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}};
    const View::PathMeasure measure = View::MeasurePath(corners);
    // The segments are 3 and 4 long. The middle corner lies at 3 / 7 = 0.4285714 of the way, the
    // first at 0 and the last at 1.
    EXPECT_THAT(measure.LineSizes, ElementsAre(0.0f, FloatNear(0.4285714f, 1e-6f), 1.0f));
    EXPECT_FLOAT_EQ(measure.TotalSize, 7);

    // Distances 0, 3 and 4 from the start.
    const std::vector<glm::vec3> straight = {{0, 0, 0}, {0, 0, 3}, {0, 0, 4}};
    // Here the segments are 3 and 1 long, so the middle share is 3 / 4. Taking corner distances
    // from the start instead of segment lengths would give another total.
    EXPECT_THAT(View::MeasurePath(straight).LineSizes, ElementsAre(0.0f, FloatEq(0.75f), 1.0f));
}

TEST(MovementPathMath, APathOfNoLengthDividesNothing) {
    // Two equal corners make a total of 0. Dividing by it would fill the shares with NaN, so they
    // have to stay 0.
    const std::vector<glm::vec3> still = {{2, 0, 2}, {2, 0, 2}};
    const View::PathMeasure measure = View::MeasurePath(still);
    EXPECT_THAT(measure.LineSizes, ElementsAre(0.0f, 0.0f));
    EXPECT_EQ(measure.TotalSize, 0);
    // Without corners there is still one share of 0, so the list of shares is never empty.
    EXPECT_THAT(View::MeasurePath(std::vector<glm::vec3>{}).LineSizes, ElementsAre(0.0f));
}

TEST(MovementPathMath, PoseFollowsTheSegmentOfTheProgress) {
    const std::vector<glm::vec3> corners = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}};
    const View::PathMeasure measure = View::MeasurePath(corners);
    struct Case {
        float t;
        glm::vec3 position;
        glm::vec3 facing;
    };
    // Progress t is a share of the whole length. At t = 0.5 the distance is 3.5 of 7: the first
    // segment takes 3 and the remaining 0.5 lies along the second, at (0.5, 0, 3).
    const Case cases[] = {
        {0.0f, {0, 0, 0}, {0, 0, 1}},
        {0.5f, {0.5f, 0, 3}, {1, 0, 0}},
        // Exactly on the inner corner: standing on it, facing along the next segment.
        {measure.LineSizes[1], {0, 0, 3}, {1, 0, 0}},
        // Arrival and beyond: on the last corner with the identity rotation.
        {1.0f, {4, 0, 3}, {0, 0, 1}},
        {1.5f, {4, 0, 3}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const View::PathPose pose = View::PoseOnPath(corners, measure.LineSizes, c.t);
        EXPECT_THAT(pose.position, Near(c.position)) << "t = " << c.t;
        EXPECT_THAT(pose.rotation * glm::vec3(0, 0, 1), Near(c.facing)) << "t = " << c.t;
    }
    // The rotation at the end is compared exactly, since it is the identity itself and not a
    // computed facing that comes close to it.
    EXPECT_EQ(View::PoseOnPath(corners, measure.LineSizes, 1.0f).rotation, glm::quat(1, 0, 0, 0));

    // A facing kept from frame to frame, on the same segment or another, changes nothing.
    View::PathFacing facing;
    // The values stay on a segment, cross to the next, reach the end and go back again, so a kept
    // facing would show up as stale in either direction.
    for (const float t : {0.0f, 0.1f, 0.2f, 0.7f, 0.8f, 1.0f, 0.8f, 0.1f, 0.0f}) {
        const View::PathPose fresh = View::PoseOnPath(corners, measure.LineSizes, t);
        const View::PathPose kept = View::PoseOnPath(corners, measure.LineSizes, t, &facing);
        // The comparison is by bits and has no tolerance: keeping the facing must give the very
        // same quaternion as computing it afresh.
        EXPECT_EQ(std::memcmp(&kept.rotation, &fresh.rotation, sizeof(glm::quat)), 0) << t;
        EXPECT_EQ(std::memcmp(&kept.position, &fresh.position, sizeof(glm::vec3)), 0) << t;
    }
}

TEST_F(MovementTest, AUnitWalksTheNavigationPathAtItsSpeedAndArrivesOnItsEnd) {
    AddCornerFloor();
    UnitEntity* unit = Walker(1);
    BodyOf(unit).transform().SetPosition({0, 0, 0});
    unit->ReplaceMovementView({0, 0, 0}, {4, 0, 3}, 0.5f);

    Frames(1, 0.5f);
    Pass();
    ASSERT_TRUE(unit->hasMovementPath());
    EXPECT_THAT(
        unit->movementPath()->Path,
        ElementsAre(Near(glm::vec3(0, 0, 0)), Near(glm::vec3(0, 0, 3)), Near(glm::vec3(4, 0, 3))));
    EXPECT_THAT(unit->movementPath()->LineSizes,
                ElementsAre(0.0f, FloatNear(0.4285714f, 1e-6f), 1.0f));
    EXPECT_FLOAT_EQ(unit->movementPath()->TotalSize, 7);
    // The walk's clock starts at the time of the pass that found the path, 0.5 s here, and not at
    // zero.
    EXPECT_FLOAT_EQ(unit->movementStartTime()->Value, 0.5f);

    // At speed 1 the walk has covered 3.5 of 7, which puts the unit half a unit past the corner
    // and facing along +X.
    Frames(7, 0.5f);  // 3.5 s into the walk
    Pass();
    EXPECT_THAT(BodyOf(unit).transform().position(), Near(glm::vec3(0.5f, 0, 3)));
    EXPECT_THAT(Facing(BodyOf(unit)), Near(glm::vec3(1, 0, 0)));
    EXPECT_FALSE(unit->isMovementComplete());

    Frames(7, 0.5f);  // 7 s: arrived
    Pass();
    EXPECT_EQ(BodyOf(unit).transform().position(), glm::vec3(4, 0, 3));
    // The last segment faces +X, yet on arrival the rotation is reset to the identity.
    EXPECT_EQ(BodyOf(unit).transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(unit->isMovementComplete());
    EXPECT_TRUE(unit->hasMovementView()) << "the request stays until the clean-up";

    // The clean-up removes the request, the path, the start time and the completion mark together,
    // so a later request begins with nothing left over.
    cleanup.Cleanup();
    EXPECT_FALSE(unit->hasMovementView());
    EXPECT_FALSE(unit->hasMovementPath());
    EXPECT_FALSE(unit->hasMovementStartTime());
    EXPECT_FALSE(unit->isMovementComplete());
}

TEST_F(MovementTest, APathIsCutAfterItsFiftiethCorner) {
    // A serpentine of 30 lanes joined alternately at the top and the bottom: every joint
    // turns the path around two corners.
    std::vector<Polygon> floor;
    constexpr int kLanes = 30;
    for (int i = 0; i < kLanes; ++i) {
        const float x = 2.0f * static_cast<float>(i);
        // Lanes are one wide with gaps of one between them: lane i spans x from 2i to 2i + 1. The
        // joints fill the gaps at z 9 to 10 after even lanes and at z 0 to 1 after odd ones.
        floor.push_back(Rect(x, 0, x + 1, 10));
        if (i + 1 < kLanes) {
            floor.push_back(i % 2 == 0 ? Rect(x + 1, 9, x + 2, 10) : Rect(x + 1, 0, x + 2, 1));
        }
    }
    AddFloor(std::move(floor));
    const glm::vec3 start(0.5f, 0, 0.5f);
    // The middle of the last lane, x = 2 * 29 + 0.5 = 58.5, so the path has to pass through all
    // thirty lanes.
    const glm::vec3 end(2.0f * (kLanes - 1) + 0.5f, 0, 0.5f);
    engine::NavMeshPath full;
    ASSERT_TRUE(engine->navigation().CalculatePath(start, end, full));
    // 29 joints with two corners each make 58, and the start and the end bring it to 60. This
    // proves that the full path is longer than the limit before the cut is tested.
    ASSERT_EQ(full.corners().size(), 60u);

    UnitEntity* unit = Walker(1000);
    unit->ReplaceMovementView(start, end, 0);
    Frames(1);
    Pass();
    ASSERT_EQ(unit->movementPath()->Path.size(), 50u);
    // Index 49 is the fiftieth corner, the last one kept.
    EXPECT_THAT(unit->movementPath()->Path.back(), Near(full.corners()[49]));
    EXPECT_EQ(unit->movementPath()->LineSizes.size(), 50u);

    // Sixty seconds at speed 1000 cover far more than the length of the lanes, so the walk is
    // certainly over.
    Frames(60, 1.0f);
    Pass();
    EXPECT_TRUE(unit->isMovementComplete());
    // The unit completes at the cut corner and not at the end it was asked to reach.
    EXPECT_THAT(BodyOf(unit).transform().position(), Near(full.corners()[49]));
}

TEST_F(MovementTest, WithoutAPathTheUnitWalksTheStraightLineOfItsRequest) {
    UnitEntity* unit = Walker(2);
    // No floor was added, so no navigation path can be found and the two points of the request
    // become the path. Its length is 5 by the 3-4-5 triangle.
    unit->ReplaceMovementView({0, 0, 0}, {3, 0, 4}, 0);
    Frames(1);
    Pass();
    EXPECT_THAT(unit->movementPath()->Path, ElementsAre(glm::vec3(0, 0, 0), glm::vec3(3, 0, 4)));
    EXPECT_THAT(unit->movementPath()->LineSizes, ElementsAre(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(unit->movementPath()->TotalSize, 5);

    // At speed 2 a path of 5 takes 2.5 s, so 1.25 s is half the way: (1.5, 0, 2), facing (0.6, 0,
    // 0.8).
    Frames(5, 0.25f);  // 1.25 s of 2.5 s
    Pass();
    EXPECT_THAT(BodyOf(unit).transform().position(), Near(glm::vec3(1.5f, 0, 2)));
    EXPECT_THAT(Facing(BodyOf(unit)), Near(glm::vec3(0.6f, 0, 0.8f)));
}

// A walker keeps the facing of its segment from frame to frame; a turn given to its body in
// between (by an action, a look-at) is undone on the next frame, at a root as under a turned
// parent, to the bits the rotation setter gives.
TEST_F(MovementTest, ATurnGivenBetweenFramesIsUndoneByTheNextStepOfTheWalk) {
    struct Case {
        const char* name;
        bool parented;
    };
    for (const Case c : {Case{"root", false}, Case{"parented", true}}) {
        engine::GameObject& holder = Object(std::string("Holder ") + c.name);
        // The holder is both turned and moved away from the origin, so world and local values
        // differ for the parented walker.
        holder.transform().SetRotation(engine::AngleAxis(30, glm::vec3(0, 1, 0)));
        holder.transform().SetPosition({1, 0, 1});
        UnitEntity* unit = Walker(1);
        engine::Transform& body = BodyOf(unit).transform();
        if (c.parented) {
            body.SetParent(&holder.transform());
        }
        // The path is 5 long at speed 1. The pass below starts the clock and the three half-second
        // frames after it cover 1.5, so the walker stays on its one segment throughout.
        unit->ReplaceMovementView({0, 0, 0}, {3, 0, 4}, 0);
        Frames(1, 0.5f);
        Pass();

        // The reference object has the same parent as the body. Setting the world facing on it
        // yields the local rotation, rounding included, that the body must have.
        engine::GameObject& reference = Object("Reference");
        if (c.parented) {
            reference.transform().SetParent(&holder.transform());
        }
        const glm::quat facing =
            engine::LookRotation(glm::normalize(glm::vec3(3, 0, 4)), glm::vec3(0, 1, 0));
        const auto expectFacing = [&](const char* when) {
            reference.transform().SetRotation(facing);
            EXPECT_TRUE(
                engine::SameBits(body.localRotation(), reference.transform().localRotation()))
                << c.name << ", " << when;
        };
        Frames(1, 0.5f);
        Pass();
        expectFacing("walking");

        // A world turn of 90 degrees away from the walking direction, which a walk that trusts its
        // kept facing without looking at the body would leave in place.
        body.SetRotation(engine::AngleAxis(90, glm::vec3(0, 1, 0)));
        Frames(1, 0.5f);
        Pass();
        expectFacing("after the turn");

        // The world facing as a local rotation: under the turned parent it faces elsewhere.
        body.SetLocalRotation(facing);
        Frames(1, 0.5f);
        Pass();
        // For the root this turn equals the facing already held, so the parented case is the one
        // that has something to undo.
        expectFacing("after the local turn");
        EXPECT_FALSE(unit->isMovementComplete()) << c.name;
    }
}

TEST_F(MovementTest, AnEndOffTheMeshIsMovedOntoItWhileTheRequestStaysAsWritten) {
    AddFloor({Rect(0, 0, 10, 10)});
    UnitEntity* unit = Walker();
    // The end lies 3 units beyond the floor's edge at x = 10; the nearest point on the floor is
    // (10, 0, 5).
    unit->ReplaceMovementView({1, 0, 5}, {13, 0, 5}, 0);
    Frames(1);
    Pass();
    EXPECT_THAT(unit->movementPath()->Path.back(), Near(glm::vec3(10, 0, 5)));
    // The correction is written to the path and not back into the request, so other readers of the
    // request still see the point that was asked for.
    EXPECT_EQ(unit->movementView()->EndPoint, glm::vec3(13, 0, 5));
}

TEST_F(MovementTest, ARequestToWhereTheUnitStandsArrivesAtOnceWithoutDividingByZero) {
    UnitEntity* unit = Walker();
    // The body stands away from the request's points, so finding it at (2, 0, 2) afterwards shows
    // that arrival really places it there.
    BodyOf(unit).transform().SetPosition({7, 0, 7});
    unit->ReplaceMovementView({2, 0, 2}, {2, 0, 2}, 0);
    Frames(1);
    Pass();
    EXPECT_EQ(unit->movementPath()->TotalSize, 0);
    EXPECT_TRUE(unit->isMovementComplete());
    const glm::vec3 position = BodyOf(unit).transform().position();
    // An exact comparison also catches a division by zero, as NaN equals nothing.
    EXPECT_EQ(position, glm::vec3(2, 0, 2));
    EXPECT_EQ(BodyOf(unit).transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(MovementTest, APathOfOneCornerCompletesWithoutMovingTheUnit) {
    UnitEntity* unit = Walker();
    BodyOf(unit).transform().SetPosition({7, 0, 7});
    // The path and start time are written by hand and the walk runs alone, because the path system
    // is not needed for a list of one corner. One corner has no segment to follow, so the unit is
    // marked complete where it stands.
    unit->AddMovementPath({{1, 0, 1}}, {0}, 0);
    unit->AddMovementStartTime(0);
    walk.Execute();
    EXPECT_TRUE(unit->isMovementComplete());
    EXPECT_EQ(BodyOf(unit).transform().position(), glm::vec3(7, 0, 7));
}

TEST_F(MovementTest, ANewRequestMidWalkRestartsFromItsStartWithANewClock) {
    UnitEntity* unit = Walker(1);
    unit->ReplaceMovementView({0, 0, 0}, {0, 0, 10}, 0);
    // This frame and pass start the clock at 1 s; the four seconds after it bring the unit to z =
    // 4.
    Frames(1, 1.0f);
    Pass();
    Frames(4, 1.0f);
    Pass();
    EXPECT_THAT(BodyOf(unit).transform().position(), Near(glm::vec3(0, 0, 4)));

    // The old path and start time are still on the unit when the new request arrives, and the path
    // system has to replace both.
    unit->ReplaceMovementView({5, 0, 0}, {5, 0, 10}, 0);
    Frames(1, 1.0f);
    Pass();
    // The clock stands at 1 + 4 + 1 = 6 s. Had the old start time of 1 s been kept, the unit would
    // already be 5 units along the new path.
    EXPECT_FLOAT_EQ(unit->movementStartTime()->Value, 6);
    EXPECT_THAT(BodyOf(unit).transform().position(), Near(glm::vec3(5, 0, 0)));
    Frames(2, 1.0f);
    Pass();
    EXPECT_THAT(BodyOf(unit).transform().position(), Near(glm::vec3(5, 0, 2)));
}

TEST_F(MovementTest, AUnitWithoutSpeedIsNeverWalked) {
    engine::GameObject& body = Object("Statue");
    // Built without Walker so that no speed is added; the unit has a body and a request and
    // nothing more.
    UnitEntity* unit = Unit(&body);
    unit->ReplaceMovementView({0, 0, 0}, {0, 0, 1}, 0);
    Frames(1);
    Pass();
    // Two minutes for a path of length 1 would be ample at any ordinary speed, so an unmoved body
    // means that the walk skipped it.
    Frames(120, 1.0f);
    Pass();
    EXPECT_FALSE(unit->isMovementComplete());
    EXPECT_EQ(body.transform().position(), glm::vec3(0, 0, 0));
}

// The feature, the installer and the hosted walk inside the frame's systems loop.
class MovementLoopTest : public presentation_testing::PresentationTest {
protected:
    // Binds the systems and the view installer and starts the container before anything is
    // resolved. The walk is a scene component, so it is added and injected by hand, and the game
    // controller is added last, when all the systems are in place.
    void BuildLoop() {
        for (const Core::SystemClass* system : Core::SystemRegistry::Game().PlainSystems()) {
            system->bindSingle(container);
        }
        View::Installers::ViewInstaller installer;
        installer.InstallBindings(container);
        container.Start();
        Object("Movement").AddComponent<View::Systems::MoveToPlacementViewSystem>();
        container.Inject(*scene().FindObjectOfType<View::Systems::MoveToPlacementViewSystem>());
        controller = &AddGameController();
    }

    // Null until BuildLoop has run, which each test does after loading any assets it needs.
    Core::GameController* controller = nullptr;
};

TEST_F(MovementLoopTest, TheViewFeatureListsItsSystemsInOrderInTheirLayers) {
    View::ViewFeature feature;
    const std::vector<Core::SystemType> systems = feature.SupportedSystems();
    using Layer = Core::OrderingLayerType;
    // The layers are compared in the order of the feature's list, so moving a system breaks the
    // test even when its layer is unchanged.
    std::vector<Layer> layers;
    for (const Core::SystemType& system : systems) {
        layers.push_back(system.layer);
    }
    EXPECT_THAT(layers,
                ElementsAre(Layer::Postprocessing, Layer::Postprocessing, Layer::Basic,
                            Layer::Postprocessing, Layer::Basic, Layer::Postprocessing,
                            Layer::Basic, Layer::Basic, Layer::Basic, Layer::Postprocessing));
    // The layers alone can't tell two systems of one layer apart, so some positions are pinned by
    // type as well. The path calculation at 2 stands before its clean-up at 4.
    EXPECT_EQ(systems[1].id, di::TypeId::Of<View::Systems::SetupUnitBattleViewsSystem>());
    EXPECT_EQ(systems[2].id, di::TypeId::Of<View::Systems::CalcMovementPathSystem>());
    EXPECT_EQ(systems[4].id, di::TypeId::Of<View::Systems::CleanupMovementPathSystem>());
    EXPECT_EQ(systems[5].id, di::TypeId::Of<View::Systems::CleanupUnitBattleViewsSystem>());
}

// The first model is asked for and made in the placement's first frame: the default view
// comes before the swap in the feature's Basic systems.
TEST_F(MovementLoopTest, APlacementShowsItsFirstModelInItsFirstFrame) {
    LoadAssets(R"([
      {"type": "Template", "id": "view.small", "root": {"name": "SmallView",
        "components": [{"type": "PlacementView"}]}},
      {"type": "PlacementScriptableEntity", "id": "placement.bar",
       "fields": {"_id": "bar", "_views": ["view.small"]}}
    ])");
    BuildLoop();
    PlacementEntity* bar = contexts.placement().CreateEntity();
    bar->AddAsset(&engine->assets().Get<PlacementScriptableEntity>("placement.bar"));
    bar->AddGameObject(&Object("Bar"));
    // The asset, the object and the Init mark together are what makes the default view system ask
    // for a first model.
    bar->isInit(true);
    Frames(1);
    ASSERT_TRUE(bar->hasView());
    ASSERT_NE(bar->view()->Target, nullptr);
    EXPECT_EQ(bar->view()->Target->gameObject().name(), "SmallView");
    // The request for the first model was both made and used up within the single frame.
    EXPECT_FALSE(bar->hasUpdateView());
}

TEST_F(MovementLoopTest, ARequestWalksInItsFrameAndIsGoneAfterTheFrameOfArrival) {
    BuildLoop();
    engine::GameObject& body = Object("Walker");
    // The body starts away from the path, so finding it at the origin after one frame proves that
    // the walk already stepped.
    body.transform().SetPosition({9, 0, 9});
    UnitEntity* unit = Unit(&body);
    unit->AddMovementSpeed(1);
    unit->ReplaceMovementView({0, 0, 0}, {0, 0, 2}, 0);

    Frames(1, 0.5f);
    EXPECT_EQ(body.transform().position(), glm::vec3(0, 0, 0)) << "first step in the same frame";
    EXPECT_TRUE(unit->hasMovementStartTime());

    // The clock started with the first frame, so three more half seconds at speed 1 bring the unit
    // to z = 1.5.
    Frames(3, 0.5f);
    EXPECT_THAT(body.transform().position(), Near(glm::vec3(0, 0, 1.5f)));
    EXPECT_TRUE(unit->hasMovementView());
    // Two seconds complete the path of length 2. The unit arrives and the clean-up runs within
    // this same frame, so the completion mark is gone before the test can look at it.
    Frames(1, 0.5f);
    EXPECT_EQ(body.transform().position(), glm::vec3(0, 0, 2));
    EXPECT_FALSE(unit->hasMovementView());
    EXPECT_FALSE(unit->hasMovementPath());
    EXPECT_FALSE(unit->hasMovementStartTime());
    EXPECT_FALSE(unit->isMovementComplete());
}

}  // namespace
