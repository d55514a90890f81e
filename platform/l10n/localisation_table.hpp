#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace l10n {

// A localisation table could not be read; the message names the file.
class LocalisationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts by key. A key without an entry has no text, which is distinct from an empty text.
class LocalisationTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    LocalisationTable() = default;
    explicit LocalisationTable(Texts texts) : _texts(std::move(texts)) {}

    // Reads a JSON object of key -> text from a file.
    static LocalisationTable Load(const std::filesystem::path& file);
    // Reads a JSON object of key -> text; sourceName names the origin in errors.
    static LocalisationTable Parse(std::string_view json, std::string_view sourceName);

    std::optional<std::string> GetText(std::string_view key) const;

private:
    Texts _texts;
};

}  // namespace l10n
