/*
 * Reads an ability's icon and supplies the default description, which is the localised text as it
 * stands.
 */
#include "combat/ability.hpp"

#include "frame/string_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/sprite.hpp"

void Ability::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_icon", _icon);
}

std::string Ability::DescrBaseText(const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::Localize(ViewDescriptionId(), texts).value_or(std::string());
}

std::string Ability::GetDescription(const AbilityUsageContext& /*context*/,
                                    const l10n::LocalisationTable& texts) const {
    // The context is not used here, so a kind whose text holds tags has to override this to fill
    // them in.
    return DescrBaseText(texts);
}
