/*
 * Measures a polyline and finds the pose at a given progress along it. Measuring turns segment
 * lengths into ascending shares of the whole; posing searches those shares for the segment that
 * holds the progress and interpolates between its two corners. Both must be given the same corners
 * in the same order. A caller may pass in a kept facing to save working out the rotation again.
 */
#include "presentation/movement/movement_path_math.hpp"

#include <algorithm>

#include "platform/engine/rotation.hpp"
#include "platform/engine/same_bits.hpp"

namespace View {

namespace {

// Shorter directions count as none: the walker then faces the world's forward.
constexpr float kMinDirection = 0.00001f;

// Takes a signed index because the search can yield -1. The count must be at least 1, or the upper
// bound would fall below the lower one.
int ClampIndex(std::ptrdiff_t index, std::size_t count) {
    return static_cast<int>(
        std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(count) - 1));
}

}  // namespace

PathMeasure MeasurePath(std::span<const glm::vec3> corners) {
    PathMeasure measure;
    measure.LineSizes.reserve(std::max<std::size_t>(corners.size(), 1));
    measure.LineSizes.push_back(0);
    for (std::size_t k = 1; k < corners.size(); ++k) {
        const float length = glm::distance(corners[k - 1], corners[k]);
        measure.LineSizes.push_back(length);
        measure.TotalSize += length;
    }
    // Corners that all coincide, a single corner and no corners at all end here, before the
    // division.
    if (measure.TotalSize <= 0) {
        std::fill(measure.LineSizes.begin(), measure.LineSizes.end(), 0.0f);
        return measure;
    }
    // Works in place: entry k still holds a length while entry k - 1 already holds a share.
    // Segments of 3 and 1 start as {0, 3, 1} with a total of 4 and become {0, 0.75, 1}.
    for (std::size_t k = 1; k < measure.LineSizes.size(); ++k) {
        measure.LineSizes[k] = measure.LineSizes[k - 1] + measure.LineSizes[k] / measure.TotalSize;
    }
    // The sum of the shares may round a hair past or short of 1; arrival must end on the last
    // corner exactly.
    measure.LineSizes.back() = 1.0f;
    return measure;
}

PathPose PoseOnPath(std::span<const glm::vec3> corners, std::span<const float> lineSizes, float t,
                    PathFacing* facing) {
    const std::size_t count = lineSizes.size();
    // The search needs ascending shares. With {0, 0.75, 1} and t = 0.5 it finds index 1, so the
    // segment runs from corner 0 to corner 1 and u is about 0.67.
    const auto first = std::lower_bound(lineSizes.begin(), lineSizes.end(), t);
    const std::ptrdiff_t found = first - lineSizes.begin();
    std::ptrdiff_t from = found - 1;
    std::ptrdiff_t to = found;
    // Exactly on a corner, the segment that starts there is taken, so the walker already faces the
    // next corner: t = 0.75 gives corners 1 and 2 with u = 0. At t = 1 both indices clamp to the
    // last corner.
    if (first != lineSizes.end() && *first == t) {
        from = found;
        to = found + 1;
    }
    const int i = ClampIndex(from, count);
    const int j = ClampIndex(to, count);

    const float si = lineSizes[static_cast<std::size_t>(i)];
    const float sj = lineSizes[static_cast<std::size_t>(j)];
    // Equal shares occur when both indices clamp to one corner, or when a segment adds nothing to
    // the share; the test avoids dividing by zero.
    const float u = sj == si ? 1.0f : std::clamp((t - si) / (sj - si), 0.0f, 1.0f);

    const glm::vec3& pi = corners[static_cast<std::size_t>(i)];
    const glm::vec3& pj = corners[static_cast<std::size_t>(j)];
    PathPose pose;
    pose.position = pi + (pj - pi) * u;
    // Compared bit for bit: the same corners give the same facing.
    if (facing != nullptr && facing->known && engine::SameBits(facing->from, pi) &&
        engine::SameBits(facing->to, pj)) {
        pose.rotation = facing->rotation;
        return pose;
    }
    const glm::vec3 direction = pj - pi;
    // Normalising a direction of almost no length would give no usable result, so the pose keeps
    // its identity rotation.
    if (glm::length(direction) >= kMinDirection) {
        pose.rotation = engine::LookRotation(glm::normalize(direction), glm::vec3(0, 1, 0));
    }
    if (facing != nullptr) {
        *facing = {pi, pj, pose.rotation, glm::normalize(pose.rotation), true};
    }
    return pose;
}

}  // namespace View
