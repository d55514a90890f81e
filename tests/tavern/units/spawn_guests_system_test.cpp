/*
 * Drives SpawnGuestsSystem with a stepped clock and scripted random draws, and checks when it
 * tries to spawn, which guest it creates and how it sets its next interval. The timing and
 * spawning tests copy one of the loaded spawners with System(), add placements where they need
 * them and call RunAt(), which advances the time and then executes the system once. Scripted draws
 * are fractions of a range and are used in order, the interval first and the variant second, so
 * they have to be scripted before RunAt(). The last test only loads assets and expects bad
 * settings to be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/asset_error.hpp"
#include "tavern/units/spawn_guests_system.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace {

using Core::Systems::Unit::SpawnGuestsSystem;

// Two placements, a bar and a kitchen; a guest that only visits the bar and one that only
// visits the kitchen; the spawner draws its interval from [0, 16] and divides it by 2^rank.
constexpr const char* kAssets = R"([
  {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar"}},
  {"type": "PlacementScriptableEntity", "id": "placement.kitchen", "fields": {"_id": "kitchen"}},
  {"type": "UnitScriptableEntity", "id": "unit.drinker",
   "fields": {"IsGuest": true, "MovementSpeedValue": 2, "_preferences": ["placement.bar"]}},
  {"type": "UnitScriptableEntity", "id": "unit.eater",
   "fields": {"IsGuest": true, "MovementSpeedValue": 2, "_preferences": ["placement.kitchen"]}},
  {"type": "SpawnGuestsSystem", "id": "system.spawn.drinkers",
   "fields": {"_startTimer": 1.0, "_rankTimeExpBase": 2.0, "_defaultTimerMin": 0.0,
              "_defaultTimerMax": 16.0, "_variants": ["unit.drinker"]}},
  {"type": "SpawnGuestsSystem", "id": "system.spawn.both",
   "fields": {"_startTimer": 1.0, "_rankTimeExpBase": 2.0, "_defaultTimerMin": 0.0,
              "_defaultTimerMax": 16.0, "_variants": ["unit.eater", "unit.drinker"]}},
  {"type": "SpawnGuestsSystem", "id": "system.spawn.nobody",
   "fields": {"_startTimer": 1.0, "_rankTimeExpBase": 2.0, "_defaultTimerMin": 0.0,
              "_defaultTimerMax": 16.0}}
])";

class SpawnGuestsSystemTest : public tavern::testing::UnitsFixture {
protected:
    SpawnGuestsSystemTest() {
        // The type is registered before the load because the entries in kAssets name it.
        engine->assetTypes().Register<SpawnGuestsSystem>("SpawnGuestsSystem");
        LoadAssets(kAssets);
    }

    // A system as the installer makes it: a copy of the asset, injected at time 0.
    SpawnGuestsSystem& System(const std::string& id) {
        // The fixture owns one system at a time: another call destroys the previous copy, so a
        // reference returned earlier must not be used after it.
        system_ = engine->assets().Instantiate(Asset<SpawnGuestsSystem>(id));
        system_->Construct(contexts, *engine);
        return *system_;
    }

    PlacementEntity& Placement(const std::string& id, int capacity, int seated = 0) {
        PlacementEntity* placement = contexts.placement().CreateEntity();
        placement->AddAsset(&Asset<PlacementScriptableEntity>(id));
        ecs::OrderedSet<UnitEntity*> units;
        // Seated units are bare entities without an asset, which is how Guests() tells them from
        // spawned ones. A placement is full when seated equals capacity, as with (1, 1).
        for (int i = 0; i < seated; ++i) {
            units.insert(contexts.unit().CreateEntity());
        }
        placement->AddGuests(units, capacity);
        return *placement;
    }

    // Runs frames of 0.5 s until the game time is `seconds`, then the system's execute step.
    void RunAt(SpawnGuestsSystem& system, double seconds) {
        // Steps of 0.5 add up without rounding, so times such as 1.0 and 1.5 are reached exactly
        // and a test can stand right on the timer's limit. The system does not run during these
        // frames, only once after them.
        while (engine->time().time() < seconds) {
            Frames(1, 0.5F);
        }
        system.Execute();
    }

    std::vector<UnitEntity*> Guests() {
        std::vector<UnitEntity*> guests;
        for (UnitEntity* unit : contexts.unit().GetEntities()) {
            if (unit->hasAsset()) {
                guests.push_back(unit);
            }
        }
        return guests;
    }

    std::unique_ptr<SpawnGuestsSystem> system_;
};

// The draw of 8 is divided by 2^rank: rank 3 gives 8 / 8 = 1, while a missing player or a missing
// Rank counts as rank 1 and gives 8 / 2 = 4. No placement exists here, so the interval is renewed
// even though nobody can be spawned.
TEST_F(SpawnGuestsSystemTest, TheIntervalShrinksWithThePlayersRank) {
    struct Case {
        const char* name;
        std::optional<int> rank;  // no value: a player without Rank
        bool localPlayer;
        float timer;
    };
    for (const Case c : {Case{"rank 3", 3, true, 1.0F}, Case{"no local player", 3, false, 4.0F},
                         Case{"player without rank", std::nullopt, true, 4.0F}}) {
        SCOPED_TRACE(c.name);
        // Drops the player of the case before; otherwise the case without a local player would
        // still find the one with rank 3.
        contexts.Reset();
        if (c.localPlayer) {
            PlayerEntity& player = LocalPlayer();
            if (c.rank) {
                player.AddRank(*c.rank);
            }
        }
        SpawnGuestsSystem& system = System("system.spawn.drinkers");
        // The clock runs on from case to case, so the expected times are relative to the start of
        // each one.
        const double start = engine->time().time();
        engine->random().Script({0.5F});  // 8 of [0, 16]

        RunAt(system, start + 1.5);

        EXPECT_FLOAT_EQ(system.timer(), c.timer);
        EXPECT_FLOAT_EQ(system.lastSpawnTime(), static_cast<float>(start + 1.5));
    }
}

TEST_F(SpawnGuestsSystemTest, AnAttemptWaitsUntilTheTimerIsExceeded) {
    Placement("placement.bar", 2);
    SpawnGuestsSystem& system = System("system.spawn.drinkers");

    // The comparison is strict: 1.0 elapsed does not exceed a timer of 1.0, so nothing is spawned
    // and no new interval is drawn. The next step, at 1.5, does exceed it.
    RunAt(system, 1.0);  // exactly the start timer
    EXPECT_TRUE(Guests().empty());
    EXPECT_FLOAT_EQ(system.timer(), 1.0F);

    RunAt(system, 1.5);
    ASSERT_EQ(Guests().size(), 1u);
    UnitEntity* guest = Guests()[0];
    EXPECT_EQ(guest->asset()->Value, &Asset<UnitScriptableEntity>("unit.drinker"));
    EXPECT_TRUE(guest->isGuest());
    EXPECT_TRUE(guest->hasMovementSpeed());
    // A free seat is only a condition for spawning; the new guest does not take it here.
    EXPECT_FALSE(guest->hasPlacement());
}

// The bar is full and the drinker does not visit the kitchen, so the three free seats there must
// not count. The failed attempt still sets the last spawn time and draws a new interval, so the
// system does not try again on every execute.
TEST_F(SpawnGuestsSystemTest, NoFreeSeatAtAPreferredPlacementSpawnsNobodyButRestartsTheTimer) {
    Placement("placement.bar", 1, 1);
    Placement("placement.kitchen", 3);
    SpawnGuestsSystem& system = System("system.spawn.drinkers");
    engine->random().Script({0.25F});  // 4 of [0, 16]

    RunAt(system, 1.5);

    EXPECT_TRUE(Guests().empty());
    EXPECT_FLOAT_EQ(system.lastSpawnTime(), 1.5F);
    EXPECT_FLOAT_EQ(system.timer(), 2.0F);  // no local player: 4 / 2
}

TEST_F(SpawnGuestsSystemTest, TheChosenVariantAloneDecides) {
    Placement("placement.bar", 2);
    SpawnGuestsSystem& system = System("system.spawn.both");

    // Only a bar exists, so the eater has nowhere to go. The system must give up for this attempt
    // and not fall back to the drinker, who would find a seat.
    engine->random().Script({0.0F, 0.0F});  // interval 0, then the eater
    RunAt(system, 1.5);
    EXPECT_TRUE(Guests().empty());

    // The interval drawn before was 0, so the 0.5 s since the last attempt already exceed it. A
    // draw of 1.0 picks the last entry of the variants, as 0.0 picked the first.
    engine->random().Script({0.0F, 1.0F});  // interval 0, then the drinker
    RunAt(system, 2.0);
    ASSERT_EQ(Guests().size(), 1u);
    EXPECT_EQ(Guests()[0]->asset()->Value, &Asset<UnitScriptableEntity>("unit.drinker"));
}

// This spawner's asset leaves out _variants. The free seat at the bar changes nothing, and the
// interval is still renewed: 0.5 of 16 is 8, and 8 / 2 = 4.
TEST_F(SpawnGuestsSystemTest, WithoutGuestDefinitionsTheTimerStillRuns) {
    Placement("placement.bar", 2);
    SpawnGuestsSystem& system = System("system.spawn.nobody");
    engine->random().Script({0.5F});

    RunAt(system, 1.5);

    EXPECT_TRUE(Guests().empty());
    EXPECT_FLOAT_EQ(system.timer(), 4.0F);
}

TEST_F(SpawnGuestsSystemTest, IntervalsThatCannotExceedZeroAreRefused) {
    struct Case {
        const char* field;
        float value;
    };
    int n = 0;
    // Each case spoils one field of an otherwise valid spawner. A minimum of 0 is accepted in
    // kAssets, but a maximum of 0 would leave no interval above zero, and a base of 0 would make
    // 2^rank's counterpart 0^rank a divisor of zero.
    for (const Case c : {Case{"_defaultTimerMin", -1.0F}, Case{"_defaultTimerMax", 0.0F},
                         Case{"_defaultTimerMax", -2.0F}, Case{"_rankTimeExpBase", 0.0F},
                         Case{"_rankTimeExpBase", -1.25F}}) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        nlohmann::json fields = {{"_startTimer", 1.0},
                                 {"_rankTimeExpBase", 2.0},
                                 {"_defaultTimerMin", 0.0},
                                 {"_defaultTimerMax", 16.0},
                                 {"_variants", nlohmann::json::array({"unit.drinker"})}};
        fields[c.field] = c.value;
        // The counter gives every attempt an id of its own, so a repeated id cannot be what the
        // load complains about.
        const nlohmann::json entries =
            nlohmann::json::array({{{"type", "SpawnGuestsSystem"},
                                    {"id", "system.spawn.refused" + std::to_string(n++)},
                                    {"fields", fields}}});
        try {
            LoadAssets(entries.dump());
            ADD_FAILURE() << "the asset loaded";
        } catch (const engine::AssetError& error) {
            // The message has to name the spoiled field, such as "fields._defaultTimerMin"; an
            // error about something else would fail the test.
            EXPECT_NE(std::string(error.what()).find(std::string("fields.") + c.field),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
