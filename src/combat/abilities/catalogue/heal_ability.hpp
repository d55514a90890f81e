#pragma once

#include <cstdint>
#include <string>

#include "combat/ability_usage_context.hpp"
#include "combat/active_ability.hpp"

namespace CoreAbilities::Abilities {

// Restores `_value` x level x rank health to the target.
class HealAbility final : public ActiveAbility {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
    void Activate(const AbilityUsageContext& context,
                  const ActivationParams& parameters) const override;

    // The health one use restores at the context's level and rank.
    float Amount(const AbilityUsageContext& context) const { return context.Scale(_value); }

private:
    float _value = 0.0F;
};

}  // namespace CoreAbilities::Abilities
