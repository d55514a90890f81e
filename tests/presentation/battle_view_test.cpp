// Dungeon battles seen through their battle views, frame by frame: the views stand on their
// spots, an attack is animated while the hit flashes, the dead lie as graves, a tap reaches
// the battle screen, and nothing of a battle outlives it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frame/entity_link.hpp"
#include "frame/group_observer_extensions.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/physics.hpp"
#include "platform/rx/message_broker.hpp"
#include "presentation/battle/click_combat_unit_signal.hpp"
#include "tests/presentation/battle_view_fixture.hpp"

namespace presentation_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using View::Systems::TakeDamageColorFlashSystem;

glm::vec3 Forward(const engine::Transform& transform) {
    return transform.forward();
}

class BattleViewLoopTest : public BattleViewTest {
protected:
    BattleViewLoopTest() { StartBattleLoop(); }

    UnitEntity& Acting() {
        return *(
            *player->combatUnits()->Units)[static_cast<std::size_t>(player->stepUnit()->Index)];
    }

    // The party's acting unit attacks enemy `index`, as the battle screen asks for it.
    void Attack(std::size_t index) { Command().AddAttackTarget(static_cast<std::int32_t>(index)); }

    // The Emit colour of every material copy of the unit's battle view.
    static std::vector<glm::vec4> Emits(const UnitEntity& unit) {
        std::vector<glm::vec4> colors;
        for (const auto& material : ViewOf(unit)->Materials()) {
            colors.push_back(material->GetColor("_Emit"));
        }
        return colors;
    }

    std::optional<engine::AnimatorCall> AttackCrossFade(const UnitView& view) {
        for (const engine::AnimatorCall& call : view.Animator()->calls()) {
            if (call.kind == engine::AnimatorCall::Kind::CrossFade && call.name == "Attack") {
                return call;
            }
        }
        return std::nullopt;
    }

    // The copies of the hit effect being played.
    std::vector<engine::ParticleSystem*> HitsPlaying() {
        std::vector<engine::ParticleSystem*> playing;
        for (auto* system : engine->FindObjectsOfType<engine::ParticleSystem>(true)) {
            if (pool->IsInUse(*system)) {
                playing.push_back(system);
            }
        }
        return playing;
    }

    std::vector<std::string> Exceptions() { return LogLines(engine::LogType::Exception); }

    // Plays frames of `dt` until `seconds` of game time have passed.
    void PlayFor(float seconds, float dt = 0.05F) {
        const double end = engine->time().time() + seconds - 1e-4;
        while (engine->time().time() < end) {
            Frames(1, dt);
        }
    }
    static void Kill(UnitEntity& unit) {
        unit.ReplaceHealth(0.0F, unit.health()->MaxValue);
        unit.isDied(true);
    }
    // Every unit with a view lies as a grave when dead and stands when alive, a grave stands
    // for a dead unit only (the party's views go with a run that ends, their graves with the
    // battle), and there is no other grave.
    void ExpectGravesForTheDeadOnly() {
        std::size_t graved = 0;
        for (UnitEntity* unit : contexts.unit().GetEntities()) {
            SCOPED_TRACE(unit->ToString());
            const bool grave = graves->GraveOf(*unit) != nullptr;
            graved += grave ? 1 : 0;
            EXPECT_TRUE(!grave || unit->isDied());
            if (ViewOf(*unit) != nullptr) {
                EXPECT_EQ(grave, unit->isDied());
                EXPECT_EQ(ViewOf(*unit)->gameObject().activeSelf(), !unit->isDied());
            }
        }
        EXPECT_EQ(graves->graveCount(), graved);
        EXPECT_EQ(
            ObjectsNamed("HeroGrave") + ObjectsNamed("EnemyGrave") + ObjectsNamed("BossGrave"),
            static_cast<int>(graved));
    }
    // The units a tap through the battle camera at `world` reaches.
    std::vector<UnitEntity*> TapAt(const glm::vec3& world) {
        std::vector<UnitEntity*> tapped;
        rx::Disposable receiving = broker.Receive<View::Signals::ClickCombatUnitSignal>(
            [&](const View::Signals::ClickCombatUnitSignal& signal) {
                tapped.push_back(signal.Target);
            });
        const glm::vec3 screen = battleCamera->WorldToScreenPoint(world);
        engine->physics().Tap(*battleCamera, {screen.x, screen.y});
        return tapped;
    }
    // Leaves the dungeon and checks that nothing of the battle is left.
    void ExpectLeavingLeavesNothing() {
        LeaveDungeon();
        Frames(40, 0.05F);
        EXPECT_THAT(BattleViewObjects(), IsEmpty());
        EXPECT_EQ(graves->graveCount(), 0u);
        EXPECT_EQ(
            ObjectsNamed("HeroGrave") + ObjectsNamed("EnemyGrave") + ObjectsNamed("BossGrave"), 0);
        EXPECT_THAT(Exceptions(), IsEmpty());
        EXPECT_THAT(LogLines(engine::LogType::Error), IsEmpty());
    }
};

TEST_F(BattleViewLoopTest, AnAttackTurnsRunsStrikesAndComesHomeWhileItsHitFlashes) {
    StartRun({&Card()});
    UnitEntity& hero = Acting();
    UnitEntity& rat = *Enemies()[0];
    UnitView& attacker = *ViewOf(hero);
    UnitView& target = *ViewOf(rat);
    ASSERT_EQ(attacker.transform().position(), glm::vec3(0, 0, 0));
    ASSERT_EQ(Emits(rat).size(), 2u) << "one copy per distinct material";
    battleEars->ClearPlays();

    Attack(0);
    const float dt = 0.05F;
    const double start = engine->time().time() + dt;
    auto at = [&] { return static_cast<float>(engine->time().time() - start); };
    std::optional<float> attackBegan;
    std::optional<float> hitAt;
    std::optional<float> hitCleared;
    std::optional<float> effectBack;
    while (at() < 2.2F) {
        Frames(1, dt);
        const float t = at();
        const glm::vec3 position = attacker.transform().position();
        if (t > 0.4F + 1e-3F && t < 1.2F - 1e-3F) {
            EXPECT_THAT(position, Near(glm::vec3(6, 0, 6.5F))) << t;
        }
        if (t > 1.6F - 1e-3F) {
            EXPECT_THAT(position, Near(glm::vec3(0, 0, 0))) << t;
        }
        if (std::abs(t - 0.25F) < 1e-3F) {
            EXPECT_THAT(Forward(attacker.transform()), Near(glm::vec3(0.6F, 0, 0.8F)));
        }
        if (!attackBegan && AttackCrossFade(attacker)) {
            attackBegan = t;
            const engine::AnimatorCall call = *AttackCrossFade(attacker);
            EXPECT_FLOAT_EQ(call.transitionDuration, 0.1F);
            EXPECT_EQ(call.layer, 0);
            EXPECT_FLOAT_EQ(call.normalizedTime, 0);
        }
        if (!hitAt && Emits(rat)[0] != TakeDamageColorFlashSystem::NoEmit) {
            hitAt = t;
            EXPECT_THAT(Emits(rat), ElementsAre(flash->_flashColor, flash->_flashColor));
            EXPECT_THAT(position, Near(glm::vec3(6, 0, 6.5F)));
            ASSERT_EQ(HitsPlaying().size(), 1u);
            EXPECT_THAT(HitsPlaying()[0]->transform().position(),
                        Near(target.transform().position() + glm::vec3(0, 1, 0)));
        }
        if (hitAt && !hitCleared && Emits(rat)[0] == TakeDamageColorFlashSystem::NoEmit) {
            hitCleared = t;
            EXPECT_THAT(Emits(rat), ElementsAre(TakeDamageColorFlashSystem::NoEmit,
                                                TakeDamageColorFlashSystem::NoEmit));
        }
        if (hitAt && !effectBack && HitsPlaying().empty()) {
            effectBack = t;
        }
    }
    EXPECT_THAT(Forward(attacker.transform()), Near(glm::vec3(0, 0, 1)));
    ASSERT_TRUE(attackBegan);
    EXPECT_NEAR(*attackBegan, 0.25F, 1e-3F);
    ASSERT_TRUE(hitAt);
    EXPECT_GT(*hitAt, *attackBegan);
    ASSERT_TRUE(hitCleared);
    EXPECT_NEAR(*hitCleared - *hitAt, flash->_flashDuration, dt + 1e-3F);
    ASSERT_TRUE(effectBack);
    EXPECT_NEAR(*effectBack - *hitAt, 0.5F, dt + 1e-3F);
    EXPECT_EQ(pool->IdleCount("HitEffect"), 1 + View::Behaviors::EffectsPool::ReserveNum);
    // The rat's answer follows; the hero's move and hit came first.
    const std::vector<std::string> clips = ClipsPlayedOn(*battleEars);
    ASSERT_GE(clips.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(clips.begin(), clips.begin() + 2),
                ElementsAre("clip.move", "clip.hit"));
    EXPECT_THAT(ClipsPlayedOn(*strategyEars), IsEmpty());
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(BattleViewLoopTest, ViewsStandOnTheirSpotsAndTheDeadLieAsGravesUntilRevived) {
    struct Case {
        const char* name;
        bool enemy;
        bool boss;
        const char* grave;
    };
    const std::vector<Case> cases = {
        {"a hero", false, false, "HeroGrave"},
        {"an enemy", true, false, "EnemyGrave"},
        {"a boss enemy", true, true, "BossGrave"},
    };
    std::vector<InventoryEntity*> cards = Cards(2);
    StartRun(cards);
    UnitEntity& second = *Enemies()[1];
    ASSERT_NE(ViewOf(second), nullptr);
    EXPECT_EQ(ViewOf(second)->transform().position(), pointsB[1]->position());
    EXPECT_THAT(Forward(ViewOf(second)->transform()), Near(Forward(*pointsB[1])));
    EXPECT_EQ(ViewOf(UnitOf(cards[1]))->transform().position(), pointsA[1]->position());
    EXPECT_EQ(Core::GetLinkedEntity(ViewOf(second)->gameObject()), &second);
    EXPECT_TRUE(ViewOf(second)->IsBattleView());
    EXPECT_THAT(ViewOf(second)->Animator()->GetCurrentAnimatorStateInfo(0).name, "BattleIdle");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitEntity& unit = c.enemy ? *Enemies()[0] : UnitOf(cards[0]);
        unit.isBoss(c.boss);
        UnitView& view = *ViewOf(unit);
        unit.isDied(true);
        Frames(1);
        engine::GameObject* grave = graves->GraveOf(unit);
        ASSERT_NE(grave, nullptr);
        EXPECT_EQ(grave->name(), c.grave);
        EXPECT_EQ(grave->transform().position(), view.transform().position());
        EXPECT_FALSE(view.gameObject().activeSelf());

        unit.isDied(false);
        Frames(1);
        EXPECT_EQ(graves->GraveOf(unit), nullptr);
        EXPECT_EQ(ObjectsNamed(c.grave), 0);
        EXPECT_TRUE(view.gameObject().activeSelf());
        unit.isBoss(false);
    }
}

TEST_F(BattleViewLoopTest, TwoBattlesOfARunShowThePartyAndTheirDeadAndLeaveNothingBehind) {
    std::vector<InventoryEntity*> cards = Cards(2);
    UnitEntity& fallen = UnitOf(cards[1]);
    auto caveScenes = [&] {
        int count = 0;
        for (engine::Scene* scene : engine->scenes()) {
            count += scene->name() == "Cave" ? 1 : 0;
        }
        return count;
    };
    StartRun(cards);
    std::vector<UnitView*> firstViews;
    for (UnitEntity* unit : *player->combatUnits()->Units) {
        ASSERT_NE(ViewOf(*unit), nullptr);
        firstViews.push_back(ViewOf(*unit));
    }
    EXPECT_EQ(BattleViewObjects().size(), 4u) << "two of the party, two rats";
    EXPECT_EQ(caveScenes(), 1);
    EXPECT_EQ(contexts.game().mainCamera()->Value, battleCamera);
    EXPECT_EQ(contexts.game().uIAudioSource()->Value, battleEars);
    fallen.ReplaceHealth(0.0F, 100.0F);
    fallen.isDied(true);
    Frames(1);
    ASSERT_NE(graves->GraveOf(fallen), nullptr);

    WinAndLeave();
    Frames(1);
    EXPECT_EQ(graves->graveCount(), 0u);
    EXPECT_EQ(ObjectsNamed("HeroGrave") + ObjectsNamed("EnemyGrave"), 0);
    for (UnitView* old : firstViews) {
        EXPECT_THAT(BattleViewObjects(), ::testing::Not(::testing::Contains(old)));
    }
    EXPECT_EQ(caveScenes(), 0);
    EXPECT_EQ(contexts.game().mainCamera()->Value, strategyCamera);
    EXPECT_EQ(contexts.game().uIAudioSource()->Value, strategyEars);

    NextBattle();
    ASSERT_TRUE(game->hasCombat());
    EXPECT_EQ(Enemies().size(), 3u);
    for (UnitEntity* unit : *player->combatUnits()->Units) {
        ASSERT_NE(ViewOf(*unit), nullptr);
    }
    EXPECT_EQ(BattleViewObjects().size(), 5u);
    ASSERT_NE(graves->GraveOf(fallen), nullptr) << "dead from the start of the second battle";
    EXPECT_EQ(graves->GraveOf(fallen)->name(), "HeroGrave");
    EXPECT_FALSE(ViewOf(fallen)->gameObject().activeSelf());
    EXPECT_EQ(caveScenes(), 1);
    EXPECT_EQ(contexts.game().mainCamera()->Value, battleCamera);

    LeaveDungeon();
    EXPECT_THAT(BattleViewObjects(), IsEmpty());
    EXPECT_EQ(graves->graveCount(), 0u);
    EXPECT_EQ(ObjectsNamed("HeroGrave"), 0);
    for (UnitEntity* unit : contexts.unit().GetEntities()) {
        EXPECT_FALSE(unit->hasBattleView()) << unit->ToString();
    }
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(BattleViewLoopTest, ATapThroughTheBattleCameraPublishesOneSignalForThatUnit) {
    StartRun(Cards(3));
    std::vector<UnitEntity*> tapped;
    rx::Disposable receiving = broker.Receive<View::Signals::ClickCombatUnitSignal>(
        [&](const View::Signals::ClickCombatUnitSignal& signal) {
            tapped.push_back(signal.Target);
        });
    std::vector<UnitEntity*> fighters = *player->combatUnits()->Units;
    for (UnitEntity* enemy : Enemies()) {
        fighters.push_back(enemy);
    }
    for (UnitEntity* unit : fighters) {
        SCOPED_TRACE(unit->ToString());
        tapped.clear();
        const glm::vec3 screen =
            battleCamera->WorldToScreenPoint(ViewOf(*unit)->transform().position());
        engine->physics().Tap(*battleCamera, {screen.x, screen.y});
        EXPECT_THAT(tapped, ElementsAre(unit));
    }
}

// The spot lists cover three on each side: a fourth hero stands where its view was made, and
// its attack does not move it, yet lands and ends its step.
TEST_F(BattleViewLoopTest, AUnitBeyondTheSpotsFightsUnmovedWithOneWarning) {
    std::vector<InventoryEntity*> cards = Cards(4);
    StartRun(cards);
    UnitEntity& fourth = UnitOf(cards[3]);
    ASSERT_EQ(&Acting(), &fourth) << "the highest index steps first";
    ASSERT_NE(ViewOf(fourth), nullptr);
    const glm::vec3 made = ViewOf(fourth)->transform().position();
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) {
                                return line.find("_pointsA at index 3") != std::string::npos;
                            }),
              1);
    EXPECT_NE(warnings.back().find(fourth.ToString()), std::string::npos);
    Enemies()[0]->ReplaceHealth(20.0F, 20.0F);
    Attack(0);
    Frames(120);
    EXPECT_EQ(ViewOf(fourth)->transform().position(), made);
    EXPECT_TRUE(player->isCombatStep()) << "the step ended and the next began";
    EXPECT_EQ(player->stepUnit()->Index, 2);
    EXPECT_THAT(Exceptions(), IsEmpty());
}

TEST_F(BattleViewLoopTest, AUnitWhoseTemplateHasNoLookFightsUnseenWithOneWarning) {
    InventoryEntity& ghost = Card("unit.ghost");
    StartRun({&Card(), &ghost});
    EXPECT_FALSE(UnitOf(&ghost).hasBattleView());
    const std::vector<std::string> warnings = Warnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) {
                                return line.find("cannot get a battle view") != std::string::npos &&
                                       line.find("unit.ghost") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(BattleViewObjects().size(), 3u);
    EXPECT_TRUE(game->hasCombat());
}

// The battle begins before the party's list is filled: the grave rule finds no units yet and
// the callbacks queued after it in that pass still run.
TEST_F(BattleViewLoopTest, TheFirstBattleOfARunStartsWithoutErrorAndLaterCallbacksRun) {
    int laterCalls = 0;
    auto later = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.game(), GameMatcher::AllOf({GameMatcher::Local(), GameMatcher::Combat()}));
    later->Subscribe([&](GameEntity*) { ++laterCalls; });
    StartRun(Cards(2));
    EXPECT_GT(laterCalls, 0);
    EXPECT_THAT(Exceptions(), IsEmpty());
    EXPECT_THAT(LogLines(engine::LogType::Error), IsEmpty());
}

// Leaving the dungeon destroys the views while an attack runs and while a hit flashes: the
// motion and the flash end with them and touch nothing.
TEST_F(BattleViewLoopTest, LeavingMidAttackOrMidFlashEndsTheMotionAndTheFlashUntouched) {
    for (const float leaveAt : {0.3F, 1.0F}) {
        SCOPED_TRACE(leaveAt);
        StartRun({&Card()});
        UnitEntity& rat = *Enemies()[0];
        Attack(0);
        const double start = engine->time().time();
        while (engine->time().time() - start < leaveAt) {
            Frames(1, 0.05F);
        }
        if (leaveAt > 0.9F) {
            ASSERT_NE(Emits(rat)[0], TakeDamageColorFlashSystem::NoEmit) << "mid-flash";
        }
        LeaveDungeon();
        Frames(40, 0.05F);
        EXPECT_THAT(BattleViewObjects(), IsEmpty());
        EXPECT_FALSE(player->hasZonePoint());
    }
    EXPECT_THAT(Exceptions(), IsEmpty());
    EXPECT_THAT(LogLines(engine::LogType::Error), IsEmpty());
}

// The party leaves while a rat's answer is on its way, before its hit and while the hit on the
// hero flashes: the rat's view goes with its motion, and no hit lands later.
TEST_F(BattleViewLoopTest, LeavingDuringAnEnemysAttackEndsItsMotionAndLandsNoLateHit) {
    for (const float leaveAt : {0.3F, 0.9F}) {
        SCOPED_TRACE(leaveAt);
        StartRun({&Card()});
        UnitEntity& hero = Acting();
        UnitEntity& rat = *Enemies()[0];
        rat.ReplaceHealth(20.0F, 20.0F);
        Enemies()[1]->ReplaceHealth(20.0F, 20.0F);
        Attack(0);
        // The rats' turn: the first of them to act leaves its spot.
        UnitView* mover = nullptr;
        for (int i = 0; i < 80 && mover == nullptr; ++i) {
            Frames(1, 0.05F);
            for (UnitEntity* enemy : Enemies()) {
                const glm::vec3 home =
                    pointsB[static_cast<std::size_t>(enemy->combatIndex()->Value)]->position();
                if (glm::distance(ViewOf(*enemy)->transform().position(), home) > 1e-3F) {
                    mover = ViewOf(*enemy);
                }
            }
        }
        ASSERT_NE(mover, nullptr) << "no rat answered";
        PlayFor(leaveAt);
        const float health = hero.health()->Value;
        if (leaveAt > 0.8F) {
            ASSERT_LT(health, 100.0F) << "the rat's hit landed";
            ASSERT_NE(Emits(hero)[0], TakeDamageColorFlashSystem::NoEmit) << "mid-flash";
        }
        ExpectLeavingLeavesNothing();
        PlayFor(2.0F);
        EXPECT_FLOAT_EQ(hero.health()->Value, health) << "no late hit";
        EXPECT_THAT(Exceptions(), IsEmpty());
    }
}

// The attacked unit dies while its attacker runs to it: the run goes on to its end and home, the
// dead lies as a grave, and the step ends, or the battle does when that was the last enemy.
TEST_F(BattleViewLoopTest, ATargetThatDiesWhileTheAttackerRunsToItLiesAsAGraveAndTheStepEnds) {
    struct Case {
        const char* name;
        std::vector<std::size_t> killed;
        bool battleEnds;
    };
    const std::vector<Case> cases = {
        {"one rat of two", {0}, false},
        {"both rats", {0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun({&Card()});
        UnitEntity& hero = Acting();
        Attack(0);
        PlayFor(0.2F);
        for (const std::size_t index : c.killed) {
            Kill(*Enemies()[index]);
        }
        PlayFor(2.0F);
        EXPECT_THAT(ViewOf(hero)->transform().position(), Near(pointsA[0]->position()));
        ExpectGravesForTheDeadOnly();
        EXPECT_EQ(game->isCombatEnd(), c.battleEnds);
        if (!c.battleEnds) {
            EXPECT_EQ(game->step()->Player, Opponent()) << "the rats' turn came";
        }
        ExpectLeavingLeavesNothing();
    }
}

// A poisoned attacker dies of the strike at its own step's end: it lies as a grave on its
// spot, and its side's next unit, or the other side, has the step.
TEST_F(BattleViewLoopTest, AnAttackerKilledByAPoisonAtItsStepsEndLiesAsAGraveOnItsSpot) {
    struct Case {
        const char* name;
        int party;
        bool battleEnds;
    };
    for (const Case& c : std::vector<Case>{{"one of two", 2, false}, {"the only one", 1, true}}) {
        SCOPED_TRACE(c.name);
        StartRun(Cards(c.party));
        UnitEntity& hero = Acting();
        const std::size_t home = static_cast<std::size_t>(hero.combatIndex()->Value);
        hero.ReplaceHealth(3.0F, 100.0F);
        UnitEffectEntity& poison = *contexts.unitEffect().CreateEntity();
        poison.AddCauser(Enemies()[0]);
        poison.AddTarget(&hero);
        poison.isPoison(true);
        poison.AddStepCooldown(3);
        poison.AddTakeDamage(2.0F);
        Frames(1, 0.05F);
        ASSERT_FLOAT_EQ(hero.health()->Value, 1.0F);
        Enemies()[0]->ReplaceHealth(20.0F, 20.0F);
        Attack(0);
        PlayFor(2.2F);
        ASSERT_TRUE(hero.isDied());
        ASSERT_NE(graves->GraveOf(hero), nullptr);
        EXPECT_THAT(graves->GraveOf(hero)->transform().position(), Near(pointsA[home]->position()));
        ExpectGravesForTheDeadOnly();
        EXPECT_EQ(game->isCombatEnd(), c.battleEnds);
        if (!c.battleEnds) {
            EXPECT_TRUE(player->isCombatStep());
            EXPECT_EQ(player->stepUnit()->Index, 0) << "the next of the party has the step";
        }
        ExpectLeavingLeavesNothing();
    }
}

// The game's speed changes, or it pauses, in the middle of an attack: the motion and the
// battle's own sequence keep one clock, so the hit still lands while the attacker stands in
// front of its target, it comes home, and the step ends.
TEST_F(BattleViewLoopTest, AnAttackKeepsItsBeatsWhenTheGameSpeedChangesOrPausesMidMotion) {
    struct Case {
        const char* name;
        float at;     // game seconds into the attack
        float scale;  // the speed from then on, for a second of frames, then 1 again
    };
    const std::vector<Case> cases = {
        {"paused on the run up", 0.2F, 0},
        {"paused while it stands", 0.6F, 0},
        {"twice as fast", 0.2F, 2},
        {"half as fast", 0.2F, 0.5F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun({&Card()});
        UnitEntity& hero = Acting();
        UnitEntity& rat = *Enemies()[0];
        rat.ReplaceHealth(20.0F, 20.0F);
        UnitView& view = *ViewOf(hero);
        const glm::vec3 stop =
            pointsB[0]->position() + Forward(*pointsB[0]) * animate->_stopDistance;
        Attack(0);
        PlayFor(c.at);
        engine->time().SetTimeScale(c.scale);
        const glm::vec3 held = view.transform().position();
        std::optional<glm::vec3> atHit;
        auto watchHit = [&] {
            if (!atHit && rat.health()->Value < 20.0F) {
                atHit = view.transform().position();
            }
        };
        for (int i = 0; i < 20; ++i) {
            Frames(1, 0.05F);
            watchHit();
            if (c.scale == 0) {
                EXPECT_EQ(view.transform().position(), held) << "still while paused";
                EXPECT_FLOAT_EQ(rat.health()->Value, 20.0F);
            }
        }
        engine->time().SetTimeScale(1);
        for (int i = 0; i < 60; ++i) {
            Frames(1, 0.05F);
            watchHit();
        }
        ASSERT_TRUE(atHit);
        EXPECT_THAT(*atHit, Near(stop));
        EXPECT_THAT(view.transform().position(), Near(pointsA[0]->position()));
        EXPECT_NE(game->step()->Player, nullptr);
        EXPECT_FALSE(hero.isStep()) << "the step ended";
        ExpectLeavingLeavesNothing();
    }
}

// A battle against a rat and a boss: the boss stands on the second enemy spot, dies of a hit
// into the boss's grave, the rat into an enemy's, and the battle won and left leaves nothing.
TEST_F(BattleViewLoopTest, ABossBattleIsFoughtToTheBossesGraveAndLeftClean) {
    StartRun({&Card()}, Lair);
    ASSERT_EQ(Enemies().size(), 2u);
    UnitEntity& boss = *Enemies()[1];
    ASSERT_TRUE(boss.isBoss());
    ASSERT_NE(ViewOf(boss), nullptr);
    EXPECT_EQ(ViewOf(boss)->transform().position(), pointsB[1]->position());
    boss.ReplaceHealth(1.0F, boss.health()->MaxValue);
    Attack(1);
    PlayFor(2.0F);
    ASSERT_TRUE(boss.isDied());
    ASSERT_NE(graves->GraveOf(boss), nullptr);
    EXPECT_EQ(graves->GraveOf(boss)->name(), "BossGrave");
    ExpectGravesForTheDeadOnly();
    Kill(*Enemies()[0]);
    Frames(2, 0.05F);
    EXPECT_TRUE(game->isCombatEnd());
    EXPECT_TRUE(player->isWinner());
    ExpectGravesForTheDeadOnly();
    ExpectLeavingLeavesNothing();
}

// Four rats against three spots: the fourth stands where its view was made; an attack on it
// and its own attack move nobody, yet land and end their steps.
TEST_F(BattleViewLoopTest, AnEnemyBeyondTheSpotsIsAttackedAndAttacksUnmoved) {
    StartRun({&Card()}, Horde);
    ASSERT_EQ(Enemies().size(), 4u);
    UnitEntity& hero = Acting();
    UnitEntity& fourth = *Enemies()[3];
    ASSERT_NE(ViewOf(fourth), nullptr);
    const glm::vec3 made = ViewOf(fourth)->transform().position();
    fourth.ReplaceHealth(20.0F, 20.0F);
    Attack(3);
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.05F);
        EXPECT_THAT(ViewOf(hero)->transform().position(), Near(pointsA[0]->position()));
    }
    EXPECT_LT(fourth.health()->Value, 20.0F) << "the hit landed";
    PlayFor(8.0F);
    EXPECT_LT(hero.health()->Value, 100.0F) << "the rats answered";
    EXPECT_EQ(ViewOf(fourth)->transform().position(), made);
    EXPECT_TRUE(player->isCombatStep()) << "the party's turn came again";
    ExpectLeavingLeavesNothing();
}

// Taps on a moving view, on a grave and on the views of a battle that has ended: each reaches
// the unit whose view it hits, or nobody; a grave or a run left is no unit.
TEST_F(BattleViewLoopTest, TapsDuringAMotionOnAGraveAndAfterTheBattleReachTheRightUnitOrNone) {
    StartRun({&Card()});
    UnitEntity& hero = Acting();
    UnitEntity& fallen = *Enemies()[1];
    const glm::vec3 fallenAt = ViewOf(fallen)->transform().position();
    Kill(fallen);
    Frames(1, 0.05F);
    ASSERT_NE(graves->GraveOf(fallen), nullptr);
    EXPECT_THAT(TapAt(fallenAt), IsEmpty()) << "a grave";

    Enemies()[0]->ReplaceHealth(20.0F, 20.0F);
    Attack(0);
    PlayFor(0.6F);
    const glm::vec3 standing = ViewOf(hero)->transform().position();
    ASSERT_THAT(standing, ::testing::Not(Near(pointsA[0]->position())));
    EXPECT_THAT(TapAt(standing), ElementsAre(&hero)) << "mid-motion";
    PlayFor(0.2F);
    EXPECT_THAT(TapAt(ViewOf(hero)->transform().position()), ElementsAre(&hero));

    PlayFor(1.0F);
    Kill(*Enemies()[0]);
    Frames(2, 0.05F);
    ASSERT_TRUE(game->isCombatEnd());
    EXPECT_THAT(TapAt(pointsA[0]->position()), ElementsAre(&hero)) << "the result shown";
    EXPECT_THAT(TapAt(pointsB[0]->position()), IsEmpty()) << "the last rat's grave";
    ExpectLeavingLeavesNothing();
    EXPECT_THAT(TapAt(pointsA[0]->position()), IsEmpty()) << "the run left";
}

}  // namespace
}  // namespace presentation_testing
