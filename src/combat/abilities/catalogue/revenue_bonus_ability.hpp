#pragma once

#include "combat/abilities/catalogue/stat_bonus_abilities.hpp"

namespace CoreAbilities::Abilities {

// Extra revenue the unit brings to the placement it works at; shown as a currency amount.
class RevenueBonusAbility final : public StatBonusAbility<Stats::RevenueBonus> {
public:
    std::string GetDescription(const AbilityUsageContext& context,
                               const l10n::LocalisationTable& texts) const override;
};

}  // namespace CoreAbilities::Abilities
