#pragma once

#include <string>

#include "combat/ability.hpp"

namespace CoreAbilities::Abilities {

// Raises the share of every hit the unit resists by `_value`, plus `_valueIncrease` for each
// step of level x rank above 1; shown as a whole percentage.
class DamageResistBonusAbility final : public Ability {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
    void Apply(const AbilityUsageContext& context) const override;
    void Cancel(const AbilityUsageContext& context) const override;

    float GetValue(const AbilityUsageContext& context) const;

private:
    float _value = 0.0F;
    float _valueIncrease = 0.0F;
};

}  // namespace CoreAbilities::Abilities
