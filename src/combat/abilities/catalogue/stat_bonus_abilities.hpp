#pragma once

#include "combat/abilities/catalogue/unit_stats.hpp"
#include "combat/abilities/catalogue/value_bonus_ability.hpp"
#include "combat/ability_usage_context.hpp"

namespace CoreAbilities::Abilities {

// Adds `_value` x level x rank to one stat while in force; taking it back removes the stat
// when nothing positive is left.
template <class TStat>
class StatBonusAbility : public ValueBonusAbility {
public:
    void Apply(const AbilityUsageContext& context) const override {
        Stats::Add<TStat>(*context.Unit, GetValue(context));
    }
    void Cancel(const AbilityUsageContext& context) const override {
        Stats::Take<TStat>(*context.Unit, GetValue(context));
    }
};

// Flat reduction of every hit the unit takes.
class ArmorBonusAbility final : public StatBonusAbility<Stats::Armor> {};
// The unit's attack damage.
class DamageBonusAbility final : public StatBonusAbility<Stats::Damage> {};

}  // namespace CoreAbilities::Abilities
