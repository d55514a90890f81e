#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autoplayer.hpp"
#include "bench/frame_counting.hpp"
#include "bench/own_folder.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "run_command.hpp"
#include "run_session.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/placement/placement_on_point.hpp"

namespace {

namespace fs = std::filesystem;

// The shipped tavern in a fresh data folder, played with autoplay for `minutes` game minutes,
// through its screens as `tavern run --autoplay` plays it; with `dungeon`, the autoplay runs the
// dungeon's zones and fights their battles too.
class PlayedTavern {
public:
    PlayedTavern(const std::string& name, double minutes, bool dungeon = false)
        : host_(Settings(name)),
          session_(host_.contexts(), host_.startingCards()),
          autoplayer_(host_.contexts(),
                      dungeon ? &host_.container().Resolve<const ILevelsProvider>() : nullptr,
                      &host_.engine()) {
        const long frames = static_cast<long>(minutes * 60.0 / tavern::app::kFrameStep);
        for (long i = 0; i < frames; ++i) {
            Frame();
        }
    }

    void Frame() {
        host_.Frame(tavern::app::kFrameStep);
        // As the program does: the log keeps no history over a long run.
        host_.engine().log().Clear();
        session_.AfterFrame();
        if (session_.begun()) {
            autoplayer_.Step(host_.engine().time().time());
        }
    }

    tavern::app::GameHost& host() { return host_; }

private:
    static tavern::app::HostSettings Settings(const std::string& name) {
        const fs::path data = bench::OwnFolder("tavern_app_bench_" + name);
        return {TAVERN_DEFAULT_ASSETS_DIR, data, 1, "Main"};
    }

    tavern::app::GameHost host_;
    tavern::app::RunSession session_;
    tavern::app::Autoplayer autoplayer_;
};

// Game seconds simulated per wall second by the shipped tavern after 30 autoplayed game
// minutes, one game second per iteration; the autoplay runs the dungeon's zones and fights
// their battles as it does in the program. Counter "in_battle" is the share of the timed frames
// in which a battle was on.
void BM_DefaultTavernGameSecondsPerSecond(benchmark::State& state) {
    PlayedTavern tavern("speed", 30, true);
    const int framesPerSecond = static_cast<int>(1.0f / tavern::app::kFrameStep + 0.5f);
    std::int64_t frames = 0;
    std::int64_t inBattle = 0;
    for (auto _ : state) {
        TAVERN_TOGGLE_FRAME_COUNTING();
        for (int i = 0; i < framesPerSecond; ++i) {
            tavern.Frame();
            const GameEntity* game = tavern.host().contexts().game().localEntity();
            inBattle += game != nullptr && game->hasCombat() ? 1 : 0;
            ++frames;
        }
        TAVERN_TOGGLE_FRAME_COUNTING();
    }
    if (TAVERN_UNDER_VALGRIND()) {
        // A benchmark may run several times: the frames counted over all its runs.
        static std::int64_t counted = 0;
        counted += frames;
        std::fprintf(stderr, "frames counted: %lld\n", static_cast<long long>(counted));
    }
    state.counters["in_battle"] =
        frames > 0 ? static_cast<double>(inBattle) / static_cast<double>(frames) : 0.0;
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["units"] = static_cast<double>(tavern.host().contexts().unit().count());
    state.counters["placements"] =
        static_cast<double>(tavern.host().contexts().placement().count());
}
BENCHMARK(BM_DefaultTavernGameSecondsPerSecond)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The shipped game fighting battle after battle: a run is started again as soon as one ends,
// the party's moves on the map and its steps are played by the autoplayer and the computer side's
// by its own autoplay. One iteration is one battle, from the frame it is set up to the frame it
// ends. `frame_ratio` is the mean frame during a battle over the mean frame of the same tavern
// outside one; it must stay at 1.5 or below.
void BM_BattlesPerSecond(benchmark::State& state) {
    constexpr double kBattleWait = 3600.0;
    using Clock = std::chrono::steady_clock;
    PlayedTavern tavern("battles", 2, true);
    Contexts& contexts = tavern.host().contexts();
    std::vector<InventoryEntity*> party;
    for (InventoryEntity* item : contexts.inventory().GetEntities()) {
        if (item->hasUnit() && item->hasTargetUnit() && party.size() < 3) {
            party.push_back(item);
        }
    }
    Clock::duration inBattle{};
    Clock::duration outside{};
    std::int64_t battleFrames = 0;
    std::int64_t outsideFrames = 0;
    double gameSeconds = 0;
    auto fighting = [&] {
        const GameEntity* game = contexts.game().localEntity();
        return game != nullptr && game->hasCombat() && !game->isCombatEnd();
    };
    for (auto _ : state) {
        bool fought = false;
        const double begun = tavern.host().engine().time().time();
        while (!fought || fighting()) {
            if (tavern.host().engine().time().time() - begun > kBattleWait) {
                state.SkipWithError("no battle began or ended within an hour of game time");
                return;
            }
            PlayerEntity& player = *contexts.player().localEntity();
            if (!player.hasZonePoint() && !party.empty()) {
                CommandEntity& play = *contexts.command().CreateEntity();
                play.AddPlayer(&player);
                play.AddPlayZone(0, party);
            }
            const bool during = fighting();
            const Clock::time_point start = Clock::now();
            tavern.Frame();
            (during ? inBattle : outside) += Clock::now() - start;
            ++(during ? battleFrames : outsideFrames);
            fought = fought || fighting();
        }
        gameSeconds += tavern.host().engine().time().time() - begun;
    }
    const auto battles = static_cast<double>(state.iterations());
    state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
    state.counters["game_s_per_battle"] = gameSeconds / battles;
    if (battleFrames > 0 && outsideFrames > 0) {
        const double ratio = (std::chrono::duration<double>(inBattle).count() / battleFrames) /
                             (std::chrono::duration<double>(outside).count() / outsideFrames);
        state.counters["frame_ratio"] = ratio;
        if (ratio > 1.5) {
            state.SkipWithError("a frame in battle costs more than 1.5 times one outside");
        }
    }
}
BENCHMARK(BM_BattlesPerSecond)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The fastest of repeated runs: on a shared machine the slower ones carry other programs' load.
double Fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

// Guests made as the spawner makes them, until the Unit context holds `count` units. Returns
// how many were made.
std::int64_t TopUpGuests(tavern::app::GameHost& host, std::int64_t count) {
    Contexts& contexts = host.contexts();
    const auto* guest = host.engine().assets().Find<UnitScriptableEntity>("unit.guest.peasant");
    std::int64_t made = 0;
    for (; static_cast<std::int64_t>(contexts.unit().count()) < count; ++made) {
        UnitEntity& unit = *contexts.unit().CreateEntity();
        guest->Setup(unit);
        unit.AddAsset(guest);
    }
    return made;
}

// Times frames of `tavern` with its Unit context topped up to `units` before each: one sample
// is the mean over a game second of frames, so the waves of guests that come and go together
// are averaged out. The top-up itself is not timed (pausing the benchmark's own timer would
// cost more than a small frame). Returns the number of units a frame starts with.
//
// Counter "replaced" is the share of the units that left in a frame (and were made again before
// the next): making and tearing down a unit costs far more than a frame of one, so this share
// is part of what a frame costs per unit.
std::int64_t TimeFrames(benchmark::State& state, PlayedTavern& tavern, std::int64_t units) {
    static std::int64_t countedFrames = 0;
    static std::int64_t countedUnitFrames = 0;
    using Clock = std::chrono::steady_clock;
    const int framesPerSample = static_cast<int>(1.0f / tavern::app::kFrameStep + 0.5f);
    std::int64_t replaced = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        Clock::duration spent{};
        for (int i = 0; i < framesPerSample; ++i) {
            // The first top-up of a run fills the context after the warm-up frames.
            const std::int64_t made = TopUpGuests(tavern.host(), units);
            if (frames++ > 0) {
                replaced += made;
            }
            countedUnitFrames += static_cast<std::int64_t>(tavern.host().contexts().unit().count());
            ++countedFrames;
            const Clock::time_point start = Clock::now();
            TAVERN_TOGGLE_FRAME_COUNTING();
            tavern.Frame();
            TAVERN_TOGGLE_FRAME_COUNTING();
            spent += Clock::now() - start;
        }
        state.SetIterationTime(std::chrono::duration<double>(spent).count() / framesPerSample);
    }
    if (TAVERN_UNDER_VALGRIND()) {
        std::fprintf(stderr, "counted frames: %lld, unit-frames: %lld\n",
                     static_cast<long long>(countedFrames),
                     static_cast<long long>(countedUnitFrames));
    }
    Contexts& contexts = tavern.host().contexts();
    // Each frame starts topped up to `units`, or with more when the workers alone are more.
    const auto held = std::max(units, static_cast<std::int64_t>(contexts.unit().count()));
    state.counters["units"] = static_cast<double>(held);
    state.counters["placements"] = static_cast<double>(contexts.placement().count());
    if (frames > 1) {
        state.counters["replaced"] =
            static_cast<double>(replaced) / static_cast<double>((frames - 1) * held);
    }
    return held;
}

// One frame of the shipped tavern (two autoplayed minutes in) with the given number of units,
// most of them guests that walk in, look for a seat and walk out again; those that leave are
// replaced between frames, so the count holds.
void BM_FrameCostByUnits(benchmark::State& state) {
    PlayedTavern tavern("units", 2);
    TopUpGuests(tavern.host(), state.range(0));
    // Their scene objects, views and graphs are made in the next frames.
    for (int i = 0; i < 3; ++i) {
        tavern.Frame();
    }
    // The workers count too: at 10 guests they are most of the units.
    const std::int64_t units = TimeFrames(state, tavern, state.range(0));
    state.SetComplexityN(units);
    // A frame's time per unit: flat where the cost grows linearly.
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(units),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameCostByUnits)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->UseManualTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// One frame of the shipped tavern (two autoplayed minutes in) with `range(0)` more tables,
// each on a building site of its own, and the Unit context topped up to 100 units as above.
void BM_FrameCostByPlacements(benchmark::State& state) {
    PlayedTavern tavern("placements", 2);
    Contexts& contexts = tavern.host().contexts();
    engine::AssetDatabase& assets = tavern.host().engine().assets();
    const auto& table = *assets.Find<PlacementScriptableEntity>("placement.table");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        const auto& point = assets.Create<PlacementPoint>("point.bench_" + std::to_string(i));
        Core::Systems::Placement::PlacementOnPoint::Create(contexts.placement(), point, table,
                                                           true);
    }
    constexpr std::int64_t kUnits = 100;
    TopUpGuests(tavern.host(), kUnits);
    for (int i = 0; i < 3; ++i) {
        tavern.Frame();
    }
    TimeFrames(state, tavern, kUnits);
    state.SetComplexityN(static_cast<std::int64_t>(contexts.placement().count()));
}
BENCHMARK(BM_FrameCostByPlacements)
    ->Arg(0)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->UseManualTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
