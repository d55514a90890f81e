/*
 * Derives a luck chance from the level alone and adds it to the unit's luck stat or takes it back.
 * Cancel computes the chance anew, so it has to be given the level that Apply had.
 */
#include "combat/abilities/catalogue/lucky_ability.hpp"

#include "combat/abilities/catalogue/description_numbers.hpp"
#include "combat/abilities/catalogue/unit_stats.hpp"
#include "combat/ability_usage_context.hpp"
#include "frame/string_extensions.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Abilities {

void LuckyAbility::Fields(engine::FieldVisitor& visit) {
    Ability::Fields(visit);
    visit("_chance", _chance);
    visit("_chancePerLevel", _chancePerLevel);
}

// Level 1 already includes one `_chancePerLevel`: with 0.05 and 0.02, level 1 gives 0.07 and level
// 3 gives 0.11.
float LuckyAbility::GetChance(const AbilityUsageContext& context) const {
    return _chance + _chancePerLevel * static_cast<float>(context.Level);
}

std::string LuckyAbility::GetDescription(const AbilityUsageContext& context,
                                         const l10n::LocalisationTable& texts) const {
    // The percent sign is added here, so the text's tag stands for number and sign together; a
    // chance of 0.125 is 12.5 and shows as "12%".
    return Core::StringExtensions::ReplaceTag(
        DescrBaseText(texts), "<CHANCE>",
        DescriptionNumbers::RoundedHalfEven(GetChance(context) * 100.0F) + "%");
}

void LuckyAbility::Apply(const AbilityUsageContext& context) const {
    Stats::Add<Stats::Luck>(*context.Unit, GetChance(context));
}

void LuckyAbility::Cancel(const AbilityUsageContext& context) const {
    Stats::Take<Stats::Luck>(*context.Unit, GetChance(context));
}

}  // namespace CoreAbilities::Abilities
