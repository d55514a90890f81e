#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/combat/abilities_fixture.hpp"

namespace tavern::testing {
namespace {

// Battles played out with the combat and ability features together, the computer side on
// autoplay.
class BattlePlayTest : public AbilitiesFixture {
protected:
    BattlePlayTest() { StartAbilities(); }

    // Runs frames of the program's step until `done`; false when it does not come.
    bool RunUntil(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1, kFrameStep);
        }
        return done();
    }
    bool PartyOnStep() {
        return game->hasStep() && game->step()->Player == player && player->isCombatStep();
    }
};

TEST_F(BattlePlayTest, OneAgainstOneIsFoughtOutAndWon) {
    std::vector<InventoryEntity*> cards = Cards(1);
    PlayZone(2, cards);
    Frames(2);
    ASSERT_TRUE(game->hasCombat());
    UnitEntity& hero = UnitOf(cards[0]);
    hero.ReplaceHealth(30, 30);
    hero.ReplaceDamage(10);
    ASSERT_EQ(Enemies().size(), 1u);
    UnitEntity& duelist = *Enemies()[0];
    // Enemy stats of 0: the template's own values, at full health.
    EXPECT_FLOAT_EQ(duelist.health()->Value, 15);
    EXPECT_FLOAT_EQ(duelist.health()->MaxValue, 15);
    EXPECT_FLOAT_EQ(duelist.damage()->Value, 5);

    std::vector<std::string> seen;
    auto record = [&] {
        seen.push_back("enemy " + std::to_string(static_cast<int>(duelist.health()->Value)) +
                       "/15, party " + std::to_string(static_cast<int>(hero.health()->Value)) +
                       "/30");
    };
    ASSERT_TRUE(PartyOnStep());
    ASSERT_TRUE(Succeeds(Attack(0)));
    // The computer side attacks on its step by itself.
    ASSERT_TRUE(RunUntil([&] { return PartyOnStep(); }));
    record();
    ASSERT_TRUE(Succeeds(Attack(0)));
    ASSERT_TRUE(RunUntil([&] { return game->isCombatEnd(); }));
    record();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"enemy 5/15, party 25/30", "enemy 0/15, party 25/30"}));
    EXPECT_TRUE(duelist.isDied());
    EXPECT_TRUE(player->isWinner());
    EXPECT_FALSE(Opponent()->isWinner());
}

TEST_F(BattlePlayTest, ADefenceHalvesAHitAndIsGoneAtTheUnitsNextStep) {
    std::vector<InventoryEntity*> cards = Cards(1);
    PlayZone(2, cards);
    Frames(2);
    UnitEntity& hero = UnitOf(cards[0]);
    Enemies()[0]->ReplaceDamage(10);
    ASSERT_TRUE(Succeeds(Defend()));
    Frames(1);
    EXPECT_FLOAT_EQ(hero.resistance()->Value, 0.5F);
    ASSERT_TRUE(RunUntil([&] { return PartyOnStep(); }));
    EXPECT_FLOAT_EQ(hero.health()->Value, 95);
    EXPECT_FALSE(hero.isDefence());
    Frames(1);
    EXPECT_FALSE(hero.hasResistance());
}

TEST_F(BattlePlayTest, ADefenceEndsWithItsBattleWhenThePartyLeavesTheRun) {
    // Leaving the run as the defence is made, or a frame or two later: the party leaves, then
    // the ended battle is left.
    for (const int framesBetween : {0, 1, 2}) {
        SCOPED_TRACE("frames between the defence and the leave: " + std::to_string(framesBetween));
        std::vector<InventoryEntity*> cards = Cards(1);
        PlayZone(2, cards);
        Frames(2);
        ASSERT_TRUE(PartyOnStep());
        UnitEntity& hero = UnitOf(cards[0]);
        Defend();
        Frames(framesBetween);
        Command().isLeaveDungeon(true);
        Frames(2);
        ASSERT_TRUE(game->hasCombat() && game->isCombatEnd());
        Command().isLeaveCombat(true);
        Frames(3);
        ASSERT_FALSE(game->hasCombat());
        EXPECT_FALSE(hero.isDefence());
        EXPECT_EQ(InForce(hero, Ab("ability.defence")), std::pair(0, 0));
        EXPECT_FALSE(hero.hasResistance());
    }
}

}  // namespace
}  // namespace tavern::testing
