#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "heap_meter.hpp"
#include "rich_state.hpp"
#include "save/file_operations.hpp"
#include "save/save_document.hpp"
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

// A document just below the largest a save file may be: the rich state with its last
// inventory record repeated, as a tavern of a few hundred thousand items would write it.
std::string DocumentAtTheLimit(SaveWorld& world) {
    Fill(world, 1);
    const std::string document = world.Document();
    const Storage::Json root = Storage::Json::parse(document);
    const std::string helmet = root["Contexts"]["Inventory"]["Entities"].back().dump();
    const std::size_t at = document.find(helmet);
    const std::size_t room = Storage::SaveDocument::MaxFileBytes - document.size();
    std::string repeated;
    repeated.reserve(room);
    while (repeated.size() + helmet.size() + 1 < room) {
        repeated += ',';
        repeated += helmet;
    }
    return document.substr(0, at + helmet.size()) + repeated + document.substr(at + helmet.size());
}

// Reading a save file of the largest size the limit allows, as a run does before it clears
// anything: the text read from disk and the whole document parsed and checked into memory.
// heap_per_file_byte is the peak of the heap it takes over the file's size; the loader keeps
// it at most 8.
void BM_LoadAtTheLimit(benchmark::State& state) {
    TempFolder folder;
    SaveWorld world(folder.path());
    const std::filesystem::path file = folder.path() / "SavedData.dat";
    {
        Storage::FileOperations files;
        files.WriteDurably(file, DocumentAtTheLimit(world));
    }
    const double bytes = static_cast<double>(std::filesystem::file_size(file));
    double peak = 0;
    for (auto _ : state) {
        const std::size_t before = heap_meter::InUse();
        heap_meter::ResetPeak();
        {
            Storage::FileOperations files;
            const std::string text = files.ReadAll(file);
            benchmark::DoNotOptimize(world.service->Loads(text));
        }
        peak = std::max(peak, static_cast<double>(heap_meter::Peak() - before));
    }
    state.counters["file_bytes"] = bytes;
    state.counters["heap_per_file_byte"] = peak / bytes;
    if (peak > 8 * bytes) {
        const std::string error = "loading takes " + std::to_string(peak / bytes) +
                                  " times the file's size in heap, more than 8";
        state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_LoadAtTheLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
