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
