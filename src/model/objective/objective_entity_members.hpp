#pragma once

#include <cstdint>

// Hand-written half of ObjectiveEntity.
class ObjectiveEntityMembers {
public:
    // The objective's complexity level, computed on each read: its CustomLevel when it has one;
    // 1 without an owner or a definition; the owner's objective counter (1 without one) when
    // the definition has no group or a group of shared complexity; else the owner's level of
    // the group.
    std::int32_t ComplexityLevel() const;
};
