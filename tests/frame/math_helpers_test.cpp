/*
 * Checks the math helpers against hand-worked values: wrapping into a range, listing grid cells,
 * reducing a velocity to a grid step and rotating a box about the vertical axis. The tests share
 * no state. The edges matter most: a wrapped value can equal min but not max, and a cell list
 * leaves out its end corner unless that would make a side empty.
 */
#include "frame/math_helpers.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

namespace Core::Helpers {
namespace {

TEST(MathHelpersTest, RepeatWrapsIntoTheRange) {
    struct Case {
        float value, min, max, expected;
    };
    // Wrapping works on the distance from min: 5.5 in [1, 3) is 4.5 past min, 4.5 mod 2 is 0.5, so
    // the result is 1.5. Below min it counts back from max, so -0.5 in [0, 2) gives 1.5.
    const Case cases[] = {
        {5.5f, 1.0f, 3.0f, 1.5f}, {-0.5f, 0.0f, 2.0f, 1.5f},    {3.0f, 1.0f, 3.0f, 1.0f},
        {1.0f, 1.0f, 3.0f, 1.0f}, {-7.25f, -2.0f, 2.0f, 0.75f}, {2.0f, 1.0f, 3.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathHelpers::Repeat(c.value, c.min, c.max), c.expected) << c.value;
    }
    // Two arguments mean a range that starts at 0.
    EXPECT_FLOAT_EQ(MathHelpers::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(MathHelpers::Repeat(4.5f, 2.0f), 0.5f);
}

TEST(MathHelpersTest, VectorRepeatWrapsEachComponent) {
    const glm::vec2 flat =
        MathHelpers::Repeat(glm::vec2(5.5f, -0.5f), glm::vec2(1.0f, 0.0f), glm::vec2(3.0f, 2.0f));
    EXPECT_FLOAT_EQ(flat.x, 1.5f);
    EXPECT_FLOAT_EQ(flat.y, 1.5f);

    const glm::vec3 space =
        MathHelpers::Repeat(glm::vec3(5.5f, -0.5f, 12.0f), glm::vec3(1, 0, 0), glm::vec3(3, 2, 5));
    EXPECT_FLOAT_EQ(space.x, 1.5f);
    EXPECT_FLOAT_EQ(space.y, 1.5f);
    EXPECT_FLOAT_EQ(space.z, 2.0f);
}

TEST(MathHelpersTest, RectIteratorVisitsCellsXMajorExcludingTo) {
    using Cells = std::vector<glm::ivec2>;
    EXPECT_EQ(MathHelpers::GetRectIterator({0, 0}, {2, 3}),
              (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    // A side of zero length still counts as one cell, so equal corners do not give an empty list.
    EXPECT_EQ(MathHelpers::GetRectIterator({4, 4}, {4, 4}), (Cells{{4, 4}}));
    // A reversed side still yields one column starting at from.
    EXPECT_EQ(MathHelpers::GetRectIterator({2, 2}, {0, 5}), (Cells{{2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(MathHelpers::GetRectIterator({-1, 0}, {1, 1}), (Cells{{-1, 0}, {0, 0}}));
}

TEST(MathHelpersTest, VelocityToGridOffsetTakesComponentSigns) {
    struct Case {
        glm::vec2 velocity;
        glm::ivec2 expected;
    };
    // Just the sign counts, with no dead zone: 1e-30 already gives 1. Negative zero and NaN give
    // 0, since they are neither above nor below zero.
    const Case cases[] = {
        {{-0.2f, 0.0f}, {-1, 0}},    {{3.0f, -0.0f}, {1, 0}},           {{0.0f, 5.0f}, {0, 1}},
        {{1e-30f, -1e30f}, {1, -1}}, {{std::nanf(""), -2.0f}, {0, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelpers::VelocityToGridOffset(c.velocity), c.expected)
            << c.velocity.x << ", " << c.velocity.y;
    }
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(MathHelpersTest, RotateBoundsYEnclosesTheRotatedFootprint) {
    const Bounds box{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}};
    const glm::vec3 up(0.0f, 1.0f, 0.0f);

    // glm::quat takes w first, so this is the identity rotation.
    const Bounds same = MathHelpers::RotateBoundsY(box, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ExpectNear(same.Center, box.Center);
    ExpectNear(same.Size, box.Size);

    const Bounds quarter =
        MathHelpers::RotateBoundsY(box, glm::angleAxis(glm::half_pi<float>(), up));
    ExpectNear(quarter.Center, box.Center);
    ExpectNear(quarter.Size, {6.0f, 4.0f, 2.0f});

    const Bounds eighth =
        MathHelpers::RotateBoundsY(box, glm::angleAxis(glm::quarter_pi<float>(), up));
    // At 45 degrees the 2 by 6 footprint spans (2 + 6) / sqrt(2), about 5.66, on both axes.
    const float diagonal = 8.0f / std::sqrt(2.0f);
    ExpectNear(eighth.Center, box.Center);
    ExpectNear(eighth.Size, {diagonal, 4.0f, diagonal});
}

}  // namespace
}  // namespace Core::Helpers
