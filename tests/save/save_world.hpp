#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "manual_clock.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "progression/loot_item.hpp"
#include "progression/objective_group.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "save/entity_serialize_config_provider.hpp"
#include "save/file_operations.hpp"
#include "save/json_settings.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/placement_point.hpp"

namespace Storage::Testing {

// A temporary data folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // The names of the files in it, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path _path;
};

// The configuration assets of the game under test, made afresh for each world under the
// same identifiers, as a restarted game loads them again. The hero card stamps its character
// (Unit), whose definition stamps Worker and Health.
struct Assets {
    const InventoryScriptableEntity* gold;
    const InventoryScriptableEntity* gems;
    const InventoryScriptableEntity* heroCard;
    const InventoryScriptableEntity* helmet;
    const UnitScriptableEntity* hero;
    // Two more cards whose units are no workers, for parties of different members.
    const InventoryScriptableEntity* knightCard;
    const UnitScriptableEntity* knight;
    const InventoryScriptableEntity* archerCard;
    const UnitScriptableEntity* archer;
    const PlacementScriptableEntity* bar;
    const PlacementScriptableEntity* kitchen;
    const PlacementPoint* barPoint;
    const PlacementPoint* kitchenPoint;
    const LootItem* chest;
    const ObjectiveGroup* group;
    const ObjectiveScriptableEntity* quest;
    const EquipmentSlot* headSlot;
};

// One run of the game: an engine with its data folder, the contexts with the local player,
// two placement points and the strategy camera, the asset registry and the save service.
class SaveWorld {
public:
    explicit SaveWorld(const std::filesystem::path& folder, FileOperations* files = nullptr);
    ~SaveWorld();

    engine::Engine engine;
    ManualClock clock{At(), std::chrono::minutes(60)};
    StoreScriptableDataManager registry;
    Assets assets{};
    Contexts contexts;
    std::unique_ptr<EntitySerializeConfigProvider> provider;
    std::unique_ptr<ContextsToSaveModelService> service;
    engine::GameObject* cameraRig = nullptr;

    PlayerEntity& player() { return *contexts.player().localEntity(); }
    GameEntity& point(const PlacementPoint* asset);
    JsonSettings settings() { return JsonSettings{registry, clock}; }

    // What the tavern's and the objectives' destroy systems do before the rebuild: destroys
    // the entities flagged Destroyed.
    void DestroyFlagged();
    // Load(), the destroy systems, then the Late cleanup step that rebuilds.
    void LoadAndRebuild();
    // The current state as the save file's text (LastLeave as it is).
    std::string Document() const;

private:
    template <class T>
    T* Make(const std::string& id);

    FileOperations _disk;
    std::vector<std::shared_ptr<void>> _owned;
};

// Parses a document and its nested texts into one JSON value, for comparing documents.
nlohmann::ordered_json Expand(const std::string& document);

}  // namespace Storage::Testing
