#pragma once

#include <string>

#include "combat/ability.hpp"

namespace CoreAbilities::Abilities {

// A passive bonus of `_value` x level x rank, shown as that amount rounded to an integer.
class ValueBonusAbility : public Ability {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;

    // `_value` x level x rank, in single precision.
    float GetValue(const AbilityUsageContext& context) const;

protected:
    float _value = 0.0F;
};

}  // namespace CoreAbilities::Abilities
