/*
 * Maps a guest rank to a model and add-on group by walking the models' step counts.
 */
#include "presentation/placements/guest_rank_view_step.hpp"

#include <algorithm>

namespace View {

bool FindGuestRankViewStep(std::span<const int> groupCounts, std::int32_t guestsRank,
                           GuestRankViewStep& step) {
    if (groupCounts.empty() || guestsRank < 1) {
        return false;
    }
    std::int64_t remaining = static_cast<std::int64_t>(guestsRank) - 1;
    for (std::size_t k = 0; k < groupCounts.size(); ++k) {
        // The extra one is the base step. For counts {2, 1}, rank 5 starts with 4 remaining, loses
        // 3 and lands on {1, 0}; rank 6 runs out and gives {1, 0} past the end.
        const std::int64_t steps = std::max(groupCounts[k], 0) + 1;
        if (remaining < steps) {
            step = {static_cast<int>(k), static_cast<int>(remaining) - 1, false};
            return true;
        }
        remaining -= steps;
    }
    step = {static_cast<int>(groupCounts.size()) - 1, std::max(groupCounts.back(), 0) - 1, true};
    return true;
}

}  // namespace View
