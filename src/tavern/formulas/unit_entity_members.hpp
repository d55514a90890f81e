#pragma once

#include <cstdint>

#include "frame/currency_number.hpp"
#include "tavern/seeded_random.hpp"

class Contexts;
class UnitEntity;

// Hand-written half of UnitEntity: the worker revenue curve and the unit's own random state.
class UnitEntityMembers {
public:
    // The state held in the Random component, by reference: drawing through it advances the
    // state stored on the unit.
    SeededRandom& Rand();

    // V x min(level, S), times E^(level - S + 1) from the switch level S on, times the rarity
    // level x rank (the rank alone without Rarity); the settings come from the Game context's
    // CoreConfig.
    Core::Types::CurrencyNumber GetRevenueByLevelRank(Contexts& contexts, std::int32_t levelValue,
                                                      std::int32_t rankValue) const;

private:
    UnitEntity& self();
    const UnitEntity& self() const;
};
