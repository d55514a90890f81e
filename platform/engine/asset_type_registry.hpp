#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/asset.hpp"

namespace engine {

/// Maps the type names used in asset files to asset classes; the class's `Fields` reads it.
class AssetTypeRegistry {
public:
    /// Raises std::invalid_argument when `typeName` is taken.
    template <class T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Asset, T>, "asset types derive from engine::Asset");
        Add(std::move(typeName), typeid(T), [] { return std::unique_ptr<Asset>(new T()); });
    }

    bool Contains(std::string_view typeName) const;
    /// A new default asset of the named type, or nullptr when none is registered.
    std::unique_ptr<Asset> Create(std::string_view typeName) const;
    /// A new default asset of the same class as `asset`, or nullptr when it is not registered.
    std::unique_ptr<Asset> CreateSameType(const Asset& asset) const;
    /// The type name `asset`'s class is registered under; empty when it is not registered.
    std::string_view NameOf(const Asset& asset) const;

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Asset>()> create;
    };

    const Entry* EntryOf(const Asset& asset) const;
    void Add(std::string typeName, std::type_index type,
             std::function<std::unique_ptr<Asset>()> create);

    std::vector<Entry> entries_;
};

}  // namespace engine
