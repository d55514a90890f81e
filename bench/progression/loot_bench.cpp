#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/own_folder.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/ui_types.hpp"
#include "progression/loot/items_provider_config.hpp"
#include "progression/loot_item.hpp"
#include "progression/meta_asset_types.hpp"
#include "tavern/seeded_random.hpp"
#include "tavern/systems/inventory/stack_currency_system.hpp"
#include "tavern/systems/inventory/stack_unit_card_system.hpp"
#include "tavern/tavern_asset_types.hpp"

namespace {

namespace fs = std::filesystem;

// A world for one benchmark: its own contexts, a headless engine over a folder of its own,
// the local player and Game entity, and the inventory's stacking of gains.
class LootWorld {
public:
    explicit LootWorld(const std::string& content)
        : folder_(bench::OwnFolder("tavern_loot_bench")),
          engine_((fs::create_directories(folder_), folder_)) {
        RegisterDefinitionAssets(engine_.assetTypes());
        Core::Scriptables::RegisterTavernAssetTypes(engine_.assetTypes());
        Meta::RegisterMetaAssetTypes(engine_.assetTypes());
        ui::RegisterUiTypes(engine_.assetTypes(), engine_.componentTypes());
        std::ofstream(folder_ / "content.json") << content;
        engine_.assets().LoadFile(folder_ / "content.json");
        GameEntity& game = *contexts_.game().CreateEntity();
        game.isLocal(true);
        game.AddItemsProvider(&engine_.assets().Get<ItemsProviderConfig>("provider.items"));
        player_ = contexts_.player().CreateEntity();
        player_->isLocal(true);
    }

    const LootItem& Loot(const std::string& id) { return engine_.assets().Get<LootItem>(id); }

    // One grant of `loot`, then the frame's stacking of what it gave.
    std::size_t Grant(const LootItem& loot, SeededRandom& random) {
        GameEventEntity& event = loot.TakeLoot(contexts_, *player_, random, nullptr);
        const std::size_t given = event.takeLootResult()->Items.size();
        cards_.Execute();
        currencies_.Execute();
        return given;
    }
    // Back to an empty inventory and no events, as before the first grant.
    void Clear() {
        const std::vector<InventoryEntity*> items = contexts_.inventory().GetEntities();
        for (InventoryEntity* item : items) {
            item->Destroy();
        }
        const std::vector<GameEventEntity*> events = contexts_.gameEvent().GetEntities();
        for (GameEventEntity* event : events) {
            event->Destroy();
        }
    }

private:
    fs::path folder_;
    Contexts contexts_;
    engine::Engine engine_;
    PlayerEntity* player_ = nullptr;
    Core::Systems::Inventory::StackUnitCardSystem cards_{contexts_};
    Core::Systems::Inventory::StackCurrencySystem currencies_{contexts_};
};

const char* kRarities = R"(
  {"type": "RarityType", "id": "rarity.s", "fields": {"_id": "s", "_basicRarityType": 0}},
  {"type": "RarityType", "id": "rarity.r", "fields": {"_id": "r", "_basicRarityType": 1}},
  {"type": "RarityType", "id": "rarity.e", "fields": {"_id": "e", "_basicRarityType": 2}},
  {"type": "UnitScriptableEntity", "id": "unit.worker", "fields": {"HasWorker": true}})";

std::string Card(std::int64_t index, const char* rarity) {
    const std::string id = "card." + std::to_string(index);
    return R"(,{"type": "InventoryScriptableEntity", "id": "item.)" + id +
           R"(", "fields": {"_id": ")" + id +
           R"(", "HasUnit": true, "UnitAsset": "unit.worker", "HasRarity": true, "RarityValue": ")" +
           rarity + "\"}}";
}

// A LootByNum of `opens` opens of a lootbox over a catalogue of thirty cards.
std::string LootboxContent(std::int64_t opens) {
    std::string json = std::string("[") + kRarities;
    std::string catalogue;
    const char* rarities[] = {"rarity.s", "rarity.r", "rarity.e"};
    for (std::int64_t i = 0; i < 30; ++i) {
        json += Card(i, rarities[i % 3]);
        catalogue += (i == 0 ? "\"item.card." : ",\"item.card.") + std::to_string(i) + "\"";
    }
    json +=
        R"(,{"type": "ItemsProviderConfig", "id": "provider.items", "fields": {"_allItems": [)" +
        catalogue + "]}}";
    json += R"(,{"type": "Lootbox", "id": "loot.box", "fields": {"_id": "box", "_lootType": 1,
      "_chances": [{"Rarity": 0, "Chance": 0.7}, {"Rarity": 1, "Chance": 0.25}, {"Rarity": 2, "Chance": 0.05}],
      "_assureItems": [{"Rarity": 2, "UsageCount": 9}]}})";
    json +=
        R"(,{"type": "LootByNum", "id": "loot.opens", "fields": {"_id": "opens", "_item": "loot.box", "_count": )" +
        std::to_string(opens) + "}}]";
    return json;
}

// A bundle of one LootInventoryItem per card of a catalogue of `cards` cards.
std::string BundleContent(std::int64_t cards) {
    std::string json = std::string("[") + kRarities;
    std::string catalogue;
    std::string loots;
    for (std::int64_t i = 0; i < cards; ++i) {
        json += Card(i, "rarity.s");
        const std::string n = std::to_string(i);
        json += R"(,{"type": "LootInventoryItem", "id": "loot.card.)" + n +
                R"(", "fields": {"_id": "card.)" + n + R"(", "_item": "item.card.)" + n + "\"}}";
        catalogue += (i == 0 ? "\"item.card." : ",\"item.card.") + n + "\"";
        loots += (i == 0 ? "\"loot.card." : ",\"loot.card.") + n + "\"";
    }
    json +=
        R"(,{"type": "ItemsProviderConfig", "id": "provider.items", "fields": {"_allItems": [)" +
        catalogue + "]}}";
    json +=
        R"(,{"type": "BundleLoot", "id": "loot.every_card", "fields": {"_id": "every_card", "_items": [)" +
        loots + "]}}]";
    return json;
}

void Run(benchmark::State& state, LootWorld& world, const LootItem& loot) {
    SeededRandom random = SeededRandom::FromIndex(12345);
    std::size_t given = 0;
    for (auto _ : state) {
        given = world.Grant(loot, random);
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    if (given != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the grant gave a different number of items");
    }
    // Time per item granted: flat when a grant grows linearly.
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

// Opening a lootbox `n` times in one grant (counters, pity, the draw and the give), and the
// frame's stacking of the cards it gave.
void BM_LootboxOpens(benchmark::State& state) {
    LootWorld world(LootboxContent(state.range(0)));
    Run(state, world, world.Loot("loot.opens"));
}
BENCHMARK(BM_LootboxOpens)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// A bundle of every card of an `n`-card catalogue, and the frame's stacking of the new cards.
void BM_BundleOfEveryCard(benchmark::State& state) {
    LootWorld world(BundleContent(state.range(0)));
    Run(state, world, world.Loot("loot.every_card"));
}
BENCHMARK(BM_BundleOfEveryCard)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
