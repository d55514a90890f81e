#pragma once

class PlacementContext;
class PlacementEntity;
class PlacementPoint;
class PlacementScriptableEntity;

namespace Core::Systems::Placement {

// How the new game, the dependencies and the build command put a new placement on a point.
class PlacementOnPoint {
public:
    PlacementOnPoint() = delete;

    // A new placement of `data` (Asset, Init, the template's components) standing on `point`,
    // priced at the point's grade price for its first level-up; with `withGuestsCapacityPrice`
    // and a template with guests, also its first guest-seat price.
    static PlacementEntity& Create(PlacementContext& context, const PlacementPoint& point,
                                   const PlacementScriptableEntity& data,
                                   bool withGuestsCapacityPrice);
};

}  // namespace Core::Systems::Placement
