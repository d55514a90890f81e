#pragma once

class PlacementEntity;

namespace View {

// Takes a placement's current view away: a model of its own is unlinked and destroyed, the
// placement's own object stays; View is removed.
void RemovePlacementView(PlacementEntity& placement);

}  // namespace View
