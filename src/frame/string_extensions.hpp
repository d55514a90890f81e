#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/l10n/localisation_table.hpp"

namespace Core::StringExtensions {

// The localised text of `key` in the table's language; no text when the table has none for it
// (an empty text is a text).
inline std::optional<std::string> Localize(std::string_view key,
                                           const l10n::LocalisationTable& texts) {
    return texts.GetText(key);
}

}  // namespace Core::StringExtensions
