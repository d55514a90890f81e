/*
 * Checks the camera's way from world to screen and back, and the choice of the main camera. The
 * fixture sets a 1000 by 500 screen and a 90 degree view so that expected pixels can be worked out
 * by hand. Projection is tested first against those numbers; the ray test then uses projected
 * points as its input, so it depends on projection being right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/rotation.hpp"

namespace engine::testing {
namespace {

// Compares by distance with a tolerance of 0.001, as trigonometry in floats rarely lands on exact
// values.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        engine().screen() = {1000, 500};
        camera_ = &scene().CreateGameObject("Camera").AddComponent<Camera>();
        camera_->fieldOfView = 90;
    }

    Camera* camera_ = nullptr;
};

struct ScreenCase {
    const char* label;
    glm::vec3 world;
    glm::vec3 screen;
};

// Screen points count pixels from the lower left, with the depth along the view as z. For "right",
// x = 10 is half of the 20 from centre to edge, which gives 500 + 250 = 750. A point behind the
// camera keeps a negative depth.
TEST_F(CameraTest, WorldPointsLandOnTheScreenOfAKnownCamera) {
    // 90 degrees up and down: at distance 10 the view is 20 high and, at 2:1, 40 wide.
    const ScreenCase cases[] = {
        {"straight ahead", {0, 0, 10}, {500, 250, 10}},
        {"right", {10, 0, 10}, {750, 250, 10}},
        {"top left corner", {-20, 10, 10}, {0, 500, 10}},
        {"farther, same direction", {20, 0, 20}, {750, 250, 20}},
        {"behind", {0, 0, -5}, {500, 250, -5}},
    };
    for (const ScreenCase& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_THAT(camera_->WorldToScreenPoint(test.world), Near(test.screen));
    }
    // Narrowed after projecting: half as high and wide, so the point on the right lands on
    // the edge; widened back, where it was.
    camera_->fieldOfView = glm::degrees(2 * std::atan(0.5f));
    // The half height is now 10 * 0.5 = 5 and the half width 10, so x = 10 lands on pixel 1000.
    EXPECT_THAT(camera_->WorldToScreenPoint({10, 0, 10}), Near(glm::vec3(1000, 250, 10)));
    camera_->fieldOfView = 90;
    EXPECT_THAT(camera_->WorldToScreenPoint({10, 0, 10}), Near(glm::vec3(750, 250, 10)));

    // Moved up and looking down at the origin.
    camera_->transform().SetPosition({0, 10, -10});
    // A positive turn about x tips the view down. From 10 up and 10 back the origin is then
    // straight ahead, at a depth of the square root of 100 + 100.
    camera_->transform().SetRotation(Euler({45, 0, 0}));
    EXPECT_THAT(camera_->WorldToScreenPoint({0, 0, 0}),
                Near(glm::vec3(500, 250, std::sqrt(200.0f))));

    camera_->orthographic = true;
    camera_->orthographicSize = 5;
    camera_->transform().SetPosition({0, 0, 0});
    // The quaternion takes w first, so this is no rotation at all.
    camera_->transform().SetRotation({1, 0, 0, 0});
    // The size is half the height: 5 up and 10 across. So x = 5 gives 500 + 250 and y = 2.5 gives
    // 250 + 125.
    EXPECT_THAT(camera_->WorldToScreenPoint({5, 2.5f, 3}), Near(glm::vec3(750, 375, 3)));
}

TEST_F(CameraTest, ScreenRaysPassThroughThePointsSeenThere) {
    camera_->transform().SetPosition({3, 4, -8});
    camera_->transform().SetRotation(Euler({20, -30, 0}));
    const glm::vec3 world{-2, 1, 6};
    const glm::vec3 screen = camera_->WorldToScreenPoint(world);

    const Ray ray = camera_->ScreenPointToRay({screen.x, screen.y});
    // Gives the distance along the ray to the spot nearest the world point, provided the direction
    // has unit length. If that spot is the point itself, the ray passes through it.
    const float along = glm::dot(world - ray.origin, ray.direction);
    EXPECT_THAT(ray.GetPoint(along), Near(world));
    // The ray starts on the near plane.
    EXPECT_NEAR(
        glm::dot(ray.origin - camera_->transform().position(), camera_->transform().forward()),
        camera_->nearClipPlane, 1e-4f);

    camera_->orthographic = true;
    const glm::vec3 flat = camera_->WorldToScreenPoint(world);
    const Ray straight = camera_->ScreenPointToRay({flat.x, flat.y});
    // Without perspective the rays run parallel to the view; only their origins differ from pixel
    // to pixel.
    EXPECT_THAT(straight.direction, Near(camera_->transform().forward()));
    EXPECT_THAT(straight.GetPoint(glm::dot(world - straight.origin, straight.direction)),
                Near(world));
}

TEST_F(CameraTest, MainCameraIsTheFirstActiveOne) {
    auto& battle = scene().CreateGameObject("BattleCamera").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(engine()), camera_);
    camera_->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(engine()), &battle);
    // With both cameras inactive the answer is null, so callers must be ready for having no main
    // camera.
    battle.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(engine()), nullptr);
}

}  // namespace
}  // namespace engine::testing
