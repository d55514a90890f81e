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

// `text` with every occurrence of `tag` (such as "<VALUE>") replaced by `value`, left to right;
// a replacement is not searched again.
inline std::string ReplaceTag(std::string text, std::string_view tag, std::string_view value) {
    if (tag.empty()) {
        return text;
    }
    for (std::size_t at = text.find(tag); at != std::string::npos;
         at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

}  // namespace Core::StringExtensions
