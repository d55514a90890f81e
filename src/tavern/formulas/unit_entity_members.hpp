#pragma once

#include <cstdint>
#include <utility>

#include "frame/currency_number.hpp"
#include "tavern/seeded_random.hpp"

class Contexts;
class UnitEntity;

// Hand-written half of UnitEntity: the worker revenue curve, the unit's own random state and
// the grades of its template's graded abilities.
class UnitEntityMembers {
public:
    // Unit levels per extra grade of the graded abilities.
    static constexpr std::int32_t AbilityStepLevel = 25;

    // The state held in the Random component, by reference: drawing through it advances the
    // state stored on the unit.
    SeededRandom& Rand();

    // V x min(level, S), times E^(level - S + 1) from the switch level S on, times the rarity
    // level x rank (the rank alone without Rarity); the settings come from the Game context's
    // CoreConfig.
    Core::Types::CurrencyNumber GetRevenueByLevelRank(Contexts& contexts, std::int32_t levelValue,
                                                      std::int32_t rankValue) const;

    // The grade of the template's `index`-th graded ability: every AbilityStepLevel levels one
    // more grade goes to the graded abilities in turn, starting with the first. Reads Asset and
    // Level (and throws as their reads do when one is missing).
    std::int32_t GetAbilityLevel(std::int32_t index) const;
    // The quotient plus the remainder of that dealing; a template without graded abilities
    // counts the quotient as 0 and the remainder as every grade step.
    std::int32_t CurrentGradeAbility() const;

private:
    // a = Level / AbilityStepLevel dealt over the c graded abilities: (a / c, a mod c), or
    // (0, a) when c is 0.
    std::pair<std::int32_t, std::int32_t> GradeSteps() const;

    UnitEntity& self();
    const UnitEntity& self() const;
};
