/*
 * Checks the command that builds a placement on a point, from its conditions to the payment and
 * the new scene object. Each test creates commands, runs a frame and reads the outcome through a
 * probe that runs within that frame. A build depends on the variant index, the player's rank,
 * whether the point is free and unlocked, and the balance. A refused command leaves both the
 * balance and the set of placements as they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/entity_link.hpp"
#include "tests/tavern/systems/tavern_world_fixture.hpp"

namespace {

// The bar and kitchen points, a point that needs player rank 5 and a locked one.
class BuildPlacementTest : public tavern::testing::TavernWorldFixture {
protected:
    BuildPlacementTest() {
        // Terrace and cellar offer the same variant as the bar point, so building there raises the
        // price of later bars too.
        StartTavern({R"([
          {"type": "PlacementPoint", "id": "point.terrace",
           "fields": {"_id": "terrace", "_variants": ["placement.bar"],
                      "_hasRequiresRank": true, "_requiresRank": 5}},
          {"type": "PlacementPoint", "id": "point.cellar",
           "fields": {"_id": "cellar", "_variants": ["placement.bar"], "_locked": true}}
        ])"});
    }

    CommandEntity& Build(std::string_view point, int index) {
        CommandEntity& command = NewCommand();
        command.AddBuildPlacement(&Point(point), index);
        return command;
    }

    // Builds and reports whether the command succeeded.
    bool BuildInFrame(std::string_view point, int index) {
        CommandEntity& command = Build(point, index);
        bool succeeded = false;
        // Success is read inside the frame, while the command is still there to be asked.
        lateProbe.action = [&] { succeeded = command.isSuccess(); };
        Frames(1);
        // The probe refers to local variables of this call, so it must be cleared before they go
        // out of scope or a later frame would use dead references.
        lateProbe.action = nullptr;
        return succeeded;
    }

    // The building site of a point, as its scene component makes it.
    GameEntity& Site(std::string_view point) {
        GameEntity& site = *contexts.game().CreateEntity();
        site.AddPlacementPoint(&Point(point));
        site.AddId(std::string(point));
        site.isInit(true);
        return site;
    }
};

TEST_F(BuildPlacementTest, BuildsTheVariantAndPaysItsPrice) {
    SetBalance("item.gold", 100);
    ASSERT_TRUE(BuildInFrame("point.bar", 0));

    PlacementEntity* bar = PlacementOn("point.bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->asset()->Value, &Template("placement.bar"));
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 0);
    EXPECT_DOUBLE_EQ(bar->price()->Amount.Value(), 100);
    // Its scene object is made in the same pass; the life cycle completes it next frame.
    engine::GameObject* object = bar->gameObject()->Target;
    // The scene object must be a new instance and not the shared template, and its link has to
    // lead back to this entity.
    EXPECT_NE(object, engine->assets().FindTemplate("prefab.bar"));
    EXPECT_EQ(Core::GetEntityLink(*object)->entity(), bar);
    // Level and capacity price are added one frame after the build, so code that runs in the
    // build's own frame cannot rely on them.
    EXPECT_FALSE(bar->hasLevel());
    Frames(1);
    EXPECT_EQ(bar->level()->Value, 1);
    EXPECT_DOUBLE_EQ(bar->guestsCapacityPrice()->Price.Amount.Value(), 50);
}

TEST_F(BuildPlacementTest, RefusesAnIndexOutsideTheVariants) {
    // The kitchen point has two variants, so -1 and 2 are the nearest indices outside the range.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(BuildInFrame("point.kitchen", index));
        EXPECT_EQ(PlacementOn("point.kitchen"), nullptr);
    }
    // Two refusals leave the point free, and index 1 selects the bar as the second variant.
    EXPECT_TRUE(BuildInFrame("point.kitchen", 1));
    EXPECT_EQ(PlacementOn("point.kitchen")->asset()->Value, &Template("placement.bar"));
}

TEST_F(BuildPlacementTest, AsksForThePointsRequiredRank) {
    // Rank 4 is one short and rank 5 is exactly enough, so the comparison includes the required
    // rank itself.
    player().ReplaceRank(4);
    EXPECT_FALSE(BuildInFrame("point.terrace", 0));
    player().ReplaceRank(5);
    EXPECT_TRUE(BuildInFrame("point.terrace", 0));
    // A point without a requirement takes any rank.
    player().ReplaceRank(1);
    EXPECT_TRUE(BuildInFrame("point.bar", 0));
}

TEST_F(BuildPlacementTest, RefusesABuiltPointAndALockedSite) {
    ASSERT_TRUE(BuildInFrame("point.bar", 0));
    EXPECT_FALSE(BuildInFrame("point.bar", 0));
    EXPECT_EQ(contexts.placement().count(), 1U);

    // The site is created without a lock. The flag seen after the next frame comes from the
    // point's definition.
    GameEntity& cellar = Site("point.cellar");
    EXPECT_FALSE(BuildInFrame("point.cellar", 0));
    EXPECT_TRUE(cellar.isLock());
    // Once the site exists its own flag decides, so clearing it permits the build although the
    // definition still says locked.
    cellar.isLock(false);
    EXPECT_TRUE(BuildInFrame("point.cellar", 0));
}

TEST_F(BuildPlacementTest, EachBuildOfAVariantCostsMore) {
    ASSERT_TRUE(BuildInFrame("point.bar", 0));
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 900);
    // 100 x (0.5 x 1 + 1) for the second bar.
    ASSERT_TRUE(BuildInFrame("point.kitchen", 1));
    // The first bar took the balance from 1000 to 900. The second costs 150 although it stands on
    // another point, as the count follows the variant, and 900 - 150 leaves 750.
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 750);
}

TEST_F(BuildPlacementTest, TwoBuildsOfOneFrameNeverShareAPointOrOverdraw) {
    CommandEntity& first = Build("point.kitchen", 0);
    CommandEntity& second = Build("point.kitchen", 1);
    std::vector<bool> succeeded;
    lateProbe.action = [&] { succeeded = {first.isSuccess(), second.isSuccess()}; };
    Frames(1);
    // Commands are handled in the order they were created, and the second already sees the point
    // as taken by the first.
    EXPECT_THAT(succeeded, ::testing::ElementsAre(true, false));
    EXPECT_EQ(PlacementOn("point.kitchen")->asset()->Value, &Template("placement.kitchen"));
    // Just the kitchen's price of 50 is taken from 1000; the refused bar costs nothing.
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 950);

    // 160 gold pays the bar (100) but not then the terrace's (150).
    player().ReplaceRank(5);
    SetBalance("item.gold", 160);
    CommandEntity& bar = Build("point.bar", 0);
    CommandEntity& terrace = Build("point.terrace", 0);
    lateProbe.action = [&] { succeeded = {bar.isSuccess(), terrace.isSuccess()}; };
    Frames(1);
    EXPECT_THAT(succeeded, ::testing::ElementsAre(true, false));
    EXPECT_EQ(PlacementOn("point.terrace"), nullptr);
    // The bar is paid before the terrace is checked: 160 - 100 = 60, which is below 150. Checking
    // both against the opening 160 would have let both through and driven the balance below zero.
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 60);
}

TEST_F(BuildPlacementTest, ExactBalanceBuildsAndLowerRefuses) {
    // One gold short refuses and takes nothing, while a balance equal to the price is enough and
    // ends at 0.
    SetBalance("item.gold", 99);
    EXPECT_FALSE(BuildInFrame("point.bar", 0));
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 99);
    SetBalance("item.gold", 100);
    EXPECT_TRUE(BuildInFrame("point.bar", 0));
    EXPECT_DOUBLE_EQ(Balance("item.gold"), 0);
}

}  // namespace
