#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/base_feature.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/contexts_extensions.hpp"
#include "tests/support/headless_fixture.hpp"

namespace tavern::testing {

// The systems a test runs, in its order.
class ListedFeature : public Core::BaseFeature {
public:
    ListedFeature() : BaseFeature("Listed") {}
    std::vector<Core::SystemType> SupportedSystems() const override { return types; }

    std::vector<Core::SystemType> types;
};

// Runs a test's check inside a frame, in the layer of the class: what a later system of the
// layer or the end of the frame would no longer show.
template <Core::OrderingLayerType TLayer>
class Probe : public ecs::IExecuteSystem {
public:
    static constexpr Core::OrderingLayerType Layer = TLayer;
    void Execute() override {
        if (action) {
            action();
        }
    }

    std::function<void()> action;
};

using BasicProbe = Probe<Core::OrderingLayerType::Basic>;
using LateProbe = Probe<Core::OrderingLayerType::Late>;

// The tavern's systems loop over the test's world: every registered system class bound as a
// single instance, the test's asset-hosted systems, and one feature listing what the test
// runs. Asset entries are loaded from JSON text, as the shipped data is.
class TavernFrameFixture : public HeadlessFixture {
protected:
    TavernFrameFixture() {
        BindContexts();
        RegisterDefinitionAssets(engine->assetTypes());
        for (const Core::SystemClass* system : Core::SystemRegistry::Game().PlainSystems()) {
            system->bindSingle(container);
        }
        container.Bind<BasicProbe>().FromInstance(basicProbe).ViewableAs<ecs::ISystem>();
        container.Bind<LateProbe>().FromInstance(lateProbe).ViewableAs<ecs::ISystem>();
    }

    // Registers an asset class under `name` unless the name is taken.
    template <class T>
    void RegisterAssetType(const std::string& name) {
        if (!engine->assetTypes().Contains(name)) {
            engine->assetTypes().Register<T>(name);
        }
    }

    // Loads a JSON array of asset entries.
    void LoadAssets(const std::string& json) {
        const std::filesystem::path file =
            dataPath / ("assets_" + std::to_string(++assetFiles_) + ".json");
        std::filesystem::create_directories(dataPath);
        std::ofstream(file) << json;
        engine->assets().LoadFile(file);
    }

    template <class T>
    T& Asset(std::string_view id) {
        return engine->assets().Get<T>(id);
    }

    // Builds the loop over `systems` (in this order); it initialises in the first frame.
    void StartLoop(std::vector<Core::SystemType> systems) {
        feature.types = std::move(systems);
        container.Bind<Core::BaseFeature>().FromInstance(feature);
        container.Start();
        AddGameController();
    }

    // A gain as every giver makes it: a new item of the template for the owner, with its
    // amount or count, flagged Give.
    InventoryEntity& GiveAmount(PlayerEntity& owner, const InventoryScriptableEntity& asset,
                                double amount) {
        InventoryEntity& gain = NewItem(owner, asset);
        gain.ReplaceCurrency(Core::Types::CurrencyNumber(amount));
        gain.isGive(true);
        return gain;
    }
    InventoryEntity& GiveCount(PlayerEntity& owner, const InventoryScriptableEntity& asset,
                               int count) {
        InventoryEntity& gain = NewItem(owner, asset);
        if (gain.hasCount()) {
            gain.ReplaceCount(count);
        }
        gain.isGive(true);
        return gain;
    }
    InventoryEntity& NewItem(PlayerEntity& owner, const InventoryScriptableEntity& asset) {
        return *Core::Components::ContextsExtensions::CreateEntity(contexts.inventory(), owner,
                                                                   asset);
    }

    // The owner's live items of the template.
    std::vector<InventoryEntity*> ItemsOf(const PlayerEntity& owner,
                                          const InventoryScriptableEntity& asset) {
        std::vector<InventoryEntity*> items;
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            if (item->hasPlayer() && item->player()->Entity == &owner && item->hasAsset() &&
                item->asset()->Value == &asset) {
                items.push_back(item);
            }
        }
        return items;
    }

    ListedFeature feature;
    BasicProbe basicProbe;
    LateProbe lateProbe;

private:
    int assetFiles_ = 0;
};

}  // namespace tavern::testing
