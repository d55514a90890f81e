/*
 * Turns what a tracker measured into an objective's Progress and completion flag; AddCount goes
 * through Fraction, so its bounds hold there too.
 */
#include "progression/objectives/objective_progress.hpp"

#include <algorithm>
#include <cmath>

#include "gen/objective.hpp"

namespace Objectives::Systems {

float ObjectiveProgress::Fraction(double done, double goal) {
    // Negated so that a NaN goal also reads 1 here instead of reaching the division.
    if (!(goal > 0.0)) {
        return 1.0F;
    }
    const double fraction = done / goal;
    // Infinity over infinity, or a NaN `done`, ends up here; std::clamp would let the NaN through.
    if (std::isnan(fraction)) {
        return 0.0F;
    }
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

void ObjectiveProgress::AddCount(ObjectiveEntity& objective, std::int32_t count) {
    const auto& task = *objective.collectCount();
    // Summed in 64 bits so that a large `count` cannot overflow. With Current 8, Target 10 and
    // `count` 5, 13 is reached, 10 is stored and Progress is 1.
    const std::int64_t reached = static_cast<std::int64_t>(task.Current) + count;
    const std::int32_t target = task.Target;
    const auto current = static_cast<std::int32_t>(std::min<std::int64_t>(reached, target));
    objective.ReplaceProgress(Fraction(current, target));
    if (reached >= target) {
        objective.isComplete(true);
    }
    objective.ReplaceCollectCount(current, target);
}

void ObjectiveProgress::Complete(ObjectiveEntity& objective) {
    objective.isComplete(true);
    objective.ReplaceProgress(1.0F);
}

}  // namespace Objectives::Systems
