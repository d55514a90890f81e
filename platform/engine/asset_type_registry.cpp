#include "platform/engine/asset_type_registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

void AssetTypeRegistry::Add(std::string typeName, std::type_index type,
                            std::function<std::unique_ptr<Asset>()> create) {
    if (Contains(typeName)) {
        throw std::invalid_argument("asset type \"" + typeName + "\" is already registered");
    }
    entries_.push_back({std::move(typeName), type, std::move(create)});
}

bool AssetTypeRegistry::Contains(std::string_view typeName) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.name == typeName; });
}

std::unique_ptr<Asset> AssetTypeRegistry::Create(std::string_view typeName) const {
    for (const Entry& entry : entries_) {
        if (entry.name == typeName) {
            return entry.create();
        }
    }
    return nullptr;
}

const AssetTypeRegistry::Entry* AssetTypeRegistry::EntryOf(const Asset& asset) const {
    const std::type_index type = typeid(asset);
    for (const Entry& entry : entries_) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

std::unique_ptr<Asset> AssetTypeRegistry::CreateSameType(const Asset& asset) const {
    const Entry* entry = EntryOf(asset);
    return entry == nullptr ? nullptr : entry->create();
}

std::string_view AssetTypeRegistry::NameOf(const Asset& asset) const {
    const Entry* entry = EntryOf(asset);
    return entry == nullptr ? std::string_view() : std::string_view(entry->name);
}

}  // namespace engine
