#include "platform/l10n/localisation_table.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace l10n {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

LocalisationTable LocalisationTable::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    if (stream) {
        content << stream.rdbuf();
    }
    if (!stream || stream.bad()) {
        throw LocalisationError("Cannot read localisation table " + Quoted(file.string()));
    }
    return Parse(content.str(), file.string());
}

LocalisationTable LocalisationTable::Parse(std::string_view json, std::string_view sourceName) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw LocalisationError("Localisation table " + Quoted(sourceName) +
                                " is not valid JSON: " + error.what());
    }
    if (!document.is_object()) {
        throw LocalisationError("Localisation table " + Quoted(sourceName) +
                                " must be a JSON object of key to text");
    }
    Texts texts;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw LocalisationError("Localisation table " + Quoted(sourceName) +
                                    ": the value of key " + Quoted(key) + " is not a text");
        }
        texts.emplace(key, value.get<std::string>());
    }
    return LocalisationTable(std::move(texts));
}

std::optional<std::string> LocalisationTable::GetText(std::string_view key) const {
    const auto found = _texts.find(key);
    if (found == _texts.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace l10n
