#pragma once

#include "gen/unit.hpp"

namespace CoreAbilities::Stats {

// The single-value stats that passive bonuses add to and take from, each through the unit's
// own component API.
struct Armor {
    static bool Has(const UnitEntity& unit) { return unit.hasArmor(); }
    static float Get(const UnitEntity& unit) { return unit.armor()->Value; }
    static void Set(UnitEntity& unit, float value) { unit.ReplaceArmor(value); }
    static void Remove(UnitEntity& unit) { unit.RemoveArmor(); }
};
struct Damage {
    static bool Has(const UnitEntity& unit) { return unit.hasDamage(); }
    static float Get(const UnitEntity& unit) { return unit.damage()->Value; }
    static void Set(UnitEntity& unit, float value) { unit.ReplaceDamage(value); }
    static void Remove(UnitEntity& unit) { unit.RemoveDamage(); }
};
struct Resistance {
    static bool Has(const UnitEntity& unit) { return unit.hasResistance(); }
    static float Get(const UnitEntity& unit) { return unit.resistance()->Value; }
    static void Set(UnitEntity& unit, float value) { unit.ReplaceResistance(value); }
    static void Remove(UnitEntity& unit) { unit.RemoveResistance(); }
};
struct RevenueBonus {
    static bool Has(const UnitEntity& unit) { return unit.hasRevenueBonus(); }
    static float Get(const UnitEntity& unit) { return unit.revenueBonus()->Value; }
    static void Set(UnitEntity& unit, float value) { unit.ReplaceRevenueBonus(value); }
    static void Remove(UnitEntity& unit) { unit.RemoveRevenueBonus(); }
};
struct Luck {
    static bool Has(const UnitEntity& unit) { return unit.hasLuck(); }
    static float Get(const UnitEntity& unit) { return unit.luck()->Chance; }
    static void Set(UnitEntity& unit, float value) { unit.ReplaceLuck(value); }
    static void Remove(UnitEntity& unit) { unit.RemoveLuck(); }
};

// The stat's value, or 0 when the unit has none.
template <class TStat>
float Current(const UnitEntity& unit) {
    return TStat::Has(unit) ? TStat::Get(unit) : 0.0F;
}

// Raises the stat by `amount` (from 0 when the unit has none).
template <class TStat>
void Add(UnitEntity& unit, float amount) {
    TStat::Set(unit, Current<TStat>(unit) + amount);
}

// Takes `amount` back; the stat goes when nothing positive is left.
template <class TStat>
void Take(UnitEntity& unit, float amount) {
    if (!TStat::Has(unit)) {
        return;
    }
    const float left = TStat::Get(unit) - amount;
    if (left <= 0.0F) {
        TStat::Remove(unit);
    } else {
        TStat::Set(unit, left);
    }
}

}  // namespace CoreAbilities::Stats
