/*
 * Sends ability commands into a running battle and checks when the ability lands, which commands
 * are dropped and what a removed battle does to a sequence already started. The fixture stops with
 * the party's top unit on step. Activate only creates a command; Succeeds then runs the one frame
 * that judges it, and further frames must pass before StunsOn can see the stun.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gen/unit_effect/unit_effect_entity_indices.hpp"
#include "tests/combat/abilities_fixture.hpp"

namespace tavern::testing {
namespace {

// A battle of two party units against the cave's two rats; both party units can heal and stun
// (with a passive between them in the map, which the ability positions skip).
class ActivateAbilityTest : public AbilitiesFixture {
protected:
    ActivateAbilityTest() {
        StartAbilities();
        cards = Cards(2);
        for (InventoryEntity* card : cards) {
            // Request order sets the positions that commands use: heal is 0 and stun is 1, because
            // the passive armor takes none. Reordering these lines changes what the Activate calls
            // below name.
            Request(UnitOf(card), "ability.heal", 1, 1);
            Request(UnitOf(card), "ability.armor", 1, 1);
            Request(UnitOf(card), "ability.stun", 1, 1);
        }
        PlayZone(1, cards);
        Frames(2);
        acting = &UnitOf(cards[1]);  // the party's highest combat index opens the battle
    }

    // Ability counts among the acting unit's usable abilities and target among the units of
    // targetSide, both from 0. A null `by` sends the command as the local player.
    CommandEntity& Activate(PlayerEntity* targetSide, std::int32_t ability, std::int32_t target,
                            PlayerEntity* by = nullptr) {
        CommandEntity& command = Command(by);
        command.AddActivateAbility(targetSide, ability, target);
        return command;
    }

    std::size_t StunsOn(UnitEntity& unit) {
        std::size_t count = 0;
        for (UnitEffectEntity* effect : GetEntitiesWithTarget(contexts.unitEffect(), &unit)) {
            count += effect->isStun() ? 1 : 0;
        }
        return count;
    }

    std::vector<InventoryEntity*> cards;
    UnitEntity* acting = nullptr;
};

TEST_F(ActivateAbilityTest, TheAbilityActsAfterPointFourSecondsAndTheStepEndsAfterPointEight) {
    ASSERT_TRUE(player->isCombatStep());
    UnitEntity& rat = *Enemies()[0];
    CommandEntity& command = Activate(Opponent(), 1, 0);
    ASSERT_TRUE(Succeeds(command));
    EXPECT_TRUE(acting->isStep());
    EXPECT_FALSE(player->isCombatStep()) << "the step is spent at once";

    const float dt = 1.0F / 60.0F;
    float elapsed = 0;  // game time since the command's frame
    float stunnedAt = -1;
    float endedAt = -1;
    // The 1.2 s bound stops the loop if the step never ends; endedAt then stays -1 and the check
    // below fails.
    while (elapsed < 1.2F && endedAt < 0) {
        Frames(1, dt);
        elapsed += dt;
        if (stunnedAt < 0 && StunsOn(rat) > 0) {
            stunnedAt = elapsed;
        }
        if (!acting->isStep()) {
            endedAt = elapsed;
        }
    }
    // Seen in the frame after the callback's.
    EXPECT_NEAR(stunnedAt, 0.4F + dt, 1.5F * dt);
    // 0.8 s is 48 frames of 1/60 s, so the end is expected at frame 49, and the tolerance accepts
    // 48 to 50.
    EXPECT_NEAR(endedAt, 0.8F + dt, 1.5F * dt);
    EXPECT_EQ(StunsOn(rat), 1u);
    EXPECT_EQ(StunsOn(*acting), 0u);
}

TEST_F(ActivateAbilityTest, CommandsThatNameNothingToUseOrNoOneToAimAtAreDropped) {
    PlayerEntity& stranger = *contexts.player().CreateEntity();
    // Carries the rats as its units, so target 0 exists there and only its absence from the battle
    // can get the command dropped.
    stranger.AddCombatUnits(std::vector<InventoryEntity*>{}, Enemies());
    struct Case {
        std::string why;
        // Called inside the loop, so each command is created for a frame of its own.
        std::function<CommandEntity&()> make;
    };
    const std::vector<Case> cases = {
        {"the other side's command",
         [&]() -> CommandEntity& { return Activate(Opponent(), 0, 0, Opponent()); }},
        {"no target side", [&]() -> CommandEntity& { return Activate(nullptr, 0, 0); }},
        {"a side not in the battle", [&]() -> CommandEntity& { return Activate(&stranger, 0, 0); }},
        {"target below the list", [&]() -> CommandEntity& { return Activate(Opponent(), 0, -1); }},
        {"target past the list", [&]() -> CommandEntity& { return Activate(Opponent(), 0, 2); }},
        {"ability below the list", [&]() -> CommandEntity& { return Activate(player, -1, 0); }},
        {"the passive's position counted",
         [&]() -> CommandEntity& { return Activate(player, 2, 0); }},
    };
    for (const Case& c : cases) {
        CommandEntity& command = c.make();
        EXPECT_FALSE(Succeeds(command)) << c.why;
        // If a case spent the step, the cases after it would be dropped for that and not for their
        // own reason.
        EXPECT_TRUE(player->isCombatStep()) << c.why;
        EXPECT_FALSE(acting->isStep()) << c.why;
    }
    Frames(60);
    for (UnitEntity* rat : Enemies()) {
        EXPECT_EQ(StunsOn(*rat), 0u);
    }
}

TEST_F(ActivateAbilityTest, ADroppedCommandLeavesTheFramesOthersAndOnlyOneActsPerStep) {
    UnitEntity& first = *Enemies()[0];
    UnitEntity& second = *Enemies()[1];
    CommandEntity& outside = Activate(Opponent(), 1, 5);
    CommandEntity& used = Activate(Opponent(), 1, 0);
    CommandEntity& late = Activate(Opponent(), 1, 1);
    bool outsideOk = true;
    bool usedOk = false;
    bool lateOk = true;
    // Succeeds runs a frame per command, so it cannot judge three that share one frame; the probe
    // reads them together before cleanup.
    lateProbe.action = [&] {
        outsideOk = outside.isSuccess();
        usedOk = used.isSuccess();
        lateOk = late.isSuccess();
    };
    Frames(1);
    lateProbe.action = nullptr;
    EXPECT_FALSE(outsideOk);
    EXPECT_TRUE(usedOk) << "a dropped command does not stop the next";
    EXPECT_FALSE(lateOk) << "the step was spent by the command before it";
    Frames(60);
    EXPECT_EQ(StunsOn(first), 1u);
    EXPECT_EQ(StunsOn(second), 0u);
}

TEST_F(ActivateAbilityTest, AnAbilityMayAimAtTheOwnSide) {
    UnitEntity& ally = UnitOf(cards[0]);
    ASSERT_TRUE(Succeeds(Activate(player, 1, 0)));
    Frames(60);
    EXPECT_EQ(StunsOn(ally), 1u);
}

TEST_F(ActivateAbilityTest, ASequenceWhoseBattleWentDoesNothing) {
    ASSERT_TRUE(Succeeds(Activate(Opponent(), 1, 0)));
    UnitEntity& rat = *Enemies()[0];
    // Opponent() reads the combat component, so this pointer has to be taken before RemoveCombat.
    PlayerEntity* opponent = Opponent();
    game->RemoveCombat();
    Frames(60);
    EXPECT_EQ(StunsOn(rat), 0u);
    EXPECT_FALSE(opponent->isEndCombatStep());
    EXPECT_FALSE(player->isEndCombatStep());
}

}  // namespace
}  // namespace tavern::testing
