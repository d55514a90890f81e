/*
 * Works out a point's prices by falling through from the most specific override to the
 * definition's own price. An override is returned whole, so its currency replaces the definition's
 * along with the amount. The guests-capacity price builds on the grade price and so inherits that
 * price's overrides.
 */
#include "tavern/formulas/placement_context_extensions.hpp"

#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/placement_point.hpp"

namespace Core::Components::Placement {

using Core::Types::CurrencyNumber;

PriceInfo ContextExtensions::GetNextBuildPrice(PlacementContext& context,
                                               const PlacementPoint& point,
                                               const PlacementScriptableEntity& data) {
    // Tested before the count, so an overridden point does not query the context for built
    // placements.
    if (point.HsaOverridePrice()) {
        return point.OverridePrice();
    }
    return GetNextBuildPrice(point, data, ::GetEntitiesWithAsset(context, &data).size());
}

PriceInfo ContextExtensions::GetNextBuildPrice(const PlacementPoint& point,
                                               const PlacementScriptableEntity& data,
                                               std::size_t built) {
    // Tested again because callers that already know the count enter here directly.
    if (point.HsaOverridePrice()) {
        return point.OverridePrice();
    }
    // Growth is linear, not compound: with price 100 and multiplier 0.5, the first placement costs
    // 100 and the fourth, with 3 built, costs 100 x (1.5 + 1) = 250.
    const double amount =
        data.PriceAmount.Value() * (data.PriceMultiplier() * static_cast<double>(built) + 1);
    return PriceInfo{CurrencyNumber(amount), data.PriceCurrency};
}

PriceInfo ContextExtensions::GetBaseGradePrice(PlacementContext& /*context*/,
                                               const PlacementPoint& point,
                                               const PlacementScriptableEntity& data) {
    if (point.HasOverrideGradePrice()) {
        return point.OverrideGradePrice();
    }
    if (point.HsaOverridePrice()) {
        return point.OverridePrice();
    }
    return PriceInfo{data.PriceAmount, data.PriceCurrency};
}

PriceInfo ContextExtensions::GetBaseGuestsCapacityGradePrice(
    PlacementContext& context, const PlacementPoint& point, const PlacementScriptableEntity& data) {
    if (point.OverrideGuestsCapacityPrice()) {
        return point.GuestsCapacityPrice();
    }
    const PriceInfo grade = GetBaseGradePrice(context, point, data);
    // Here the multiplier scales the price directly, without the + 1 of the build price: a grade
    // price of 200 with multiplier 1.5 gives 300.
    return PriceInfo{CurrencyNumber(grade.Amount.Value() * data.PriceMultiplier()), grade.Currency};
}

}  // namespace Core::Components::Placement
