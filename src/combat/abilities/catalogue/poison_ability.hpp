#pragma once

#include <cstdint>
#include <string>

#include "combat/ability_usage_context.hpp"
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

    // The damage of each strike at the context's level and rank.
    float StrikeDamage(const AbilityUsageContext& context) const { return context.Scale(_damage); }
    // How many steps the poison stays on.
    std::int32_t Duration() const { return _duration; }

private:
    float _damage = 0.0F;
    std::int32_t _duration = 0;
};

}  // namespace CoreAbilities::Abilities
