#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/nav_mesh_surface.hpp"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

using Polygon = std::vector<glm::vec3>;

/// A rectangle on the floor at height y, from (x0, z0) to (x1, z1).
Polygon Rect(float x0, float z0, float x1, float z1, float y = 0) {
    return {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
}

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

class NavMeshTest : public EngineTest {
protected:
    NavMeshSurface& AddSurface(std::vector<Polygon> polygons, glm::vec3 position = {0, 0, 0}) {
        GameObject& object = scene().CreateGameObject("Floor");
        object.transform().SetPosition(position);
        // Added inactive, so the surface is read where it stands once switched on.
        object.SetActive(false);
        auto& surface = object.AddComponent<NavMeshSurface>();
        surface.polygons = std::move(polygons);
        object.SetActive(true);
        return surface;
    }
    NavMesh& mesh() { return engine().navigation(); }
    std::vector<glm::vec3> Corners(const glm::vec3& start, const glm::vec3& end) {
        NavMeshPath path;
        EXPECT_TRUE(mesh().CalculatePath(start, end, path));
        return path.corners();
    }
};

TEST_F(NavMeshTest, NearestPointLiesOnTheMeshWithinTheDistanceAsked) {
    AddSurface({Rect(0, 0, 10, 10)}, {100, 0, 0});

    // Beside the floor: the nearest edge point, 3 units away.
    const auto beside = mesh().SamplePosition({113, 0, 5}, 5);
    ASSERT_TRUE(beside.has_value());
    EXPECT_THAT(beside->position, Near(glm::vec3(110, 0, 5)));
    EXPECT_FLOAT_EQ(beside->distance, 3);
    // Above the floor: straight down.
    const auto above = mesh().SamplePosition({104, 2, 5}, 5);
    ASSERT_TRUE(above.has_value());
    EXPECT_THAT(above->position, Near(glm::vec3(104, 0, 5)));
    // Out of reach.
    EXPECT_FALSE(mesh().SamplePosition({113, 0, 5}, 2.5f).has_value());
    // The surface's own position places its polygons: its local origin is at x = 100.
    EXPECT_FALSE(mesh().SamplePosition({5, 0, 5}, 5).has_value());
}

TEST_F(NavMeshTest, PathBendsAroundTheInnerCornerOfAnLShapedFloor) {
    // A strip along x and a strip up z, joined where they share the edge x 8..10 at z = 2.
    AddSurface({Rect(0, 0, 10, 2), Rect(8, 2, 10, 10)});

    EXPECT_THAT(Corners({1, 0, 1}, {9, 0, 9}),
                ::testing::ElementsAre(Near(glm::vec3(1, 0, 1)), Near(glm::vec3(8, 0, 2)),
                                       Near(glm::vec3(9, 0, 9))));
    // And the other way round.
    EXPECT_THAT(Corners({9, 0, 9}, {1, 0, 1}),
                ::testing::ElementsAre(Near(glm::vec3(9, 0, 9)), Near(glm::vec3(8, 0, 2)),
                                       Near(glm::vec3(1, 0, 1))));
}

TEST_F(NavMeshTest, PathThroughAWindingCorridorCutsEveryCornerItCan) {
    // A U: up the left side, across the top, down the right side; polygons from two surfaces.
    AddSurface({Rect(0, 0, 2, 10), Rect(0, 10, 10, 12)});
    AddSurface({Rect(8, 0, 10, 10)});

    EXPECT_THAT(Corners({1, 0, 1}, {9, 0, 1}),
                ::testing::ElementsAre(Near(glm::vec3(1, 0, 1)), Near(glm::vec3(2, 0, 10)),
                                       Near(glm::vec3(8, 0, 10)), Near(glm::vec3(9, 0, 1))));
    // Inside one polygon, or across polygons in a straight line, there is nothing to bend round.
    EXPECT_THAT(Corners({1, 0, 11}, {9, 0, 11}),
                ::testing::ElementsAre(Near(glm::vec3(1, 0, 11)), Near(glm::vec3(9, 0, 11))));
    EXPECT_THAT(Corners({1, 0, 5}, {1, 0, 5}),
                ::testing::ElementsAre(Near(glm::vec3(1, 0, 5)), Near(glm::vec3(1, 0, 5))));
}

TEST_F(NavMeshTest, EndsNearTheMeshAreMovedOntoIt) {
    AddSurface({Rect(0, 0, 10, 10, 1)});

    const std::vector<glm::vec3> corners = Corners({5, 1.5f, 5}, {10.5f, 1, 5});
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_THAT(corners.front(), Near(glm::vec3(5, 1, 5)));
    EXPECT_THAT(corners.back(), Near(glm::vec3(10, 1, 5)));
}

struct NoPathCase {
    const char* label;
    glm::vec3 start;
    glm::vec3 end;
};

TEST_F(NavMeshTest, NoPathBetweenSeparateFloorsOrFromOffTheMesh) {
    // Two islands, and a floor above the first whose edge meets it seen from above only.
    AddSurface({Rect(0, 0, 4, 4), Rect(10, 0, 14, 4), Rect(4, 0, 8, 4, 3)});

    const NoPathCase cases[] = {
        {"islands", {2, 0, 2}, {12, 0, 2}},
        {"a floor 3 units up", {2, 0, 2}, {6, 3, 2}},
        {"start off the mesh", {2, 0, 7}, {2, 0, 2}},
        {"end off the mesh", {2, 0, 2}, {20, 0, 2}},
    };
    for (const NoPathCase& test : cases) {
        SCOPED_TRACE(test.label);
        NavMeshPath path;
        ASSERT_TRUE(mesh().CalculatePath({1, 0, 1}, {3, 0, 3}, path));
        EXPECT_FALSE(mesh().CalculatePath(test.start, test.end, path));
        EXPECT_TRUE(path.corners().empty());
    }
}

TEST_F(NavMeshTest, CornersCopyIntoABufferAsFarAsItReaches) {
    AddSurface({Rect(0, 0, 10, 2), Rect(8, 2, 10, 10)});
    NavMeshPath path;
    ASSERT_TRUE(mesh().CalculatePath({1, 0, 1}, {9, 0, 9}, path));

    std::array<glm::vec3, 2> small{};
    EXPECT_EQ(path.GetCornersNonAlloc(small), 2);
    EXPECT_THAT(small[1], Near(glm::vec3(8, 0, 2)));
    std::array<glm::vec3, 50> large{};
    EXPECT_EQ(path.GetCornersNonAlloc(large), 3);
}

TEST_F(NavMeshTest, SurfaceSwitchedOffLeavesTheMesh) {
    NavMeshSurface& first = AddSurface({Rect(0, 0, 4, 4)});
    AddSurface({Rect(4, 0, 8, 4)});
    NavMeshPath path;
    ASSERT_TRUE(mesh().CalculatePath({1, 0, 1}, {7, 0, 1}, path));

    first.gameObject().SetActive(false);
    EXPECT_FALSE(mesh().CalculatePath({1, 0, 1}, {7, 0, 1}, path));
    EXPECT_EQ(mesh().polygons().size(), 1u);

    first.gameObject().SetActive(true);
    EXPECT_TRUE(mesh().CalculatePath({1, 0, 1}, {7, 0, 1}, path));
}

struct BadPolygonCase {
    const char* label;
    Polygon polygon;
    const char* problem;
};

TEST_F(NavMeshTest, PolygonThatCannotBeWalkedIsReportedAndKeepsItsSurfaceOut) {
    const BadPolygonCase cases[] = {
        {"two corners", {{0, 0, 0}, {1, 0, 0}}, "has 2 corners"},
        {"not convex", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {2, 0, 1}, {0, 0, 4}}, "is not convex"},
        {"standing up", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, "has no area"},
    };
    for (const BadPolygonCase& test : cases) {
        SCOPED_TRACE(test.label);
        engine().log().Clear();
        NavMeshSurface& surface = AddSurface({Rect(0, 0, 4, 4), test.polygon});
        const auto errors = engine().log().Lines(LogType::Exception);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("nav mesh surface \"Floor\": polygon 1 "));
        EXPECT_THAT(errors[0], HasSubstr(test.problem));
        EXPECT_TRUE(mesh().polygons().empty());
        Destroy(surface.gameObject());
        engine().Frame(0);
    }
}

TEST_F(NavMeshTest, EitherWindingAndASlopeAreWalkable) {
    // Clockwise seen from above, and a ramp rising 2 units over its 4 along x.
    AddSurface({{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}},
                {{4, 0, 0}, {4, 0, 4}, {8, 2, 4}, {8, 2, 0}}});

    const std::vector<glm::vec3> corners = Corners({1, 0, 2}, {6, 1, 2});
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_THAT(corners.back(), Near(glm::vec3(6, 1, 2)));
    const auto onRamp = mesh().SamplePosition({7, 5, 2}, 10);
    ASSERT_TRUE(onRamp.has_value());
    EXPECT_NEAR(onRamp->position.y, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
