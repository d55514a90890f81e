#pragma once

// The scene component that shows a placement; the presentation gives it its behaviour.
class PlacementView {};
