#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "tavern/tasks/base/position_text.hpp"

namespace {

using Core::Tasks::PositionText;

// What the movement log wrote before: printf's two-decimal rounding.
std::string PrintfText(glm::vec3 v) {
    char text[160];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return text;
}

TEST(PositionText, WritesTwoDecimalsRoundedAsPrintfDoes) {
    struct Case {
        glm::vec3 position;
        const char* text;
    };
    // Exact halves round to even; 0.005F and -98.765F lie just below their halves; values just
    // below zero keep their sign; huge values keep every whole digit.
    const Case cases[] = {
        {{1.0F, 0.0F, -2.5F}, "(1.00, 0.00, -2.50)"},
        {{0.125F, 0.375F, -0.625F}, "(0.12, 0.38, -0.62)"},
        {{-0.001F, -0.0F, 0.005F}, "(-0.00, -0.00, 0.00)"},
        {{1234567.0F, -98.765F, 3.999F}, "(1234567.00, -98.76, 4.00)"},
        {{0.015F, 0.025F, 1.0e-45F}, "(0.01, 0.03, 0.00)"},
        {{9999999.0F, -10000000.0F, 16777217.0F}, "(9999999.00, -10000000.00, 16777216.00)"},
        {{std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()},
         "(340282346638528859811704183484516925440.00, inf, nan)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PositionText(c.position), c.text);
        EXPECT_EQ(PositionText(c.position), PrintfText(c.position));
    }
}

TEST(PositionText, MatchesPrintfAcrossTheFloatsAPositionTakes) {
    // A spread of bit patterns from the tiniest to beyond ten million, both signs; then every
    // float of a stretch above 1 and above 1000, the latter holding exact ties (1000.125).
    for (std::uint32_t bits = 0x00000001U; bits < 0x4C000000U; bits += 0x00012345U) {
        float value = 0.0F;
        std::memcpy(&value, &bits, sizeof value);
        const glm::vec3 position(value, -value, std::nextafter(value, 0.0F));
        ASSERT_EQ(PositionText(position), PrintfText(position)) << bits;
    }
    for (const float start : {1.0F, 1000.0F}) {
        float value = start;
        for (int i = 0; i < 20000; ++i, value = std::nextafter(value, 2.0F * start)) {
            const glm::vec3 position(value, -value, 0.0F);
            ASSERT_EQ(PositionText(position), PrintfText(position)) << value;
        }
    }
}

}  // namespace
