#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "tutorial/tutorial_records.hpp"

namespace Tutorial {

// The marker's orientation for a marked element at `position` in the local space of the
// marker's parent (origin at the parent's centre): it turns away from the right edge when the
// marker would run off it, and from the bottom edge likewise.
MarkerOrientationType MarkerOrientationFor(glm::vec2 markerSize, glm::vec2 position,
                                           glm::vec2 parentSize);

// The rotation of the first entry for `type`; 0 when the table has none.
float MarkerRotationFor(const std::vector<MarkerOrientation>& orientations,
                        MarkerOrientationType type);

}  // namespace Tutorial
