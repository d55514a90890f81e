#pragma once

#include <cstdint>
#include <string>

#include "combat/active_ability.hpp"

namespace CoreAbilities::Abilities {

// Poisons the target for `_duration` steps, each strike dealing `_damage` x level x rank.
class PoisonAbility final : public ActiveAbility {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
    void Activate(const AbilityUsageContext& context,
                  const ActivationParams& parameters) const override;

private:
    float _damage = 0.0F;
    std::int32_t _duration = 0;
};

}  // namespace CoreAbilities::Abilities
