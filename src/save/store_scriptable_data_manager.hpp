#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/deps.hpp"

namespace engine {
class AssetDatabase;
class Engine;
}  // namespace engine

namespace Storage {

// The registry of configuration assets that saved state may refer to, each under one
// identifier: the save file names an asset by its identifier and gets it back through here.
// An asset is known by its address together with the kind it was registered as, so a lookup
// never hands an asset out as a kind it is not (and needs no complete type).
class StoreScriptableDataManager {
public:
    using ConstructDeps = di::Deps<engine::Engine>;

    StoreScriptableDataManager() = default;

    // Registers the assets of the engine's database (AddAssets).
    void Construct(engine::Engine& engine);
    // Registers every asset of `assets` of a kind that saved state refers to, under its
    // identifier in the database.
    void AddAssets(const engine::AssetDatabase& assets);

    // Registers `asset` as a T under `id`. An asset keeps its first identifier; an identifier
    // may name one asset of each kind.
    template <class T>
    void Add(std::string id, const T* asset) {
        if (asset != nullptr) {
            Insert(std::move(id), Key{asset, KindOf<T>()});
        }
    }

    // The identifier of `asset`; the empty text when it is not registered or null.
    template <class T>
    const std::string& GetGuid(const T* asset) const {
        return Find(Key{asset, KindOf<T>()});
    }

    // The asset registered as a T under `id`; nullptr when there is none.
    template <class T>
    const T* GetObject(std::string_view id) const {
        return static_cast<const T*>(Find(id, KindOf<T>()));
    }

    std::size_t size() const { return _map.size(); }

private:
    struct Key {
        const void* address;
        const void* kind;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    // One tag per kind; its address tells kinds apart without needing the type complete.
    template <class T>
    static const void* KindOf() {
        return KindTag<std::remove_cv_t<T>>();
    }
    template <class T>
    static const void* KindTag() {
        static const char tag = 0;
        return &tag;
    }

    void Insert(std::string id, Key key);
    const std::string& Find(Key key) const;
    const void* Find(std::string_view id, const void* kind) const;

    std::map<std::string, std::vector<Key>, std::less<>> _objects;
    std::map<Key, std::string> _map;
};

}  // namespace Storage
