#pragma once

#include <cstddef>

#include "tavern/price_info.hpp"

class PlacementContext;
class PlacementPoint;
class PlacementScriptableEntity;

namespace Core::Components::Placement {

// The prices of building a placement from a definition on a point: to build it, its first
// level-up (grade price) and its first guests-capacity upgrade.
class ContextExtensions {
public:
    ContextExtensions() = delete;

    // The point's build price override, else the definition's price grown by its
    // PriceMultiplier for every placement already built from it, on any point.
    static PriceInfo GetNextBuildPrice(PlacementContext& context, const PlacementPoint& point,
                                       const PlacementScriptableEntity& data);
    // The same, with the number of placements already built from the definition at hand.
    static PriceInfo GetNextBuildPrice(const PlacementPoint& point,
                                       const PlacementScriptableEntity& data, std::size_t built);
    // The point's grade price override, else its build price override, else the
    // definition's price.
    static PriceInfo GetBaseGradePrice(PlacementContext& context, const PlacementPoint& point,
                                       const PlacementScriptableEntity& data);
    // The point's guests-capacity price override, else the grade price times the
    // definition's PriceMultiplier.
    static PriceInfo GetBaseGuestsCapacityGradePrice(PlacementContext& context,
                                                     const PlacementPoint& point,
                                                     const PlacementScriptableEntity& data);
};

}  // namespace Core::Components::Placement
