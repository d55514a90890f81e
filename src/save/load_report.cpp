/*
 * Tallies dropped records per entry and renders each tally as one line of text. Each UnknownAsset
 * call adds one record to its entry's tally. Lines only reads the map, so its output is sorted by
 * entry name, not by the order of the calls.
 */
#include "save/load_report.hpp"

#include <algorithm>

namespace Storage {
namespace {

// Enough identifiers to recognise what went; the count says how many there were.
constexpr std::size_t kShownIds = 3;

}  // namespace

void LoadReport::UnknownAsset(std::string_view entry, std::string_view id) {
    auto found = _entries.find(entry);
    if (found == _entries.end()) {
        found = _entries.emplace(std::string(entry), Dropped{}).first;
    }
    Dropped& dropped = found->second;
    ++dropped.records;
    const std::string shown = id.empty() ? std::string("\"\"") : std::string(id);
    // The count rises on every call, but an identifier is listed once, in the order first met:
    // "a", "b", "a" gives 3 records and 2 identifiers.
    if (std::find(dropped.ids.begin(), dropped.ids.end(), shown) == dropped.ids.end()) {
        dropped.ids.push_back(shown);
    }
}

std::vector<std::string> LoadReport::Lines() const {
    std::vector<std::string> lines;
    for (const auto& [entry, dropped] : _entries) {
        std::string line = entry + ": " + std::to_string(dropped.records) +
                           (dropped.records == 1 ? " record names an unknown asset ("
                                                 : " records name unknown assets (");
        for (std::size_t i = 0; i < dropped.ids.size() && i < kShownIds; ++i) {
            line += (i == 0 ? "" : ", ") + dropped.ids[i];
        }
        line += dropped.ids.size() > kShownIds ? ", ...)" : ")";
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Storage
