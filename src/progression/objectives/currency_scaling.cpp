/*
 * Holds the arithmetic behind currency requirements and rewards. Requirement and RewardFromLevel
 * depend on their arguments alone, while Income reads the placements as they stand at the call.
 */
#include "progression/objectives/currency_scaling.hpp"

#include <cmath>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"

namespace Objectives::Systems {

double CurrencyScaling::Requirement(double amount, std::int32_t a, std::int32_t b, double q,
                                    std::int32_t level) {
    if (level <= 1 || std::isnan(amount)) {
        return amount;
    }
    double previous = amount;
    for (std::int32_t k = 1; k <= level - 1; ++k) {
        const double step = previous + a + static_cast<double>(k) * b;
        // The step that triggers the switch is still applied, and the power covers only the levels
        // after it. With amount 100, a 20, b 0, q 1.15 and level 5, the amounts run 120, 140, 160.
        // At k = 3, 1.15 x 140 = 161 exceeds 160, so the result is 160 x 1.15 = 184.
        if (q * previous > step) {
            return step * std::pow(q, level - 1 - k);
        }
        previous = step;
    }
    return previous;
}

Core::Types::CurrencyNumber CurrencyScaling::RewardFromLevel(Core::Types::CurrencyNumber amount,
                                                             double base, std::int32_t level) {
    const Core::Types::CurrencyNumber geometric(amount.Value() * std::pow(base, level - 1));
    const Core::Types::CurrencyNumber linear(amount.Value() * level);
    // With amount 100 and base 1.5, level 2 gives 150 against 200 and the linear value wins. Level
    // 5 gives 506.25 against 500 and the geometric one does.
    return geometric > linear ? geometric : linear;
}

double CurrencyScaling::Income(Contexts& contexts) {
    double income = 0.0;
    auto& profitable = contexts.placement().GetGroup(PlacementMatcher::AllOf(
        {PlacementMatcher::Asset(), PlacementMatcher::Guests(), PlacementMatcher::Profitable()}));
    for (PlacementEntity* placement : profitable) {
        income += placement->GetBaseRevenue(contexts).Value() * placement->guests()->Capacity;
    }
    return income;
}

}  // namespace Objectives::Systems
