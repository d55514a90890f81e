#pragma once

#include "progression/loot/currency_loot.hpp"

// Currency loot that grows with the receiving player's dungeon level: the amount times
// `_multiplier` raised to (level - 1). A player who has not been in the dungeon is at level 1.
class DungeonLevelingCurrencyLoot : public CurrencyLoot {
public:
    void Fields(engine::FieldVisitor& visit) override;

    // The factor at a dungeon level, rounded to single precision as the amount uses it.
    float Factor(int level) const;

protected:
    Core::Types::CurrencyNumber AmountFor(const PlayerEntity* player) const override;

private:
    float _multiplier = 1.0f;
};
