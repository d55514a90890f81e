#pragma once

#include <cstdint>
#include <string>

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

private:
    float _damage = 0.0F;
};

}  // namespace CoreAbilities::Abilities
