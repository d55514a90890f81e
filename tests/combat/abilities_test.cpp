/*
 * Checks how requests become abilities in force on a unit, whether they come from the unit's
 * template, a linked or used item, the defence flag or a direct call. The tests change components
 * or add commands, run a frame so that the systems react, then compare the level and rank held in
 * the unit's ability map with the stat that results. Nothing is in force before that frame, so a
 * read placed ahead of it would see the old state. Expected armour is 2.5 times level times rank
 * throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/combat/abilities_fixture.hpp"

namespace tavern::testing {
namespace {

using Stats = std::pair<std::int32_t, std::int32_t>;

class AbilitiesTest : public AbilitiesFixture {
protected:
    // The base constructor has loaded the assets by now; StartAbilities needs that, as it looks up
    // system.defence among them.
    AbilitiesTest() { StartAbilities(); }

    // A unit of the graded template at a level and rank, its template abilities applied.
    UnitEntity& LeveledUnit(std::int32_t level, std::int32_t rank = 1) {
        // Level and rank are both set before the frame runs, so the template's abilities are
        // requested once with the final pair.
        UnitEntity& unit = NewUnit();
        unit.AddLevel(level);
        unit.AddRank(rank);
        Frames(1);
        return unit;
    }

    // Links the ring last, when its level and rank are already set. No frame is run here: the
    // abilities reach the owner in the caller's next one.
    InventoryEntity& Ring(UnitEntity& owner, std::int32_t level, std::int32_t rank = 1) {
        InventoryEntity& ring = NewItem(*player, Asset<InventoryScriptableEntity>("item.ring"));
        ring.AddLevel(level);
        ring.AddRank(rank);
        ring.AddTargetUnit(&owner);
        return ring;
    }
};

TEST_F(AbilitiesTest, GradesAreDealtToTheGradedAbilitiesInTurnEveryTwentyFiveLevels) {
    struct Case {
        std::int32_t level;
        std::vector<std::int32_t> grades;
        std::int32_t current;
    };
    // The table fits steps = level / 25, shared among three abilities: each has grade 1 plus steps
    // / 3, and the first steps % 3 of them one more. Level 100 gives 4 steps, quotient 1 and
    // remainder 1, hence {3, 2, 2}. The last column equals quotient plus remainder: 1 + 0 at level
    // 75, 1 + 1 at level 100.
    const std::vector<Case> cases = {
        {1, {1, 1, 1}, 0},  {24, {1, 1, 1}, 0}, {25, {2, 1, 1}, 1},
        {50, {2, 2, 1}, 2}, {75, {2, 2, 2}, 1}, {100, {3, 2, 2}, 2},
    };
    for (const Case& c : cases) {
        UnitEntity& unit = LeveledUnit(c.level, 2);
        std::vector<std::int32_t> grades;
        for (std::int32_t i = 0; i < 3; ++i) {
            grades.push_back(unit.GetAbilityLevel(i));
        }
        EXPECT_EQ(grades, c.grades) << "level " << c.level;
        EXPECT_EQ(unit.CurrentGradeAbility(), c.current) << "level " << c.level;
        // In force at its grade and the unit's rank; the per-level one at the level.
        EXPECT_EQ(InForce(unit, Ab("ability.armor")), Stats(c.grades[0], 2));
        EXPECT_EQ(InForce(unit, Ab("ability.health")), Stats(c.grades[1], 2));
        EXPECT_EQ(InForce(unit, Ab("ability.damage")), Stats(c.grades[2], 2));
        EXPECT_EQ(InForce(unit, Ab("ability.revenue")), Stats(c.level, 2));
        // At level 100 this is 2.5 x 3 x 2 = 15.
        EXPECT_FLOAT_EQ(ArmorOf(unit), 2.5F * static_cast<float>(c.grades[0]) * 2.0F);
    }
}

TEST_F(AbilitiesTest, ATemplateWithoutGradedAbilitiesCountsEveryStepAsRemainder) {
    UnitEntity& unit = NewUnit("unit.hero");
    // Level 60 makes two steps. With no graded abilities there is nothing to divide by, so the
    // quotient is 0 and the remainder 2: indices below 2 get grade 2, index 2 stays at 1. No frame
    // is needed, as both values are computed on call.
    unit.AddLevel(60);
    EXPECT_EQ(unit.CurrentGradeAbility(), 2);
    EXPECT_EQ(unit.GetAbilityLevel(0), 2) << "quotient 0, plus one below the remainder";
    EXPECT_EQ(unit.GetAbilityLevel(2), 1);
}

TEST_F(AbilitiesTest, ARegradeReplacesTheOldGradeAndKeepsTheBarOrder) {
    UnitEntity& unit = LeveledUnit(74);
    std::vector<const Ability*> order;
    for (const auto& [ability, stats] : unit.abilities()->Map) {
        order.push_back(ability);
    }
    // From 74 to 75 the steps go from 2 to 3 and the grades from {2, 2, 1} to {2, 2, 2}: of the
    // graded abilities just the damage one changes, while the per-level one follows the level.
    unit.ReplaceLevel(75);
    Frames(1);
    EXPECT_EQ(InForce(unit, Ab("ability.damage")), Stats(2, 1));
    EXPECT_EQ(InForce(unit, Ab("ability.revenue")), Stats(75, 1));
    // Grade 2 is worth 4; a grade 1 left behind would make it 6.
    EXPECT_FLOAT_EQ(unit.damage()->Value, 2.0F * 2.0F) << "the old grade taken back";
    std::vector<const Ability*> after;
    for (const auto& [ability, stats] : unit.abilities()->Map) {
        after.push_back(ability);
    }
    EXPECT_EQ(after, order);
    EXPECT_THAT(order, ::testing::ElementsAre(&Ab("ability.armor"), &Ab("ability.health"),
                                              &Ab("ability.damage"), &Ab("ability.revenue")));
}

TEST_F(AbilitiesTest, StackingKeepsOnlyAWeakerRankThatIsNotStrongerInLevel) {
    struct Case {
        Stats held;
        Stats request;
        Stats inForce;  // (0, 0): taken off
    };
    // A request of lower rank is ignored unless its level is higher, and level 0 takes the ability
    // off. In the other cases the new pair replaces the held one, even when it is weaker: (2, 2)
    // on (3, 2) brings armour down from 15 to 10.
    const std::vector<Case> cases = {
        {{3, 2}, {3, 1}, {3, 2}},  // ignored
        {{3, 2}, {2, 1}, {3, 2}},  // ignored
        {{3, 2}, {3, 2}, {3, 2}},  // cancelled and applied again
        {{3, 2}, {2, 2}, {2, 2}},  // replaced
        {{3, 2}, {4, 1}, {4, 1}},  // replaced
        {{4, 1}, {0, 1}, {0, 0}},  // removed
    };
    for (const Case& c : cases) {
        UnitEntity& unit = NewUnit("unit.hero");
        Request(unit, "ability.armor", c.held.first, c.held.second);
        Frames(1);
        // Made a frame after the first, so it meets stats already in force and not another request
        // of the same frame.
        Request(unit, "ability.armor", c.request.first, c.request.second);
        Frames(1);
        const std::string label =
            "(" + std::to_string(c.request.first) + "," + std::to_string(c.request.second) +
            ") on (" + std::to_string(c.held.first) + "," + std::to_string(c.held.second) + ")";
        EXPECT_EQ(InForce(unit, Ab("ability.armor")), c.inForce) << label;
        EXPECT_FLOAT_EQ(ArmorOf(unit),
                        2.5F * static_cast<float>(c.inForce.first * c.inForce.second))
            << label;
        // Taking the ability off removes the component; armour of zero would not do.
        EXPECT_EQ(unit.hasArmor(), c.inForce.first > 0) << label;
    }
}

TEST_F(AbilitiesTest, OneAssetFromTwoSourcesIsInForceOnceAndGoesWithTheItemsLink) {
    UnitEntity& unit = LeveledUnit(1);
    ASSERT_EQ(InForce(unit, Ab("ability.armor")), Stats(1, 1));
    // The ring's (3, 1) meets the template's (1, 1) at equal rank and replaces it. Adding the two
    // up would give 10 armour instead of 7.5.
    InventoryEntity& ring = Ring(unit, 3);
    Frames(1);
    EXPECT_EQ(InForce(unit, Ab("ability.armor")), Stats(3, 1));
    EXPECT_FLOAT_EQ(ArmorOf(unit), 7.5F) << "in force once, at the last accepted stats";
    EXPECT_EQ(InForce(unit, Ab("ability.lucky")), Stats(3, 1));

    ring.RemoveTargetUnit();
    Frames(1);
    EXPECT_EQ(InForce(unit, Ab("ability.armor")), Stats(0, 0))
        << "the link's cancel takes it off although the template grants it";
    EXPECT_FALSE(unit.hasArmor());
    EXPECT_FALSE(unit.hasLuck());
}

TEST_F(AbilitiesTest, AnItemMovedToAnotherUnitTakesItsAbilitiesAlong) {
    UnitEntity& first = NewUnit("unit.hero");
    UnitEntity& second = NewUnit("unit.hero");
    InventoryEntity& ring = Ring(first, 2);
    Frames(1);
    ASSERT_EQ(InForce(first, Ab("ability.lucky")), Stats(2, 1));

    ring.ReplaceTargetUnit(&second);
    Frames(1);  // the cancels on the first run before the applies on the second
    EXPECT_EQ(InForce(first, Ab("ability.lucky")), Stats(0, 0));
    EXPECT_EQ(InForce(first, Ab("ability.armor")), Stats(0, 0));
    EXPECT_FALSE(first.hasLuck());
    EXPECT_EQ(InForce(second, Ab("ability.lucky")), Stats(2, 1));
    EXPECT_FLOAT_EQ(second.luck()->Chance, 0.05F + 0.01F * 2.0F);
    EXPECT_FLOAT_EQ(ArmorOf(second), 5.0F);
}

TEST_F(AbilitiesTest, AnItemLinkedToItsOwnUnitAgainKeepsItsAbilitiesThere) {
    UnitEntity& unit = NewUnit("unit.hero");
    InventoryEntity& ring = Ring(unit, 2);
    Frames(1);
    ring.ReplaceTargetUnit(&unit);  // as a load links a party card to its unit once more
    // One frame carries out the new link; the further two would reveal a cancel that arrives late
    // and strips the unit.
    Frames(3);
    EXPECT_EQ(InForce(unit, Ab("ability.lucky")), Stats(2, 1));
    EXPECT_FLOAT_EQ(ArmorOf(unit), 5.0F);
}

TEST_F(AbilitiesTest, AnItemsLevelRegradesItsAbilities) {
    UnitEntity& unit = NewUnit("unit.hero");
    InventoryEntity& ring = Ring(unit, 2, 2);
    Frames(1);
    // The link is untouched; the changed level alone has to bring the abilities from (2, 2) to (3,
    // 2), which takes armour from 10 to 15.
    ring.ReplaceLevel(3);
    Frames(1);
    EXPECT_EQ(InForce(unit, Ab("ability.armor")), Stats(3, 2));
    EXPECT_FLOAT_EQ(ArmorOf(unit), 15.0F);
}

TEST_F(AbilitiesTest, UsingAnItemAppliesItsAbilitiesAndSpendsOneOfItsCount) {
    struct Case {
        std::int32_t count;
        int uses;  // commands in the same frame
        bool used;
        std::int32_t left;
    };
    // Two uses of the last one in a frame: the second finds it used up.
    for (const Case c : {Case{2, 1, true, 1}, Case{0, 1, false, 0}, Case{1, 2, true, 0}}) {
        UnitEntity& unit = NewUnit("unit.hero");
        InventoryEntity& potion = NewItem(*player, Asset<InventoryScriptableEntity>("item.potion"));
        potion.ReplaceCount(c.count);
        Frames(1);  // flagged as granting abilities
        for (int i = 0; i < c.uses; ++i) {
            Command().AddUseItem(&unit, &potion);
        }
        Frames(1);
        EXPECT_EQ(InForce(unit, Ab("ability.heal")), c.used ? Stats(1, 1) : Stats(0, 0))
            << "count " << c.count;
        // The count is what tells the double use apart: a second (1, 1) on a held (1, 1) would
        // look the same in the map. It stops at 0 and does not go negative.
        EXPECT_EQ(potion.count()->Value, c.left) << "count " << c.count << ", uses " << c.uses;
    }
}

TEST_F(AbilitiesTest, DefendingPutsTheDefenceAbilityInForceUntilTheFlagGoes) {
    UnitEntity& unit = NewUnit("unit.hero");
    unit.isDefence(true);
    Frames(1);
    EXPECT_EQ(InForce(unit, Ab("ability.defence")), Stats(1, 1));
    EXPECT_FLOAT_EQ(unit.resistance()->Value, 0.5F);
    unit.isDefence(false);
    Frames(1);
    EXPECT_EQ(InForce(unit, Ab("ability.defence")), Stats(0, 0));
    EXPECT_FALSE(unit.hasResistance());
}

TEST_F(AbilitiesTest, RequestsLiveForTheFrameTheyWereMadeIn) {
    UnitEntity& unit = NewUnit("unit.hero");
    Request(unit, "ability.armor", 1, 1);
    CoreAbilities::AbilityRequests::Cancel(contexts, unit, Ab("ability.lucky"));
    Frames(1);
    // Requests are entities of this context, so none may be left over to be carried out again in a
    // later frame.
    EXPECT_THAT(contexts.unitEffect().GetEntities(), ::testing::IsEmpty());
    EXPECT_EQ(InForce(unit, Ab("ability.armor")), Stats(1, 1)) << "the unheld cancel is ignored";
}

}  // namespace
}  // namespace tavern::testing
