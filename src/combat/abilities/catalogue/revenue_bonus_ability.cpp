/*
 * Writes the revenue bonus into its description as a short currency string, using the same
 * GetValue that the inherited Apply and Cancel add to and take from the stat.
 */
#include "combat/abilities/catalogue/revenue_bonus_ability.hpp"

#include "frame/currency_format_helper.hpp"
#include "frame/string_extensions.hpp"

namespace CoreAbilities::Abilities {

std::string RevenueBonusAbility::GetDescription(const AbilityUsageContext& context,
                                                const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::ReplaceTag(
        DescrBaseText(texts), "<VALUE>",
        Core::Types::CurrencyFormatHelper::ToShortString(GetValue(context)));
}

}  // namespace CoreAbilities::Abilities
