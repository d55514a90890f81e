#pragma once

#include <cstdint>
#include <string>

#include "combat/active_ability.hpp"

namespace CoreAbilities::Abilities {

// Stuns the target for `_duration` steps: it loses its turns meanwhile.
class StunAbility final : public ActiveAbility {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
    void Activate(const AbilityUsageContext& context,
                  const ActivationParams& parameters) const override;

    // The step ends the stun lasts, its own caster's included.
    std::int32_t Duration() const { return _duration; }

private:
    std::int32_t _duration = 0;
};

}  // namespace CoreAbilities::Abilities
