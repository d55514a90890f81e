// The game saves whenever the application loses focus, at whatever moment of play: a save
// taken at an awkward moment of an autoplayed game loads into the same game. The original and
// the loaded game each play one more frame, untouched, and then hold the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/ads_autoplay.hpp"
#include "autoplayer.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "fresh_run.hpp"
#include "game_errors.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/engine/asset.hpp"
#include "progression/loot_item.hpp"
#include "run_options.hpp"
#include "run_session.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "start_report.hpp"
#include "tests/save/manual_clock.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// A game on a data folder as the program runs it, with the autoplay when asked.
class Game {
public:
    Game(const fs::path& data, Storage::ILocalClock& clock, bool autoplay)
        : host_(Settings(data, clock)),
          session_(host_.contexts(), host_.startingCards()),
          autoplayer_(host_.contexts(), &host_.container().Resolve<const ILevelsProvider>(),
                      &host_.engine()),
          ads_(host_.engine()),
          autoplay_(autoplay) {}

    void Frame() {
        host_.Frame(kFrameStep);
        errors_.Drain(host_.engine().log());
        if (!session_.begun()) {
            session_.AfterFrame();
        } else if (autoplay_) {
            autoplayer_.Step(host_.engine().time().time());
            ads_.Step(host_.engine().time().time());
        }
    }
    // Frames until the game has begun (the save loaded), at most `limit`.
    bool Begin(int limit) {
        for (int i = 0; i < limit && !session_.begun(); ++i) {
            Frame();
        }
        return session_.begun();
    }
    void Autoplay(bool on) { autoplay_ = on; }
    void Save() { host_.container().Resolve<Storage::ContextsToSaveModelService>().Persist(); }

    Contexts& contexts() { return host_.contexts(); }
    bool loaded() const { return session_.loaded(); }
    std::string errors() const { return errorText_.str(); }

private:
    static HostSettings Settings(const fs::path& data, Storage::ILocalClock& clock) {
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = data;
        settings.clock = &clock;
        return settings;
    }

    std::ostringstream errorText_;
    GameErrors errors_{errorText_};
    GameHost host_;
    RunSession session_;
    Autoplayer autoplayer_;
    AdsAutoplay ads_;
    bool autoplay_;
};

// The dungeon run as the player has it: the loot gathered so far and each party member's
// fitness and place in the battle order.
std::string RunState(Contexts& contexts) {
    std::ostringstream out;
    const PlayerEntity* player = contexts.player().localEntity();
    if (player == nullptr || !player->hasZonePoint()) {
        return "no run";
    }
    const auto& point = *player->zonePoint();
    out << "at " << point.LineIndex << "/" << point.LevelIndex
        << (point.IsCompleted ? " completed" : "") << "; loot";
    if (player->hasZoneRewards()) {
        for (const LootItem* loot : player->zoneRewards()->Items) {
            out << " " << (loot != nullptr ? loot->Id() : "?");
        }
    }
    out << "; party";
    if (player->hasCombatUnits() && player->combatUnits()->Units) {
        for (const UnitEntity* unit : *player->combatUnits()->Units) {
            // A unit made by the load gets its passive health bonus a frame after the run
            // set it up at full health, so only whether it can fight is compared.
            const bool fit = unit->hasHealth() && unit->health()->Value > 0 && !unit->isDied();
            out << " [" << unit->asset()->Value->id() << (fit ? " fit" : " unfit") << " index "
                << (unit->hasCombatIndex() ? unit->combatIndex()->Value : -1) << "]";
        }
    }
    return out.str();
}

// Whether a unit of the local party has an attack on its way.
bool PartyUnitAttacking(Contexts& contexts) {
    const PlayerEntity* player = contexts.player().localEntity();
    if (player == nullptr || !player->hasCombatUnits() || !player->combatUnits()->Units) {
        return false;
    }
    const auto& units = *player->combatUnits()->Units;
    return std::any_of(units.begin(), units.end(),
                       [](const UnitEntity* unit) { return unit->hasStepTarget(); });
}

class SaveAtAnyMomentTest : public ::testing::Test {
protected:
    SaveAtAnyMomentTest() : folder_(TestFolder("save_at_any_moment_")) {}
    ~SaveAtAnyMomentTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    Storage::Testing::ManualClock clock_{Storage::Testing::At()};
};

TEST_F(SaveAtAnyMomentTest, ASaveAtAnAwkwardMomentOfARunLoadsIntoTheSameRun) {
    struct Case {
        const char* name;
        // Whether the frame just played is the moment.
        std::function<bool(Contexts&)> moment;
    };
    // The first stop of a run is a loot stop, completed the moment the run begins, with the
    // party picked but not yet set up for the run. A battle is not kept in the save: one saved
    // while it is fought loads as its level not yet won, one saved once won as its level won,
    // with the party as it stood.
    const Case cases[] = {
        {"the run's first stop",
         [](Contexts& contexts) {
             const PlayerEntity* player = contexts.player().localEntity();
             return player != nullptr && player->hasZonePoint() &&
                    player->zonePoint()->IsCompleted && player->zonePoint()->LineIndex == 0;
         }},
        {"the party's step in a battle",
         [](Contexts& contexts) {
             const PlayerEntity* player = contexts.player().localEntity();
             return player != nullptr && player->isInCombat() && player->isCombatStep();
         }},
        {"a party unit's attack on its way",
         [](Contexts& contexts) { return PartyUnitAttacking(contexts); }},
        {"a battle won, its result shown",
         [](Contexts& contexts) {
             const GameEntity* game = contexts.game().localEntity();
             const PlayerEntity* player = contexts.player().localEntity();
             return game != nullptr && game->isCombatEnd() && player != nullptr &&
                    player->isWinner();
         }},
    };
    constexpr int kFrames = 20 * 60 * 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path original = folder_ / c.name / "original";
        const fs::path loaded = folder_ / c.name / "loaded";
        Game first(original, clock_, true);
        bool reached = false;
        for (int i = 0; i < kFrames && !reached; ++i) {
            first.Frame();
            reached = c.moment(first.contexts());
        }
        ASSERT_TRUE(reached) << "the autoplay never reached the moment";
        first.Save();
        fs::create_directories(loaded);
        fs::copy_file(original / kSaveFile, loaded / kSaveFile);
        first.Autoplay(false);
        first.Frame();

        Game second(loaded, clock_, false);
        ASSERT_TRUE(second.Begin(60));
        ASSERT_TRUE(second.loaded());
        second.Frame();
        EXPECT_EQ(RunState(second.contexts()), RunState(first.contexts()));
        // The loaded game plays on through its run.
        second.Autoplay(true);
        for (int i = 0; i < 3 * 60 * 30; ++i) {
            second.Frame();
        }
        EXPECT_EQ(first.errors(), "");
        EXPECT_EQ(second.errors(), "");
    }
}

}  // namespace
}  // namespace tavern::app
