#pragma once

#include <string>
#include <string_view>

#include "platform/l10n/localisation_table.hpp"

namespace UI::MetaTexts {

// The text of `key`, or "" when the table has none: a label shows nothing rather than a key.
inline std::string Text(const l10n::LocalisationTable& texts, std::string_view key) {
    return texts.GetText(key).value_or("");
}

// `text` with every `tag` (such as "<VALUE>") replaced by `value`.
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

}  // namespace UI::MetaTexts
