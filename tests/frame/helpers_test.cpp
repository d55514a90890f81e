/*
 * Checks that a world position is projected through a camera and scaled into a root rectangle, and
 * that ground-plane vectors convert between two and three dimensions.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "frame/canvas_helper.hpp"
#include "frame/transform_extension.hpp"
#include "platform/engine/camera.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using Core::Helpers::CanvasHelper;
using Core::Helpers::TransformExtension;

class CanvasHelperTest : public tavern::testing::HeadlessFixture {};

TEST_F(CanvasHelperTest, ScalesTheScreenPointIntoTheRootRectangle) {
    auto& camera = scene().CreateGameObject("Camera").AddComponent<engine::Camera>();
    const engine::Screen& screen = engine->screen();
    const glm::vec2 half(screen.width / 2.0f, screen.height / 2.0f);

    // The point straight ahead projects to the middle of the screen, width / 2 pixels; a root half
    // as wide as the screen halves that again, giving width / 4. Depth is dropped, so z is 0.
    const glm::vec3 centre = CanvasHelper::WorldPosToRectPos(camera, half, {0, 0, 10});
    EXPECT_FLOAT_EQ(centre.x, screen.width / 4.0f);
    EXPECT_FLOAT_EQ(centre.y, screen.height / 4.0f);
    EXPECT_FLOAT_EQ(centre.z, 0.0f);

    const glm::vec3 aside = CanvasHelper::WorldPosToRectPos(camera, {100, 200}, {1, -2, 10});
    const glm::vec3 pixels = camera.WorldToScreenPoint({1, -2, 10});
    EXPECT_FLOAT_EQ(aside.x, pixels.x * 100 / screen.width);
    EXPECT_FLOAT_EQ(aside.y, pixels.y * 200 / screen.height);
}

TEST(TransformExtensionTest, GroundPlaneConversions) {
    // The height y is lost on the way to 2D and comes back as 0.
    EXPECT_EQ(TransformExtension::ToVector2({1, 2, 3}), glm::vec2(1, 3));
    EXPECT_EQ(TransformExtension::ToVector3({4, 5}), glm::vec3(4, 0, 5));
}

}  // namespace
