#pragma once

#include "combat/abilities/catalogue/value_bonus_ability.hpp"

namespace CoreAbilities::Abilities {

// Raises the unit's maximum health; current health stays as it was, both when the bonus comes
// and when it goes (the maximum never drops below 1).
class HealthBonusAbility final : public ValueBonusAbility {
public:
    void Apply(const AbilityUsageContext& context) const override;
    void Cancel(const AbilityUsageContext& context) const override;
};

}  // namespace CoreAbilities::Abilities
