/*
 * Measures how long one step of a running battle takes as the number of units grows. BattleWorld
 * assembles a headless game: an engine over its own folder, two linked containers holding the
 * bindings, and contexts filled with two sides of units. Its constructor leaves the battle already
 * under way, so Step() only has to run frames until another unit's turn comes. The benchmark keeps
 * one world for a whole run and hands each Step() result to the library as manual time, so set-up
 * stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/own_folder.hpp"
#include "combat/abilities/core_abilities_feature.hpp"
#include "combat/abilities/toggle_unit_defence_system.hpp"
#include "combat/combat_asset_types.hpp"
#include "combat/core_combat_feature.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "combat/levels/loot_level.hpp"
#include "frame/container_helper.hpp"
#include "frame/frame_types.hpp"
#include "frame/game_controller.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/tween/tween_manager.hpp"
#include "run_options.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A battle of `units` against `units` with nothing but the combat and ability features in the
// loop: both sides on autoplay, every unit poisoned for the whole battle, nobody dying.
class BattleWorld {
public:
    explicit BattleWorld(std::int64_t units)
        : data_(bench::OwnFolder("tavern_battle_bench")),
          engine_(std::make_unique<engine::Engine>(data_)),
          tweens_(std::make_unique<tween::TweenManager>(*engine_)) {
        // The shared pointer is process-wide and the destructor clears it, so only one BattleWorld
        // may live at a time.
        Contexts::sharedInstance(&contexts_);
        CoreCombat::RegisterCombatAssetTypes(engine_->assetTypes());
        engine::AssetDatabase& assets = engine_->assets();
        const auto& levels = assets.Create<LevelsProviderConfig>("levels.bench");
        const auto& level = assets.Create<LootLevel>("level.bench");
        const std::vector<const Core::ScriptableSystem*> hosted = {
            &assets.Create<CoreAbilities::Systems::ToggleUnitDefenceSystem>("system.defence")};

        project_.Bind<engine::Engine>().FromInstance(*engine_);
        project_.Bind<tween::TweenManager>().FromInstance(*tweens_);
        container_.Bind<Contexts>().FromInstance(contexts_);
        container_.Bind<ILevelsProvider>().FromInstance(levels);
        for (const Core::SystemClass* system : Core::SystemRegistry::Game().PlainSystems()) {
            system->bindSingle(container_);
        }
        Core::Installers::ContainerHelper::BindScriptableSystems(container_, hosted);
        container_.Bind<Core::BaseFeature>().To<CoreCombat::CoreCombatFeature>().NonLazy();
        container_.Bind<Core::BaseFeature>().To<CoreAbilities::CoreAbilitiesFeature>().NonLazy();
        container_.Start();
        auto& controller = engine_->CreateScene("Main")
                               .CreateGameObject("GameController")
                               .AddComponent<Core::GameController>(false);
        // The engine creates the controller, not the container, so its dependencies are handed
        // over separately, once the bindings exist.
        container_.Inject(controller);

        // Setting the flag on the context is what provides the localEntity() dereferenced below.
        contexts_.player().isLocal(true);
        contexts_.game().isLocal(true);
        PlayerEntity& party = *contexts_.player().localEntity();
        PlayerEntity& opponent = *contexts_.player().CreateEntity();
        opponent.isCombatAI(true);
        party.ReplaceCombatUnits(std::nullopt, Side(units, false));
        opponent.ReplaceCombatUnits(std::nullopt, Side(units, true));
        GameEntity& game = *contexts_.game().localEntity();
        game.AddCombat(&party, &opponent);
        game.AddLevel(&level);
        Frame();
        // The party plays by autoplay and the opponent by its combat AI flag. One frame runs
        // before the switch and one after it, both outside the timed steps.
        party.isAutoplay(true);
        Frame();
    }

    ~BattleWorld() {
        // The tween manager was built on the engine, so it goes first. Resetting both here, rather
        // than leaving them to member destruction, tears them down while the shared contexts are
        // still set.
        tweens_.reset();
        engine_.reset();
        Contexts::sharedInstance(nullptr);
    }

    void Frame() {
        engine_->Frame(tavern::app::kFrameStep);
        // Emptied every frame so messages don't pile up over a long run; the cost counts towards
        // the step's time.
        engine_->log().Clear();
    }

    // Plays frames until the step moves to another unit; returns the wall time they took.
    double Step() {
        const GameEntity& game = *contexts_.game().localEntity();
        const PlayerEntity* side = game.step()->Player;
        // Indices start at 0 on both sides, so the loop compares the player as well: unit 0 of one
        // side followed by unit 0 of the other is still a new step.
        const std::int32_t unit = side->stepUnit()->Index;
        const Clock::time_point start = Clock::now();
        do {
            Frame();
        } while (game.step()->Player == side && side->stepUnit()->Index == unit);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    std::vector<UnitEntity*> Side(std::int64_t count, bool enemy) {
        std::vector<UnitEntity*> units;
        for (std::int64_t i = 0; i < count; ++i) {
            UnitEntity& unit = *contexts_.unit().CreateEntity();
            // Floats near 1e12 are 65536 apart, so subtracting a damage of 1 in float arithmetic
            // rounds back to the same health.
            unit.AddHealth(1e12F, 1e12F);
            unit.AddDamage(1);
            unit.AddCombatIndex(static_cast<std::int32_t>(i));
            unit.isEnemy(enemy);
            UnitEffectEntity& poison = *contexts_.unitEffect().CreateEntity();
            poison.AddCauser(&unit);
            poison.AddTarget(&unit);
            poison.isPoison(true);
            // 1 << 30 is 1,073,741,824 steps, far beyond what a run plays, so the poison outlasts
            // it.
            poison.AddStepCooldown(1 << 30);
            poison.AddTakeDamage(1);
            units.push_back(&unit);
        }
        return units;
    }

    // Declaration order matters: the engine is built from data_, the tween manager from the
    // engine, and container_ takes project_ as its parent.
    fs::path data_;
    Contexts contexts_;
    di::Container project_;
    di::Container container_{&project_};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<tween::TweenManager> tweens_;
};

// One step of a battle (an attack and the step's end, where every poison strikes) with
// `range(0)` units on each side.
void BM_BattleStepByUnits(benchmark::State& state) {
    BattleWorld world(state.range(0));
    for (auto _ : state) {
        state.SetIterationTime(world.Step());
    }
    const auto units = 2 * state.range(0);
    state.SetComplexityN(units);
    // Inverting the rate gives time divided by units: a 4 ms step with 200 units a side (400 in
    // all) reads as 10 microseconds.
    state.counters["per_unit"] = benchmark::Counter(
        static_cast<double>(units),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleStepByUnits)
    ->Arg(2)
    ->Arg(20)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
