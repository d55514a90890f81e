/*
 * Stores texts in an ordered map whose transparent comparison finds a string_view key without
 * building a std::string.
 */
#include "platform/engine/player_prefs.hpp"

namespace engine {

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        // Only a new key needs a std::string of its own.
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

std::optional<std::string> PlayerPrefs::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    // A copy, so later changes to the store leave it alone.
    return found->second;
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

}  // namespace engine
