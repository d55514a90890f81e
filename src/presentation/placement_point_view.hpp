#pragma once

namespace View::Behaviors {

// The scene anchor of a building site; the presentation gives it its behaviour.
class PlacementPointView {};

}  // namespace View::Behaviors
