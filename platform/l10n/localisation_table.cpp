#include "platform/l10n/localisation_table.hpp"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace l10n {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

LocalisationTable LocalisationTable::Load(const std::filesystem::path& file) {
    // A folder under the table's name opens, and streaming it stops at the first read without
    // a mark on the stream: it would pass for an empty file. A named pipe would block the open
    // until something writes to it. Only a regular file (or a link to one) is opened.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw LocalisationError("Cannot read localisation table " + Quoted(file.string()));
    }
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
    // The parser keeps the last text of a key given twice and drops the others without a word.
    std::set<std::string, std::less<>> keys;
    std::optional<std::string> twice;
    const auto note = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && !twice &&
            !keys.insert(parsed.get<std::string>()).second) {
            twice = parsed.get<std::string>();
        }
        return true;
    };
    try {
        document = nlohmann::json::parse(json, note);
    } catch (const nlohmann::json::exception& error) {
        // Besides syntax, the parser refuses a number too large for a double (1e999) with an
        // error of its own kind.
        throw LocalisationError("Localisation table " + Quoted(sourceName) +
                                " is not valid JSON: " + error.what());
    }
    if (twice) {
        throw LocalisationError("Localisation table " + Quoted(sourceName) + ": the key " +
                                Quoted(*twice) + " is given twice");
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
