/*
 * Builds the entity from its template, then attaches the point and the prices worked out from
 * point and template together.
 */
#include "tavern/systems/placement/placement_on_point.hpp"

#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"

namespace Core::Systems::Placement {

PlacementEntity& PlacementOnPoint::Create(PlacementContext& context, const PlacementPoint& point,
                                          const PlacementScriptableEntity& data,
                                          bool withGuestsCapacityPrice) {
    using Prices = Components::Placement::ContextExtensions;
    PlacementEntity& placement = *Components::ContextsExtensions::CreateEntity(context, data);
    // The placement keeps this address, so the point must outlive it.
    placement.ReplaceOwnerPoint(&point);
    const PriceInfo grade = Prices::GetBaseGradePrice(context, point, data);
    placement.ReplacePrice(grade.Amount, grade.Currency);
    // Passing false only postpones the seat price: InitPlacementSystem fills in a missing one for
    // a placement that has guests, a price and a point.
    if (withGuestsCapacityPrice && data.HasGuests) {
        placement.ReplaceGuestsCapacityPrice(
            Prices::GetBaseGuestsCapacityGradePrice(context, point, data));
    }
    return placement;
}

}  // namespace Core::Systems::Placement
