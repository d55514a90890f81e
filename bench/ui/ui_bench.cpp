#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplayer.hpp"
#include "bench/frame_counting.hpp"
#include "bench/own_folder.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/ui.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "run_command.hpp"
#include "run_session.hpp"
#include "ui/elements/ui_element_mono_system.hpp"
#include "ui/systems/lifespan_systems.hpp"

namespace {

namespace fs = std::filesystem;

// The shipped assets, or a copy without the interface: no UIInstaller and no canvas.
fs::path Assets(bool withInterface) {
    if (withInterface) {
        return TAVERN_DEFAULT_ASSETS_DIR;
    }
    const fs::path copy = bench::OwnFolder("tavern_ui_bench_assets");
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, copy, fs::copy_options::recursive);
    const auto edit = [](const fs::path& file, auto&& change) {
        nlohmann::json json;
        std::ifstream(file) >> json;
        change(json);
        std::ofstream(file, std::ios::trunc) << json.dump();
    };
    edit(copy / "content" / "installers" / "installers.json", [](nlohmann::json& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [](const nlohmann::json& e) { return e["type"] == "UIInstaller"; }),
            list.end());
    });
    edit(copy / "content" / "scenes" / "main.json", [](nlohmann::json& scene) {
        nlohmann::json& objects = scene["objects"];
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [](const nlohmann::json& o) {
                                         return o["name"] == "Canvas" || o["name"] == "EventSystem";
                                     }),
                      objects.end());
    });
    return copy;
}

// The save of the shipped tavern after ten autoplayed game minutes. The autoplay acts through
// the screens (the tutorial's included, whose dialogs hold the game's time until tapped), so it
// plays with the interface once; both arms then load this one save and measure the same tavern.
// The dungeon is left alone, so the save is of the tavern with its main screen. Empty when the
// ten minutes did not pass in the game.
const fs::path& TenMinuteSave() {
    static const fs::path data = []() -> fs::path {
        constexpr double kMinutes = 10;
        const fs::path folder = bench::OwnFolder("tavern_ui_bench_save");
        tavern::app::GameHost host({Assets(true), folder, 1, "Main"});
        tavern::app::RunSession session(host.contexts(), host.startingCards());
        tavern::app::Autoplayer autoplayer(host.contexts(), nullptr, &host.engine());
        for (int i = 0; i < static_cast<int>(kMinutes * 60 / tavern::app::kFrameStep); ++i) {
            host.Frame(tavern::app::kFrameStep);
            host.engine().log().Clear();
            session.AfterFrame();
            if (session.begun()) {
                autoplayer.Step(host.engine().time().time());
            }
        }
        const bool played = host.engine().time().time() > kMinutes * 60 - 1;
        host.Quit();
        return played ? folder : fs::path();
    }();
    return data;
}

// One frame of the tavern loaded from that save, its main screen shown (or, without the
// interface, the same tavern with neither installer nor canvas). Nothing plays it: the frame
// is the game's own simulation with or without its interface.
void BM_TavernFrame(benchmark::State& state) {
    const bool withInterface = state.range(0) != 0;
    if (TenMinuteSave().empty()) {
        state.SkipWithError("the autoplay stood still: no ten-minute save");
        return;
    }
    const fs::path data = bench::OwnFolder("tavern_ui_bench_data");
    fs::copy(TenMinuteSave(), data, fs::copy_options::recursive);
    tavern::app::GameHost host({Assets(withInterface), data, 1, "Main"});
    tavern::app::RunSession session(host.contexts(), host.startingCards());
    const auto frame = [&] {
        host.Frame(tavern::app::kFrameStep);
        host.engine().log().Clear();
        session.AfterFrame();
    };
    // The load, then a few seconds for the screens' opening clips to end.
    while (!session.begun()) {
        frame();
    }
    if (!session.loaded()) {
        state.SkipWithError("the ten-minute save did not load");
        return;
    }
    const double settling = host.engine().time().time();
    for (int i = 0; i < static_cast<int>(5 / tavern::app::kFrameStep); ++i) {
        frame();
    }
    // A frame of a game whose time is held (a dialog waiting for a tap) simulates nothing.
    if (host.engine().time().time() - settling < 4) {
        state.SkipWithError("the loaded game's time stands still");
        return;
    }
    TAVERN_TOGGLE_FRAME_COUNTING();
    for (auto _ : state) {
        frame();
    }
    TAVERN_TOGGLE_FRAME_COUNTING();
    if (TAVERN_UNDER_VALGRIND()) {
        // A benchmark may run several times: the frames counted so far, for instructions per frame.
        static std::int64_t counted = 0;
        counted += static_cast<std::int64_t>(state.iterations());
        std::fprintf(stderr, "frames counted: %lld\n", static_cast<long long>(counted));
    }
    state.SetLabel(withInterface ? "with the interface" : "without UIInstaller and canvas");
}
// Under valgrind both arms count the same frames: a frame's cost grows as the loaded game plays
// on, and a timed run's count of frames follows the machine, so counts over spans of their own
// would compare neither the arms nor two machines.
constexpr int kCountedFrames = 3000;
BENCHMARK(BM_TavernFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Apply([](benchmark::internal::Benchmark* b) {
        if (TAVERN_UNDER_VALGRIND()) {
            b->Iterations(kCountedFrames);
        }
    });

// Inventory entities with a Count, one element each.
class CountList : public UI::UIElementMonoSystem<InventoryEntity> {
public:
    ecs::Group<InventoryEntity>& Group() override {
        return contexts().inventory().GetGroup(InventoryMatcher::Count());
    }
};

// An element list on a canvas, run by hand: its Execute, then the UI cleanup and the end of
// the frame that deletes removed elements.
class ListWorld {
public:
    ListWorld()
        : engine_(bench::OwnFolder("tavern_ui_bench_list")),
          scene_(engine_.CreateScene("Bench")),
          destroy_(contexts_) {
        container_.Bind<Contexts>().FromInstance(contexts_);
        engine::GameObject& element = templates_.CreateGameObject("Element");
        element.AddComponent<ui::RectTransform>();
        element.AddComponent<UI::UIEntityLinkedElement<InventoryEntity>>();
        engine::GameObject& canvas = scene_.CreateGameObject("Canvas");
        canvas.AddComponent<ui::RectTransform>();
        canvas.AddComponent<ui::Canvas>();
        list_ = &canvas.AddComponent<CountList>();
        list_->_template = &element;
        container_.Inject(*list_);
        list_->Initialize();
    }

    void Enter(int count) {
        for (int i = 0; i < count; ++i) {
            contexts_.inventory().CreateEntity()->AddCount(i);
        }
    }
    void Execute() { list_->Execute(); }
    void UpdateElements() { list_->UpdateElements(); }
    void Clear() {
        for (InventoryEntity* entity :
             contexts_.inventory().GetGroup(InventoryMatcher::Count()).GetEntities()) {
            entity->Destroy();
        }
        destroy_.Cleanup();
        engine_.Frame(0);
    }

private:
    Contexts contexts_;
    di::Container container_;
    engine::Engine engine_;
    engine::Scene& scene_;
    engine::Scene templates_{"Templates"};
    UI::Systems::DestroyUIEntitySystem destroy_;
    CountList* list_ = nullptr;
};

// The frame in which `n` entities enter a list: one element made for each.
void BM_ListEnter(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ListWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Enter(n);
        state.ResumeTiming();
        world.Execute();
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    state.counters["per_element"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListEnter)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// UpdateElements over a list of `n` elements that all stay.
void BM_UpdateElements(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ListWorld world;
    world.Enter(n);
    world.Execute();
    for (auto _ : state) {
        world.UpdateElements();
    }
    state.counters["per_element"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateElements)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
