#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace engine {

/// The engine's shared random source. Deterministic: seeded (0 unless told otherwise), and a
/// test may script the next draws. Every draw derives from one uniform value in [0, 1]:
/// - `Value()`: a float in [0, 1], both ends possible;
/// - `Range(float a, float b)`: a + (b - a) * value, so either bound may come out;
/// - `Range(int a, int b)`: an integer in [a, b), never b; a when b <= a;
/// - `NextUInt()`: a uniform 32-bit integer.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : generator_(seed) {}

    /// Restarts the sequence from `seed` and drops any scripted values.
    void Seed(std::uint32_t seed);
    /// The next draws use these values, each in [0, 1], in order; then the generator resumes.
    void Script(std::vector<float> values);
    std::size_t scriptedLeft() const { return scripted_.size(); }

    float Value();
    float Range(float a, float b);
    int Range(int a, int b);
    std::uint32_t NextUInt();

private:
    std::uint32_t NextBits();

    std::mt19937 generator_;
    std::deque<float> scripted_;
};

}  // namespace engine
