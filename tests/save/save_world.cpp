/*
 * Builds one run of the game on a given data folder and provides the steps to save, reload and
 * compare it. The constructor first registers assets under fixed identifiers, then creates the
 * player, points and camera, and last the config provider and the save service that work on them.
 * Two worlds on one folder thus act like the game before and after a restart: pointers differ,
 * identifiers match. A reload must run in the order Load, DestroyFlagged, Cleanup, which
 * LoadAndRebuild keeps.
 */
#include "save_world.hpp"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <tuple>

#include "progression/loot/bundle_loot.hpp"
#include "save/save_document.hpp"

namespace Storage::Testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at the same time, the counter separates
    // folders within one program.
    _path = std::filesystem::temp_directory_path() /
            ("tavern_save_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run may already have this name; it is
    // emptied before use.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(_path, error);
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives entries in no fixed order, so sorting is what lets tests
    // compare against a written list.
    std::sort(names.begin(), names.end());
    return names;
}

// Returns a pointer that the caller does not own. Engine assets are created in the engine's asset
// store, other types are kept alive by _owned, and both are registered under the same id and type
// T.
template <class T>
T* SaveWorld::Make(const std::string& id) {
    T* asset = nullptr;
    if constexpr (std::is_base_of_v<engine::Asset, T>) {
        asset = &engine.assets().Create<T>(id);
    } else {
        auto owned = std::make_shared<T>();
        // A shared_ptr<void> still remembers how to delete the real type, so objects of unrelated
        // types can share this one list.
        _owned.push_back(owned);
        asset = owned.get();
    }
    registry.Add<T>(id, asset);
    return asset;
}

SaveWorld::SaveWorld(const std::filesystem::path& folder, FileOperations* files) : engine(folder) {
    assets.gold = Make<InventoryScriptableEntity>("item.gold");
    assets.gems = Make<InventoryScriptableEntity>("item.gems");
    // A card and the unit it brings into a party; the hero also works in the tavern.
    const auto card = [this](const std::string& name, bool worker) {
        UnitScriptableEntity* unit = Make<UnitScriptableEntity>("unit." + name);
        unit->HasWorker = worker;
        unit->HasHealth = true;
        unit->HealthMaxValue = 100.0f;
        InventoryScriptableEntity* item = Make<InventoryScriptableEntity>("item." + name);
        item->HasUnit = true;
        item->UnitAsset = unit;
        return std::pair<const InventoryScriptableEntity*, const UnitScriptableEntity*>(item, unit);
    };
    std::tie(assets.heroCard, assets.hero) = card("hero", true);
    std::tie(assets.knightCard, assets.knight) = card("knight", false);
    std::tie(assets.archerCard, assets.archer) = card("archer", false);
    assets.helmet = Make<InventoryScriptableEntity>("item.helmet");
    assets.bar = Make<PlacementScriptableEntity>("placement.bar");
    assets.kitchen = Make<PlacementScriptableEntity>("placement.kitchen");
    assets.barPoint = Make<PlacementPoint>("point.bar");
    assets.kitchenPoint = Make<PlacementPoint>("point.kitchen");
    // Loot itself is abstract; any kind stands for it, registered as loot.
    BundleLoot& chest = engine.assets().Create<BundleLoot>("loot.chest");
    // Make would register the asset as BundleLoot, so the two steps are written out here to
    // register it under LootItem.
    registry.Add<LootItem>("loot.chest", &chest);
    assets.chest = &chest;
    assets.group = Make<ObjectiveGroup>("group.daily");
    assets.quest = Make<ObjectiveScriptableEntity>("objective.serve");
    assets.headSlot = Make<EquipmentSlot>("slot.head");

    // player() dereferences localEntity() without a check, so this entity has to exist before a
    // test calls it.
    PlayerEntity* local = contexts.player().CreateEntity();
    local->isLocal(true);
    local->AddRank(1);
    // std::pair turns both literals into const char*, so the two elements have one type despite
    // their different lengths.
    for (const auto& [asset, id] : {std::pair{assets.barPoint, "point.bar"},
                                    std::pair{assets.kitchenPoint, "point.kitchen"}}) {
        GameEntity* site = contexts.game().CreateEntity();
        site->AddId(id);
        site->AddPlacementPoint(asset);
    }

    engine::Scene& scene = engine.CreateScene("Main");
    cameraRig = &scene.CreateGameObject("CameraRig");
    // The rig carries the saved position and the camera hangs below it at a fixed offset: an
    // unrotated rig at (12.5, 0, -3.25) puts the camera at (12.5, 10, -8.25).
    engine::GameObject& camera = scene.CreateGameObject("StrategyCamera", &cameraRig->transform());
    camera.transform().SetLocalPosition(glm::vec3(0, 10, -5));
    contexts.game().CreateEntity()->AddStrategyCamera(&camera.AddComponent<engine::Camera>());

    provider = std::make_unique<EntitySerializeConfigProvider>(contexts, registry);
    // The provider is created first because the service is given a reference to it. With files
    // null, the world's own _disk is used.
    service = std::make_unique<ContextsToSaveModelService>(contexts, registry, *provider, engine,
                                                           clock, files ? *files : _disk);
}

SaveWorld::~SaveWorld() = default;

// Points are matched by pointer, so the asset must come from this world's assets; one from another
// world with the same identifier ends in the exception.
GameEntity& SaveWorld::point(const PlacementPoint* asset) {
    for (GameEntity* entity : contexts.game().GetEntities()) {
        if (entity->hasPlacementPoint() && entity->placementPoint()->Value == asset) {
            return *entity;
        }
    }
    throw std::logic_error("no such point");
}

void SaveWorld::DestroyFlagged() {
    auto destroy = [](auto& context) {
        const auto entities = context.GetEntities();
        // Destroying an entity changes the context, so the loop runs over its own copy of the
        // pointers.
        for (auto* entity : std::vector(entities.begin(), entities.end())) {
            if (entity->isDestroyed()) {
                entity->Destroy();
            }
        }
    };
    // Units before their cards: a unit leaving its Destroyed flag behind re-enters the card
    // index for a moment and reads its card's owner.
    destroy(contexts.unit());
    destroy(contexts.inventory());
    destroy(contexts.placement());
    destroy(contexts.objective());
}

void SaveWorld::LoadAndRebuild() {
    if (!service->Load()) {
        throw std::logic_error("the save file did not load");
    }
    // Flagged entities must go before Cleanup builds the stored ones, or old and new would exist
    // side by side.
    DestroyFlagged();
    service->Cleanup();
}

std::string SaveWorld::Document() const {
    // Packs the present state in memory and writes no file, so a test can look at a document
    // without making a save.
    return SaveDocument::Write(service->Pack());
}

nlohmann::ordered_json Expand(const std::string& document) {
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(document);
    for (auto& [id, entry] : root["Contexts"].items()) {
        // Entries that exist only for cleanup hold null instead of a list and stay as they are.
        if (entry["Entities"].is_null()) {
            continue;
        }
        for (auto& record : entry["Entities"]) {
            if (record["SimpleModelJson"].is_string()) {
                record["SimpleModelJson"] =
                    nlohmann::ordered_json::parse(record["SimpleModelJson"].get<std::string>());
            }
            if (record["ComponentsJson"].is_object()) {
                for (auto& [name, text] : record["ComponentsJson"].items()) {
                    // Replaces the string by the value it spells: the text {"Value":1250.5}
                    // becomes an object whose Value is the number 1250.5. Text that is not valid
                    // JSON throws.
                    text = nlohmann::ordered_json::parse(text.get<std::string>());
                }
            }
        }
    }
    return root;
}

}  // namespace Storage::Testing
