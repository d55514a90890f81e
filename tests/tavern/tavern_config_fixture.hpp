/*
 * Gives tests a way to turn JSON text into loaded assets and to build entities on top of them.
 * Load writes the text to disk and has the engine read it, Get looks an asset up by its id, and
 * the entity helpers attach the components that level and rank rules need. The asset types are
 * registered on construction, before a test can load anything.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gen/assets/definition_asset_types.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/ui/sprite.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tests/support/test_folder.hpp"

namespace tavern::testing {

using Core::Types::CurrencyNumber;

// Fresh contexts and a fresh headless engine for every test, its asset types registered
// (tavern configuration, entity definitions, sprites, graphs); asset files are written to a
// folder of the test's own.
class TavernConfigTest : public ::testing::Test {
protected:
    // The folder is declared before the engine and so is ready when the engine's data path is
    // built from it.
    TavernConfigTest() : folder_(Folder()), engine_(folder_ / "data") {
        Core::Scriptables::RegisterTavernAssetTypes(engine_.assetTypes());
        RegisterDefinitionAssets(engine_.assetTypes());
        engine_.assetTypes().Register<ui::Sprite>("Sprite");
        graph::RegisterGraphTypes(engine_.assetTypes(), engine_.componentTypes());
    }
    ~TavernConfigTest() override { std::filesystem::remove_all(folder_); }

    // Writes the entries (one JSON object or an array) to a file and loads it.
    std::filesystem::path Load(const std::string& json, const std::string& file = "assets.json") {
        const auto path = folder_ / "assets" / file;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the engine reads it. A second call with the same file name overwrites the
        // first.
        std::ofstream(path) << json;
        engine_.assets().LoadFile(path);
        return path;
    }

    template <class T>
    const T& Get(std::string_view id) const {
        return assets_.Get<T>(id);
    }

    engine::AssetDatabase& assets() { return engine_.assets(); }
    engine::Engine& engine() { return engine_; }
    Contexts& contexts() { return contexts_; }

    // The entity is given the address of the data, which must therefore outlive it.
    PlacementEntity& NewPlacement(const PlacementScriptableEntity& data, std::int32_t level,
                                  std::int32_t rank) {
        PlacementEntity* placement = contexts_.placement().CreateEntity();
        placement->AddAsset(&data);
        placement->AddLevel(level);
        placement->AddRank(rank);
        return *placement;
    }

    UnitEntity& NewUnit(std::int32_t level = 1, std::int32_t rank = 1) {
        UnitEntity* unit = contexts_.unit().CreateEntity();
        unit->AddLevel(level);
        unit->AddRank(rank);
        return *unit;
    }

private:
    // Clears anything an earlier run left under the same name. The folder itself is first made by
    // Load.
    static std::filesystem::path Folder() {
        auto folder = std::filesystem::temp_directory_path() / testing::TestFolderName("tavern_");
        std::filesystem::remove_all(folder);
        return folder;
    }

    std::filesystem::path folder_;
    engine::Engine engine_;
    const engine::AssetDatabase& assets_ = engine_.assets();
    // Declared last and so destroyed first, while the assets its entities point to still exist.
    Contexts contexts_;
};

}  // namespace tavern::testing
