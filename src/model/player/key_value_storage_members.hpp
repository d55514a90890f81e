#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/player/storage_value.hpp"

namespace engine {
class Log;
}

// The player's key-value storage: named flags and counters kept in the player's
// KeyValueStorage component, saved with it. Part of PlayerEntity.
class KeyValueStorageMembers {
public:
    // Sets or overwrites the entry of `key`, adding the component (with an empty map) first when
    // the player has none. The component is then replaced by itself, keeping its map, so that
    // every write reaches the KeyValueStorage listeners and the groups watching it, even when
    // the value did not change.
    void SetStorageValue(const std::string& key, StorageValue value);
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, StorageValue>) void SetStorageValue(
        const std::string& key, T&& value) {
        SetStorageValue(key, ToStorageValue(std::forward<T>(value)));
    }

    // The reads return `defaultValue` when the player has no storage or no entry for `key`,
    // and otherwise convert what is stored (see storage_conversions.hpp; errors go to the
    // caller). They never add the component, change the map or raise an event.

    // A stored null gives `defaultValue`. Writes "result type is: <type>" to `log` when given.
    std::int32_t GetStorageValue(std::string_view key, std::int32_t defaultValue,
                                 engine::Log* log = nullptr) const;
    bool GetStorageValue(std::string_view key, bool defaultValue) const;
    float GetStorageValue(std::string_view key, float defaultValue) const;
    // A stored text; no text for a stored null. Raises StorageCastError for a value of another
    // type.
    std::optional<std::string> GetStorageValue(std::string_view key,
                                               std::optional<std::string> defaultValue) const;
    std::optional<std::string> GetStorageValue(std::string_view key,
                                               const char* defaultValue) const {
        return GetStorageValue(key, defaultValue == nullptr
                                        ? std::optional<std::string>()
                                        : std::optional<std::string>(defaultValue));
    }

    // Whether the entry exists, whatever it holds (a stored null counts).
    bool HasStorageValue(std::string_view key) const;

private:
    // The stored value, or nullptr without storage or entry.
    const StorageValue* Find(std::string_view key) const;
};
