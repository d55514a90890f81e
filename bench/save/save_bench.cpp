#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "rich_state.hpp"
#include "save_world.hpp"

namespace {

using Core::Types::CurrencyNumber;
using Storage::Testing::SaveWorld;
using Storage::Testing::TempFolder;

// The rich state of the save tests plus `pieces` helmets of the local player, each with its
// level, rank and price: the document grows with the pieces.
void Fill(SaveWorld& world, std::int64_t pieces) {
    Storage::Testing::BuildRichState(world);
    for (std::int64_t i = 0; i < pieces; ++i) {
        InventoryEntity* helmet = world.contexts.inventory().CreateEntity();
        helmet->AddAsset(world.assets.helmet);
        helmet->AddPlayer(&world.player());
        helmet->AddLevel(static_cast<std::int32_t>(1 + i % 20));
        helmet->AddRank(1);
        helmet->AddPrice(CurrencyNumber(100.0 + static_cast<double>(i)), world.assets.gems);
    }
}

// Packing the contexts into the save file's text and writing it.
void BM_Save(benchmark::State& state) {
    TempFolder folder;
    SaveWorld world(folder.path());
    Fill(world, state.range(0));
    for (auto _ : state) {
        world.service->Persist();
    }
    state.counters["document_bytes"] = static_cast<double>(world.Document().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Save)->RangeMultiplier(10)->Range(10, 10000)->Complexity()->Unit(
    benchmark::kMillisecond);

// Checking a save file's text, clearing the contexts and rebuilding the state from it.
void BM_Load(benchmark::State& state) {
    TempFolder folder;
    std::string document;
    {
        SaveWorld world(folder.path());
        Fill(world, state.range(0));
        document = world.Document();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<SaveWorld>(folder.path());
        state.ResumeTiming();
        world->service->LoadFromText(document);
        world->DestroyFlagged();
        world->service->Cleanup();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["document_bytes"] = static_cast<double>(document.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Load)->RangeMultiplier(10)->Range(10, 10000)->Complexity()->Unit(
    benchmark::kMillisecond);

}  // namespace
