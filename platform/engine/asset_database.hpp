#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/engine/type_name.hpp"

namespace engine {

class AssetTypeRegistry;
class ComponentRegistry;
class GameObject;
class Object;

/// A scene as its file describes it; the Engine builds it when it is loaded.
struct SceneDocument {
    std::string name;
    std::string file;
    nlohmann::json objects;
};

/// The configuration assets, templates and scenes of the game, loaded from JSON files and
/// found by identifier. A file holds one entry or an array of entries:
///
///     {"type": "CoreConfig", "id": "config.core", "fields": {"Currency": "item.gold"}}
///     {"type": "Template", "id": "prefab.guest", "root": {...object description...}}
///     {"type": "Scene", "id": "Main", "objects": [...object descriptions...]}
///
/// Any other type names an asset class of the type registry, whose `Fields` reads "fields".
/// References are identifiers, resolved across every file loaded, in any order. A load
/// either takes every file given or, on the first error, nothing: an AssetError names the
/// file and the field.
class AssetDatabase {
public:
    AssetDatabase(const AssetTypeRegistry& types, const ComponentRegistry& components);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// Every .json file below `folder`, in path order.
    void LoadFolder(const std::filesystem::path& folder);
    void LoadFiles(const std::vector<std::filesystem::path>& files);
    void LoadFile(const std::filesystem::path& file) { LoadFiles({file}); }

    /// A new default asset made in code and kept under `id`. Raises std::invalid_argument when
    /// the identifier is taken.
    template <class T>
    T& Create(std::string id);

    Asset* Find(std::string_view id) const;
    template <class T>
    T* Find(std::string_view id) const {
        return dynamic_cast<T*>(Find(id));
    }
    /// Raises AssetError when no asset has the identifier or it is of another type.
    template <class T>
    T& Get(std::string_view id) const;
    /// Every asset of type T, in load order.
    template <class T>
    std::vector<T*> FindAll() const;
    /// The file `asset` was loaded from; empty for an asset made in code or kept elsewhere.
    std::string_view FileOf(const Asset& asset) const;

    /// What a reference by identifier names: the asset, a template's root object, or nullptr.
    Object* ResolveReference(std::string_view id) const;
    /// The root object of the template `id`, or nullptr.
    GameObject* FindTemplate(std::string_view id) const;
    const SceneDocument* FindScene(std::string_view name) const;

    /// A fresh copy of `original` with the same identifier and fields and its own instance id;
    /// its references point to the same assets. Not kept in the database. Raises
    /// std::invalid_argument when the asset's class is not registered.
    std::unique_ptr<Asset> Instantiate(const Asset& original) const;
    template <class T>
    std::unique_ptr<T> Instantiate(const T& original) const {
        return std::unique_ptr<T>(
            static_cast<T*>(Instantiate(static_cast<const Asset&>(original)).release()));
    }

private:
    struct Entry {
        std::unique_ptr<Asset> asset;
        std::string file;
    };

    void Keep(std::unique_ptr<Asset> asset, std::string file);
    static Object* Referable(Asset* asset);

    const AssetTypeRegistry& types_;
    const ComponentRegistry& components_;
    std::vector<Entry> assets_;
    std::map<std::string, std::size_t, std::less<>> byId_;
    std::map<std::string, SceneDocument, std::less<>> scenes_;
};

template <class T>
T& AssetDatabase::Create(std::string id) {
    auto asset = std::make_unique<T>();
    T& made = *asset;
    asset->id_ = std::move(id);
    Keep(std::move(asset), {});
    return made;
}

template <class T>
T& AssetDatabase::Get(std::string_view id) const {
    Asset* asset = Find(id);
    if (asset == nullptr) {
        throw AssetError({}, {}, "no asset with identifier \"" + std::string(id) + "\"");
    }
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) {
        throw AssetError({}, {},
                         "asset \"" + std::string(id) + "\" is a " + TypeName(typeid(*asset)) +
                             ", not a " + TypeName<T>());
    }
    return *typed;
}

template <class T>
std::vector<T*> AssetDatabase::FindAll() const {
    std::vector<T*> found;
    for (const Entry& entry : assets_) {
        if (auto* typed = dynamic_cast<T*>(entry.asset.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

}  // namespace engine
