/*
 * Checks that the seeded generator produces fixed, repeatable sequences, using a local copy of its
 * step as the reference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tavern/seeded_random.hpp"

namespace {

// An xorshift on 32 bits, where bits shifted out are lost. 0x80000000 becomes 0x80084000. Zero
// maps to zero, so a generator in that state would stay there.
std::uint32_t Step(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

TEST(SeededRandomTest, SeedsGiveTheHashedStateAfterOneStep) {
    struct Case {
        std::uint32_t seed;
        std::uint32_t state;
    };
    // Literal states pin the hash as well as the step, so a change to either would alter existing
    // sequences and fail here.
    for (const Case c : {Case{0, 1349503032U}, Case{1, 2312421527U}, Case{12345, 998657362U}}) {
        EXPECT_EQ(SeededRandom::FromIndex(c.seed).State(), c.state) << "seed " << c.seed;
    }
}

TEST(SeededRandomTest, TheSeedWhoseHashIsZeroStillDraws) {
    SeededRandom random = SeededRandom::FromIndex(4294967295U);
    EXPECT_NE(random.State(), 0U);
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < 4; ++i) {
        indices.push_back(random.NextIndex(1000));
    }
    // A generator stuck at zero would return index 0 four times.
    EXPECT_NE(indices, std::vector<std::uint32_t>(4, 0U));
    EXPECT_EQ(SeededRandom::FromIndex(4294967295U), SeededRandom::FromIndex(4294967295U));
}

TEST(SeededRandomTest, DrawsReadTheStateBeforeTheStep) {
    const std::uint32_t state = 0x80000000U;
    SeededRandom random(state);
    // Half the range: the top bit alone.
    EXPECT_EQ(random.NextIndex(10), 5U);
    EXPECT_EQ(random.State(), Step(state));

    SeededRandom fraction(0xFFFFFFFFU);
    // All bits set gives the largest fraction, 8388607 / 8388608, which is still below 1.
    EXPECT_FLOAT_EQ(fraction.NextFraction(), 1.0F - 1.0F / 8388608.0F);
    EXPECT_EQ(fraction.State(), Step(0xFFFFFFFFU));
    SeededRandom low(0x000001FFU);
    // The lowest nine bits do not reach the fraction. Stepping first would move them up and give a
    // value above 0.
    EXPECT_EQ(low.NextFraction(), 0.0F);
}

TEST(SeededRandomTest, OneSeedDrawsOneSequence) {
    SeededRandom a = SeededRandom::FromIndex(77);
    SeededRandom b = SeededRandom::FromIndex(77);
    for (int i = 0; i < 16; ++i) {
        const float x = a.NextFraction();
        EXPECT_GE(x, 0.0F);
        EXPECT_LT(x, 1.0F);
        EXPECT_EQ(x, b.NextFraction());
        // Mixing both kinds of draw shows that they advance one shared state.
        EXPECT_EQ(a.NextIndex(7), b.NextIndex(7));
    }
}

}  // namespace
