#pragma once

#include <cstdint>

class ObjectiveEntity;

namespace Objectives::Systems {

// How the task systems write an objective's advance.
class ObjectiveProgress {
public:
    ObjectiveProgress() = delete;

    // The fraction of a task done: `done` of `goal`, kept within [0, 1]. A goal at or below
    // the start (`goal` <= 0) is met already, so it reads 1; never NaN or infinite.
    static float Fraction(double done, double goal);

    // Adds `count` events to a counting task (CollectCount): Current stops at Target, Progress
    // follows, and the task completes once Current + `count` reaches Target.
    static void AddCount(ObjectiveEntity& objective, std::int32_t count);

    // Marks the task done.
    static void Complete(ObjectiveEntity& objective);
};

}  // namespace Objectives::Systems
