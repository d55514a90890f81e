#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The application's small preference store: texts by key, apart from the game's save file.
class PlayerPrefs {
public:
    void SetString(std::string_view key, std::string value);
    /// No value when the key has none.
    std::optional<std::string> GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    /// Removes every value.
    void DeleteAll() { values_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
