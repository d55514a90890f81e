#pragma once

#include "combat/ability.hpp"

namespace CoreAbilities::Abilities {

// Scales an enemy to its level: health (current and maximum), damage and armour become the
// template's times (1 + `_value`) to the power of the level. Set, not added, and never taken
// back.
class EnemyStatsIncreaseAbility final : public Ability {
public:
    void Fields(engine::FieldVisitor& visit) override;
    void Apply(const AbilityUsageContext& context) const override;
    void Cancel(const AbilityUsageContext& context) const override;

    float Multiplier(const AbilityUsageContext& context) const;

private:
    float _value = 0.0F;
};

}  // namespace CoreAbilities::Abilities
