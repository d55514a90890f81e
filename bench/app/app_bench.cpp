#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game_host.hpp"
#include "gen/unit.hpp"
#include "run_command.hpp"

namespace {

namespace fs = std::filesystem;

tavern::app::HostSettings Settings(const std::string& name) {
    const fs::path data = fs::temp_directory_path() / ("tavern_app_bench_" + name);
    fs::remove_all(data);
    return {TAVERN_DEFAULT_ASSETS_DIR, data, 1, "Main"};
}

// Game seconds simulated per wall second by the shipped tavern, one game second per iteration.
void BM_DefaultTavernGameSecondsPerSecond(benchmark::State& state) {
    tavern::app::GameHost host(Settings("speed"));
    const int framesPerSecond = static_cast<int>(1.0f / tavern::app::kFrameStep + 0.5f);
    for (auto _ : state) {
        for (int i = 0; i < framesPerSecond; ++i) {
            host.Frame(tavern::app::kFrameStep);
        }
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DefaultTavernGameSecondsPerSecond)->Unit(benchmark::kMillisecond);

// One frame of the shipped tavern with the given number of guest units in the Unit context.
void BM_FrameCostByUnits(benchmark::State& state) {
    tavern::app::GameHost host(Settings("units"));
    host.Frame(tavern::app::kFrameStep);
    for (int i = 0; i < state.range(0); ++i) {
        UnitEntity& unit = *host.contexts().unit().CreateEntity();
        unit.isGuest(true);
    }
    for (auto _ : state) {
        host.Frame(tavern::app::kFrameStep);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameCostByUnits)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
