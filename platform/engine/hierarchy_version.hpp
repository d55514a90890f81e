#pragma once

#include <cstdint>

namespace engine {

/// Changes whenever any object changes parent, place among its siblings or own active state,
/// gains or loses a component or is marked for destruction, and whenever a scene goes with
/// its objects: what a caller found walking the hierarchies in order (what a canvas draws,
/// say) can be kept until then.
std::uint64_t HierarchyVersion();

/// Called by the engine at each such change. The objects' active-in-hierarchy and destroyed
/// states are kept apart from it (GameObject::StatesChanged): only changes to own states and
/// parents make them stale.
void HierarchyChanged();

}  // namespace engine
