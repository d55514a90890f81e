/*
 * Decides which way a marker turns so that it stays inside its parent, and looks up the rotation
 * for that choice.
 */
#include "tutorial/marker_orientation_rule.hpp"

namespace Tutorial {

MarkerOrientationType MarkerOrientationFor(glm::vec2 markerSize, glm::vec2 position,
                                           glm::vec2 parentSize) {
    // Edges lie at half the parent's size: for a width of 1000 and a marker of 100, x = 450 gives
    // 550 > 500 and turns, while x = 400 just fits.
    const bool right = position.x + markerSize.x > parentSize.x / 2;
    const bool bottom = position.y - markerSize.y < -parentSize.y / 2;
    if (right && bottom) {
        return MarkerOrientationType::RightDown;
    }
    if (right) {
        return MarkerOrientationType::LeftToRight;
    }
    if (bottom) {
        return MarkerOrientationType::UpperToDown;
    }
    return MarkerOrientationType::Default;
}

float MarkerRotationFor(const std::vector<MarkerOrientation>& orientations,
                        MarkerOrientationType type) {
    for (const MarkerOrientation& entry : orientations) {
        if (entry.Type == type) {
            return entry.Rotation;
        }
    }
    return 0;
}

}  // namespace Tutorial
