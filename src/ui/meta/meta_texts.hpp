#pragma once

#include <string>
#include <string_view>

#include "frame/string_extensions.hpp"
#include "platform/l10n/localisation_table.hpp"

namespace UI::MetaTexts {

// The text of `key`, or "" when the table has none: a label shows nothing rather than a key.
inline std::string Text(const l10n::LocalisationTable& texts, std::string_view key) {
    return texts.GetText(key).value_or("");
}

using Core::StringExtensions::ReplaceTag;

}  // namespace UI::MetaTexts
