#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine_fixture.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/rotation.hpp"

namespace engine::testing {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

/// Same rotation: q and -q are the same turn.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

class TransformTest : public EngineTest {
protected:
    TransformTest()
        : parent(scene().CreateGameObject("Parent").transform()),
          child(scene().CreateGameObject("Child").transform()) {
        // Parent at (10, 0, 0), turned 90 degrees about up, scaled by 2.
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalRotation(AngleAxis(90, {0, 1, 0}));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({1, 2, 3});
        child.SetLocalRotation(AngleAxis(30, {1, 0, 0}));
        child.SetLocalScale({4, 4, 4});
    }

    Transform& parent;
    Transform& child;
};

TEST_F(TransformTest, SetParentKeepingWorldPlacementRecomputesTheLocalValues) {
    child.SetParent(&parent, true);

    ExpectNear(child.position(), {1, 2, 3});
    ExpectSameRotation(child.rotation(), AngleAxis(30, {1, 0, 0}));
    ExpectNear(child.lossyScale(), {4, 4, 4});
    // Seen from the parent: offset (-9, 2, 3), turned back about up and halved.
    ExpectNear(child.localPosition(), {-1.5f, 1.0f, -4.5f});
    ExpectNear(child.localScale(), {2, 2, 2});
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(TransformTest, SetParentKeepingLocalValuesMovesTheObjectInTheWorld) {
    child.SetParent(&parent, false);

    ExpectNear(child.localPosition(), {1, 2, 3});
    // Local (1, 2, 3) scaled by 2 to (2, 4, 6), turned about up to (6, 4, -2), then moved.
    ExpectNear(child.position(), {16, 4, -2});
    ExpectSameRotation(child.rotation(), AngleAxis(90, {0, 1, 0}) * AngleAxis(30, {1, 0, 0}));
    ExpectNear(child.lossyScale(), {8, 8, 8});
}

// World values are kept between reads: every change to an ancestor, or to the hierarchy, must
// show in a grandchild read before and after it.
TEST_F(TransformTest, AGrandchildReadBeforeAChangeSeesItAfter) {
    Transform& grandchild = scene().CreateGameObject("Grandchild").transform();
    Transform& other = scene().CreateGameObject("Other").transform();
    other.SetLocalPosition({0, 100, 0});
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"parent moved",
         [&] {
             parent.SetLocalPosition({20, 0, 0});
         }},
        {"parent turned",
         [&] {
             parent.SetLocalRotation(AngleAxis(45, {0, 0, 1}));
         }},
        {"parent scaled",
         [&] {
             parent.SetLocalScale({3, 1, 1});
         }},
        {"parent placed in the world",
         [&] {
             parent.SetPosition({-5, 5, 5});
         }},
        {"parent turned in the world",
         [&] {
             parent.SetRotation(AngleAxis(10, {1, 0, 0}));
         }},
        {"child moved",
         [&] {
             child.SetLocalPosition({7, 0, 0});
         }},
        {"child turned",
         [&] {
             child.SetLocalRotation(AngleAxis(20, {0, 1, 0}));
         }},
        {"child scaled",
         [&] {
             child.SetLocalScale({1, 2, 3});
         }},
        {"child moved to another parent", [&] { child.SetParent(&other, false); }},
        // Keeping the world placement under a scaled parent rewrites every local value.
        {"child moved to a scaled parent keeping its world placement",
         [&] {
             other.SetLocalScale({2, 1, 0.5f});
             child.SetParent(&other, true);
         }},
        {"child moved to the root", [&] { child.SetParent(nullptr, false); }},
    };
    for (const auto& c : changes) {
        child.SetParent(&parent, false);
        grandchild.SetParent(&child, false);
        grandchild.SetLocalPosition({1, 1, 1});
        // Read while current, so every level keeps its world values.
        (void)grandchild.localToWorldMatrix();
        (void)grandchild.position();
        (void)grandchild.rotation();
        (void)grandchild.lossyScale();
        c.apply();
        // Worked out from the local values alone, up the chain.
        glm::mat4 expected(1);
        glm::quat turned(1, 0, 0, 0);
        glm::vec3 scaled(1);
        for (const Transform* at = &grandchild; at != nullptr; at = at->parent()) {
            expected = glm::translate(glm::mat4(1), at->localPosition()) *
                       glm::mat4_cast(at->localRotation()) *
                       glm::scale(glm::mat4(1), at->localScale()) * expected;
            turned = at->localRotation() * turned;
            scaled = at->localScale() * scaled;
        }
        SCOPED_TRACE(c.change);
        // Current again before the world values are read: none of the kept ones may stand.
        (void)grandchild.localToWorldMatrix();
        ExpectNear(grandchild.position(), glm::vec3(expected * glm::vec4(0, 0, 0, 1)));
        ExpectSameRotation(grandchild.rotation(), turned);
        ExpectNear(grandchild.lossyScale(), scaled);
        ExpectNear(grandchild.TransformPoint({1, 0, 0}),
                   glm::vec3(expected * glm::vec4(1, 0, 0, 1)));
    }
}

// A copy takes the original's local values as they are: its world placement is worked out
// from them, not from whatever the new object held before.
TEST_F(TransformTest, ACopyIsPlacedByTheOriginalsLocalValues) {
    child.SetParent(&parent, false);
    (void)child.position();
    GameObject& copy = scene().Instantiate(child.gameObject(), &parent);

    const Transform& placed = copy.transform();
    ExpectNear(placed.position(), child.position());
    ExpectNear(placed.TransformPoint({0, 1, 0}), child.TransformPoint({0, 1, 0}));
    const glm::mat4 expected =
        parent.localToWorldMatrix() * glm::translate(glm::mat4(1), child.localPosition()) *
        glm::mat4_cast(child.localRotation()) * glm::scale(glm::mat4(1), child.localScale());
    const glm::mat4 actual = placed.localToWorldMatrix();
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(glm::mat4)), 0);

    // A new object left at the initial values is where those values put it, to the bit.
    const glm::mat4 fresh = scene().CreateGameObject("Fresh").transform().localToWorldMatrix();
    const glm::mat4 initial = glm::translate(glm::mat4(1), glm::vec3(0)) *
                              glm::mat4_cast(glm::quat(1, 0, 0, 0)) *
                              glm::scale(glm::mat4(1), glm::vec3(1));
    EXPECT_EQ(std::memcmp(&fresh, &initial, sizeof(glm::mat4)), 0);
}

// The world matrix is the parent's times the local one, to the bit as the plain product gives
// it: outcomes that hang on a placement must not move by a rounding, whatever the values.
TEST_F(TransformTest, WorldMatricesAreThePlainProductToTheBit) {
    struct Local {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    const Local values[] = {
        {{-0.0f, 1e-30f, 3e7f}, AngleAxis(33, {1, 2, 3}), {-1, 0, 2.5f}},
        {{0.1f, -0.2f, 0.3f}, AngleAxis(-170, {0, 1, 0}), {1e-3f, 1e3f, -0.0f}},
        {{123.456f, 0, -7.89f}, glm::quat(1, 0, 0, 0), {1, 1, 1}},
        {{-5, 5, -5}, AngleAxis(90, {0, 0, 1}), {0.5f, 3, 0.25f}},
    };
    const auto matrix = [](const Local& at) {
        return glm::translate(glm::mat4(1), at.position) * glm::mat4_cast(at.rotation) *
               glm::scale(glm::mat4(1), at.scale);
    };
    Transform& grandchild = scene().CreateGameObject("Grandchild").transform();
    child.SetParent(&parent, false);
    grandchild.SetParent(&child, false);
    for (const Local& top : values) {
        for (const Local& below : values) {
            parent.SetLocalPosition(top.position);
            parent.SetLocalRotation(top.rotation);
            parent.SetLocalScale(top.scale);
            grandchild.SetLocalPosition(below.position);
            grandchild.SetLocalRotation(below.rotation);
            grandchild.SetLocalScale(below.scale);
            const Local middle{child.localPosition(), child.localRotation(), child.localScale()};
            const Local placed{parent.localPosition(), parent.localRotation(), parent.localScale()};
            const Local last{grandchild.localPosition(), grandchild.localRotation(),
                             grandchild.localScale()};
            const glm::mat4 expected = matrix(placed) * matrix(middle) * matrix(last);
            const glm::mat4 actual = grandchild.localToWorldMatrix();
            EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(glm::mat4)), 0);
            const glm::vec3 point = grandchild.TransformPoint(top.position);
            const glm::vec3 plain(expected * glm::vec4(top.position, 1));
            EXPECT_EQ(std::memcmp(&point, &plain, sizeof(glm::vec3)), 0);
        }
    }
}

// A walker moves its position alone, frame after frame: the matrix stays the plain product
// to the bit as the position crosses zero (either zero), grows, shrinks, leaves the finite
// numbers and comes back, under each rotation and scale, finite or not.
TEST_F(TransformTest, MovingThePositionAloneKeepsTheMatrixThePlainProductToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const glm::vec3 path[] = {
        {1, 2, 3},           {1.5f, 2, 3},      {1.5f, -2, 3},      {-0.0f, -2, 3},
        {0, -2, 3},          {0, 2e-40f, 3},    {-1e-40f, 2, 3e7f}, {-4, 2, 3e7f},
        {-4, 2, inf},        {-4, 2, 3},        {-4, -inf, 3},      {-4, -1e38f, 3},
        {-3.9f, -1e38f, 3},  {-3.9f, 5, -0.0f}, {-3.8f, 5, -0.0f},  {0.1f, 0.2f, 0.3f},
        {0.1f, 0.2f, 0.31f},
    };
    struct Held {
        glm::quat rotation;
        glm::vec3 scale;
    };
    const Held holds[] = {
        {glm::quat(1, 0, 0, 0), {1, 1, 1}},
        {AngleAxis(33, {1, 2, 3}), {-1, 0, 2.5f}},
        {AngleAxis(-170, {0, 1, 0}), {1e-3f, -0.0f, inf}},
    };
    for (const Held& held : holds) {
        child.SetLocalRotation(held.rotation);
        child.SetLocalScale(held.scale);
        for (const glm::vec3& position : path) {
            child.SetLocalPosition(position);
            const glm::mat4 expected = glm::translate(glm::mat4(1), child.localPosition()) *
                                       glm::mat4_cast(child.localRotation()) *
                                       glm::scale(glm::mat4(1), child.localScale());
            const glm::mat4 actual = child.localToWorldMatrix();
            EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(glm::mat4)), 0)
                << position.x << " " << position.y << " " << position.z;
        }
    }
}

TEST_F(TransformTest, WorldSettersAndPointConversionsAgree) {
    child.SetParent(&parent, false);
    child.SetPosition({0, 5, 0});
    ExpectNear(child.position(), {0, 5, 0});
    ExpectNear(parent.TransformPoint(child.localPosition()), {0, 5, 0});
    ExpectNear(parent.InverseTransformPoint({0, 5, 0}), child.localPosition());

    child.SetRotation(AngleAxis(45, {0, 0, 1}));
    ExpectSameRotation(child.rotation(), AngleAxis(45, {0, 0, 1}));
    ExpectNear(parent.forward(), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingIntoOwnSubtreeIsRefused) {
    child.SetParent(&parent);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
    EXPECT_EQ(parent.parent(), nullptr);

    child.SetParent(nullptr);
    EXPECT_EQ(parent.childCount(), 0);
    ExpectNear(child.position(), {1, 2, 3});
}

TEST(LookRotationTest, PointsForwardAlongTheDirectionWithUpKeptUp) {
    struct Case {
        glm::vec3 forward;
        glm::quat expected;
    };
    const Case cases[] = {
        {{0, 0, 1}, glm::quat(1, 0, 0, 0)},
        {{1, 0, 0}, AngleAxis(90, {0, 1, 0})},
        {{0, 0, -5}, AngleAxis(180, {0, 1, 0})},
        {{0, -1, 0}, AngleAxis(90, {1, 0, 0})},  // straight down: along up, some up is chosen
    };
    for (const Case& c : cases) {
        const glm::quat look = LookRotation(c.forward);
        ExpectNear(look * glm::vec3(0, 0, 1), glm::normalize(c.forward));
        if (std::abs(c.forward.y) == 0) {
            ExpectSameRotation(look, c.expected);
        }
    }
    const glm::quat tilted = LookRotation({1, 1, 0});
    EXPECT_GT((tilted * glm::vec3(0, 1, 0)).y, 0.0f) << "up stays on the up side";
    ExpectSameRotation(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    child.LookAt(glm::vec3(1, 2, 3) + glm::vec3(-4, 0, 0));
    ExpectNear(child.forward(), {-1, 0, 0});
    ExpectNear(child.up(), {0, 1, 0});
    child.LookAt(child.position());  // no direction: unchanged
    ExpectNear(child.forward(), {-1, 0, 0});

    child.SetParent(&parent, true);
    child.LookAt(parent);
    ExpectNear(child.forward(), glm::normalize(glm::vec3(9, -2, -3)));
}

TEST_F(EngineTest, EulerAnglesTurnAboutZThenXThenY) {
    const glm::quat q = Euler({90, 90, 0});
    // About X by 90 takes forward to down; about Y by 90 leaves down as it is.
    ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(q * glm::vec3(1, 0, 0), {0, 0, -1});
}

TEST_F(EngineTest, CameraProjectsTheViewCentreToTheScreenCentre) {
    engine().screen() = {800, 600};
    GameObject& eye = scene().CreateGameObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 10, -10});
    eye.transform().LookAt({0, 0, 0});

    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {400, 300, std::sqrt(200.0f)});
    const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(right.x, 400);
    EXPECT_NEAR(right.y, 300, kTolerance);

    camera.orthographic = true;
    camera.orthographicSize = 5;
    ExpectNear(camera.WorldToViewportPoint(eye.transform().position() +
                                           eye.transform().up() * 5.0f + eye.transform().forward()),
               {0.5f, 1.0f, 1.0f});
}

}  // namespace
}  // namespace engine::testing
