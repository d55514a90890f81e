/*
 * Computes what a unit earns for its placement and how far its graded abilities have advanced,
 * reading the components stored on the unit at each call. GetAbilityLevel and CurrentGradeAbility
 * both build on GradeSteps, so a change to how steps are dealt reaches both. The revenue takes
 * level and rank as arguments, so it can be asked for values the unit has not reached.
 */
#include "tavern/formulas/unit_entity_members.hpp"

#include <algorithm>
#include <cmath>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "tavern/core_config.hpp"
#include "tavern/rarity_type.hpp"

UnitEntity& UnitEntityMembers::self() {
    return static_cast<UnitEntity&>(*this);
}

const UnitEntity& UnitEntityMembers::self() const {
    return static_cast<const UnitEntity&>(*this);
}

SeededRandom& UnitEntityMembers::Rand() {
    return self().random()->Value;
}

Core::Types::CurrencyNumber UnitEntityMembers::GetRevenueByLevelRank(Contexts& contexts,
                                                                     std::int32_t levelValue,
                                                                     std::int32_t rankValue) const {
    const Core::Scriptables::CoreConfig& config = *contexts.game().coreConfig()->value;
    const std::int32_t switchLevel = config.WorkerRevenueSwitchLevel();
    double value = config.WorkerRevenueBaseValue() * std::min(levelValue, switchLevel);
    // The switch level itself already earns one factor of the exponential. With a switch level of
    // 10, level 9 gives base x 9, level 10 gives base x 10 x E and level 12 gives base x 10 x E^3.
    if (levelValue >= switchLevel) {
        value *= std::pow(config.WorkerRevenueExpBase(),
                          static_cast<double>(levelValue) - switchLevel + 1);
    }
    const UnitEntity& unit = self();
    std::int64_t multiplier = rankValue;
    if (unit.hasRarity() && unit.rarity()->Value != nullptr) {
        multiplier *= unit.rarity()->Value->Level();
    }
    return Core::Types::CurrencyNumber(value * static_cast<double>(multiplier));
}

std::pair<std::int32_t, std::int32_t> UnitEntityMembers::GradeSteps() const {
    const UnitEntity& unit = self();
    const UnitScriptableEntity* unitTemplate = unit.asset()->Value;
    const std::int32_t steps = unit.level()->Value / AbilityStepLevel;
    const auto count = unitTemplate != nullptr
                           ? static_cast<std::int32_t>(unitTemplate->AbilityItems().size())
                           : 0;
    // Keeps the division below from dividing by zero.
    if (count == 0) {
        return {0, steps};
    }
    return {steps / count, steps % count};
}

std::int32_t UnitEntityMembers::GetAbilityLevel(std::int32_t index) const {
    const auto [quotient, remainder] = GradeSteps();
    // Level 130 makes 5 steps; over 3 abilities that is quotient 1, remainder 2, so indices 0 and
    // 1 have grade 3 and index 2 has grade 2.
    return quotient + 1 + (index < remainder ? 1 : 0);
}

std::int32_t UnitEntityMembers::CurrentGradeAbility() const {
    const auto [quotient, remainder] = GradeSteps();
    return quotient + remainder;
}
