#pragma once

#include <string>

#include "combat/ability.hpp"

namespace CoreAbilities::Abilities {

// A placeholder a template can carry while its real ability is not designed: changes nothing.
class StubAbility final : public Ability {
public:
    std::string GetDescription(const AbilityUsageContext& /*context*/,
                               const l10n::LocalisationTable& /*texts*/) const override {
        return "Stub";
    }
    void Apply(const AbilityUsageContext& /*context*/) const override {}
    void Cancel(const AbilityUsageContext& /*context*/) const override {}
};

}  // namespace CoreAbilities::Abilities
