/*
 * Scales the base currency amount by a factor that compounds with the player's dungeon level.
 */
#include "progression/loot/dungeon_leveling_currency_loot.hpp"

#include <cmath>

#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"

void DungeonLevelingCurrencyLoot::Fields(engine::FieldVisitor& visit) {
    CurrencyLoot::Fields(visit);
    visit("_multiplier", _multiplier);
}

float DungeonLevelingCurrencyLoot::Factor(int level) const {
    // With _multiplier 1.5, level 1 gives 1, level 2 gives 1.5 and level 3 gives 2.25, so 100
    // becomes 225.
    return static_cast<float>(
        std::pow(static_cast<double>(_multiplier), static_cast<double>(level - 1)));
}

Core::Types::CurrencyNumber DungeonLevelingCurrencyLoot::AmountFor(
    const PlayerEntity* player) const {
    // A null player also counts as level 1, which leaves the amount unscaled.
    const int level =
        player != nullptr && player->hasDungeonLevel() ? player->dungeonLevel()->Value : 1;
    return Core::Types::CurrencyNumber(_item.Amount.Value() * static_cast<double>(Factor(level)));
}
