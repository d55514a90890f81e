#pragma once

#include <cstdint>

namespace CoreAbilities::Components::Unit {

// The level and rank at which an ability was applied to a unit.
struct AbilityApplyStats {
    AbilityApplyStats() = default;
    AbilityApplyStats(std::int32_t level, std::int32_t rank) : Level(level), Rank(rank) {}

    std::int32_t Level = 0;
    std::int32_t Rank = 0;

    friend bool operator==(const AbilityApplyStats&, const AbilityApplyStats&) = default;
};

}  // namespace CoreAbilities::Components::Unit
