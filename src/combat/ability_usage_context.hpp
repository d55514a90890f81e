#pragma once

#include <cstdint>

class Contexts;
class UnitEntity;

// What an ability acts on: the unit that has it, at the level and rank it is in force at.
struct AbilityUsageContext {
    ::Contexts* Contexts = nullptr;
    UnitEntity* Unit = nullptr;
    std::int32_t Level = 0;
    std::int32_t Rank = 0;

    // `amount` x level x rank, in single precision: how most abilities grow with their source.
    float Scale(float amount) const {
        return amount * static_cast<float>(Level) * static_cast<float>(Rank);
    }
};
