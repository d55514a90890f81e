#pragma once

#include <cstdint>
#include <string>

#include "combat/ability_usage_context.hpp"
#include "combat/active_ability.hpp"

namespace CoreAbilities::Abilities {

// A hit of `_damage` x level x rank that the target's resistance and armour still lower.
class ForceDamageAbility final : public ActiveAbility {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
    void Activate(const AbilityUsageContext& context,
                  const ActivationParams& parameters) const override;

    // The hit at the context's level and rank, before the target's resistance and armour.
    float Damage(const AbilityUsageContext& context) const { return context.Scale(_damage); }

private:
    float _damage = 0.0F;
};

}  // namespace CoreAbilities::Abilities
