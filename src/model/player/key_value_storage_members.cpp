/*
 * Stores and reads a player's named values through the KeyValueStorage component. A write changes
 * the map and then announces the change; the reads start at Find, which tells a missing entry from
 * a stored null, and then convert the value to the type of the default passed in.
 */
#include "model/player/key_value_storage_members.hpp"

#include "gen/player.hpp"
#include "model/player/storage_conversions.hpp"
#include "model/player/storage_errors.hpp"
#include "platform/engine/log.hpp"

void KeyValueStorageMembers::SetStorageValue(const std::string& key, StorageValue value) {
    auto& player = static_cast<PlayerEntity&>(*this);
    if (!player.hasKeyValueStorage()) {
        player.AddKeyValueStorage({});
    }
    Storage::Components::KeyValueStorageComponent* storage = player.keyValueStorage();
    storage->Map.insert_or_assign(key, std::move(value));
    // Comes last, so that whoever reacts to the replacement finds the new entry in the map.
    player.ReplaceComponent(PlayerComponentsLookup::KeyValueStorage, storage);
}

// The result points into the component's map, so it is for use at once; the public reads return
// copies.
const StorageValue* KeyValueStorageMembers::Find(std::string_view key) const {
    const auto& player = static_cast<const PlayerEntity&>(*this);
    if (!player.hasKeyValueStorage()) {
        return nullptr;
    }
    const auto& map = player.keyValueStorage()->Map;
    const auto entry = map.find(std::string(key));
    return entry == map.end() ? nullptr : &entry->second;
}

std::int32_t KeyValueStorageMembers::GetStorageValue(std::string_view key,
                                                     std::int32_t defaultValue,
                                                     engine::Log* log) const {
    const StorageValue* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (log != nullptr) {
        log->Info("result type is: " + std::string(StorageTypeName(*value)));
    }
    return StorageToInt(key, *value, defaultValue);
}

bool KeyValueStorageMembers::GetStorageValue(std::string_view key, bool defaultValue) const {
    const StorageValue* value = Find(key);
    // The default covers a missing entry only: a stored null reads as false even when defaultValue
    // is true.
    return value == nullptr ? defaultValue : StorageToBool(key, *value);
}

float KeyValueStorageMembers::GetStorageValue(std::string_view key, float defaultValue) const {
    const StorageValue* value = Find(key);
    // A stored null gives 0 here, not defaultValue.
    return value == nullptr ? defaultValue : StorageToFloat(key, *value);
}

std::optional<std::string> KeyValueStorageMembers::GetStorageValue(
    std::string_view key, std::optional<std::string> defaultValue) const {
    const StorageValue* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (std::holds_alternative<std::monostate>(*value)) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(value)) {
        return *text;
    }
    // Other types are not turned into text: a stored whole number 5 raises this error instead of
    // giving "5".
    throw StorageCastError("storage value \"" + std::string(key) + "\" is a " +
                           std::string(StorageTypeName(*value)) + ", not a string");
}

bool KeyValueStorageMembers::HasStorageValue(std::string_view key) const {
    return Find(key) != nullptr;
}
