/*
 * Saves a filled world into a temporary folder, loads the file into a second world on the same
 * folder, and compares both the document and the rebuilt entities. The two worlds have different
 * asset objects under the same identifiers, so references have to find their way back through the
 * registry. Loading goes through LoadAndRebuild, because Load alone leaves the rebuilding to the
 * service's Cleanup. Two further tests compare the texts of two equal worlds and measure time away
 * across a change of clock offset.
 */
#include <gtest/gtest.h>

#include "rich_state.hpp"

namespace Storage::Testing {
namespace {

std::string ReadSaveFile(SaveWorld& world) {
    return FileOperations().ReadAll(world.service->SaveFilePath());
}

TEST(RoundTripTest, ARichStateComesBackAsTheSameDocument) {
    TempFolder folder;
    std::string written;
    {
        SaveWorld first(folder.path());
        BuildRichState(first);
        first.service->Persist();
        written = ReadSaveFile(first);
    }
    SaveWorld second(folder.path());
    second.LoadAndRebuild();
    // Document packs without saving, so LastLeave is still the loaded value and can equal the one
    // Persist wrote.
    EXPECT_EQ(Expand(second.Document()), Expand(written));

    // The rebuilt entities hold the values themselves, not only their texts.
    const Assets& a = second.assets;
    PlacementEntity* bar = GetEntityWithOwnerPoint(second.contexts.placement(), a.barPoint);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->asset()->Value, a.bar);
    EXPECT_EQ(bar->level()->Value, 12);
    EXPECT_EQ(bar->revenueScale()->Value.Value(), 6.0);
    EXPECT_EQ(bar->itemMakingRank()->Value, 3);
    EXPECT_EQ(bar->itemMakingRankPrice()->Currency, a.gems);
    EXPECT_EQ(bar->guests()->Capacity, 8);
    EXPECT_TRUE(bar->isInit());
    // The worker is made again from its card, with what its definition does not give.
    ASSERT_EQ(bar->workers()->Units.size(), 1u);
    UnitEntity* hero = *bar->workers()->Units.begin();
    EXPECT_EQ(hero->asset()->Value, a.hero);
    InventoryEntity* card = hero->cardItem()->Item;
    EXPECT_EQ(card->asset()->Value, a.heroCard);
    EXPECT_EQ(card->targetUnit()->Value, hero);
    EXPECT_EQ(card->level()->Value, 7);
    // The hero's asset sets a maximum of 100, so 55.5 has to come from the file.
    EXPECT_EQ(hero->health()->Value, 55.5f);
    EXPECT_EQ(hero->health()->MaxValue, 100.0f);
    // This seed is above 2147483647, so it would not survive a detour through a signed 32-bit
    // integer.
    EXPECT_EQ(hero->seed()->Value, 3141592653u);
    EXPECT_EQ(hero->combatIndex()->Value, 1);
    EXPECT_EQ(hero->placement()->Target, bar);
    EXPECT_EQ(hero->placementIndex()->Value, 0);
    ASSERT_TRUE(hero->hasEquipment());
    EXPECT_EQ(hero->equipment()->Slots, std::vector<const EquipmentSlot*>{a.headSlot});
    ASSERT_EQ(hero->equipment()->Items.size(), 1u);
    InventoryEntity* helmet = hero->equipment()->Items[0];
    EXPECT_EQ(helmet->asset()->Value, a.helmet);
    EXPECT_EQ(helmet->targetUnit()->Value, hero);
    // The hero is both a worker of the bar and a member of the party; a count of 1 shows that both
    // lists share one rebuilt unit.
    EXPECT_EQ(second.contexts.unit().count(), 1);

    PlayerEntity& player = second.player();
    EXPECT_EQ(player.combatUnits()->Units, std::vector<UnitEntity*>{hero});
    EXPECT_EQ(player.combatUnits()->UnitCards, std::vector<InventoryEntity*>{card});
    EXPECT_EQ(player.rank()->Value, 9);
    EXPECT_EQ(player.objectivesProgress()->Levels.at(a.group), 4);
    EXPECT_TRUE(player.zonePoint()->Visited.contains(glm::ivec2(1, 3)));
    EXPECT_EQ(player.lastLeave()->Time, At());
    EXPECT_TRUE(player.isLoaded());
    EXPECT_TRUE(second.point(a.barPoint).isInit());
    EXPECT_TRUE(second.point(a.kitchenPoint).isLock());
    EXPECT_EQ(second.cameraRig->transform().position(), glm::vec3(12.5f, 0, -3.25f));
}

TEST(RoundTripTest, TheSameStateGivesTheSameText) {
    TempFolder folder;
    SaveWorld first(folder.path());
    BuildRichState(first);
    TempFolder other;
    SaveWorld second(other.path());
    BuildRichState(second);
    // The raw texts are compared here, without Expand, so spelling and order count as well as
    // values.
    EXPECT_EQ(first.Document(), second.Document());
}

TEST(RoundTripTest, TimeAwayIsMeasuredFromTheStoredMomentWhateverTheOffset) {
    TempFolder folder;
    {
        SaveWorld first(folder.path());
        first.clock.SetOffset(std::chrono::minutes(330));
        first.service->Persist();
    }
    SaveWorld second(folder.path());
    second.clock.SetOffset(std::chrono::minutes(-480));  // the device moved time zones
    second.clock.Set(At(7200));
    second.LoadAndRebuild();
    // The save happens at +05:30 and the load 7200 seconds later at -08:00. Subtracting local
    // wall-clock times would give 2 - 13.5 = -11.5 hours; subtracting moments gives 2.
    EXPECT_EQ(second.clock.Now() - second.player().lastLeave()->Time, std::chrono::hours(2));
}

}  // namespace
}  // namespace Storage::Testing
