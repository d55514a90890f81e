#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <vector>

namespace View {

// The measure of a polyline as a walk reads it: for each corner the share of the whole length
// covered up to it (0 at the first corner, 1 at the last), and the whole length.
struct PathMeasure {
    std::vector<float> LineSizes;
    float TotalSize = 0;
};

// Measures the polyline through `corners`. Always at least one entry (0). A polyline of no
// length keeps every entry at 0 rather than dividing by its length; otherwise the last entry
// is exactly 1, so that progress 1 always lies at or past it.
PathMeasure MeasurePath(std::span<const glm::vec3> corners);

// Where a walker stands at progress `t` (0 at the start, 1 at the end) along a measured path,
// and where it faces: along the segment it is on, or the world's forward where that segment
// has no length (past the end both ends name the last corner).
struct PathPose {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
};

// The facing worked out for the segment a walker was last on: it follows from the segment's
// two corners alone, so a walker still on the same one (most frames of a walk) reuses it.
struct PathFacing {
    glm::vec3 from{0, 0, 0};
    glm::vec3 to{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    // `rotation` normalised, as a transform keeps a rotation it is given: a walker whose
    // transform already holds it needs no new rotation, which is found without normalising
    // again on every frame.
    glm::quat normalised{1, 0, 0, 0};
    bool known = false;
};

// `lineSizes` has one entry per corner; both spans are non-empty. With `facing`, the rotation
// kept there is used when the segment is the one it was worked out for, and kept otherwise.
PathPose PoseOnPath(std::span<const glm::vec3> corners, std::span<const float> lineSizes, float t,
                    PathFacing* facing = nullptr);

}  // namespace View
