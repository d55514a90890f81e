/*
 * Visits the raw identifier and looks up the display name under Id() + ".name", so overriding Id()
 * also moves that key.
 */
#include "tavern/scriptable_info.hpp"

#include "frame/string_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/l10n/localisation_table.hpp"

void ScriptableInfo::Fields(engine::FieldVisitor& visit) {
    visit("_id", _id);
}

std::optional<std::string> ScriptableInfo::ViewName(const l10n::LocalisationTable& texts) const {
    return Core::StringExtensions::Localize(ViewNameId(), texts);
}
