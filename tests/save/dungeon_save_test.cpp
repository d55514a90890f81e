#include <gtest/gtest.h>

#include "save_world.hpp"

namespace Storage::Testing {
namespace {

// A run in the middle of a battle, with a party member that is not a worker: the save keeps
// the run and the party, not the battle.
TEST(DungeonSaveTest, ARunComesBackAtItsLevelWithItsPartyAndWithoutItsBattle) {
    TempFolder folder;
    SaveWorld world(folder.path());
    const Assets& a = world.assets;
    world.contexts.game().isLocal(true);
    GameEntity& game = *world.contexts.game().localEntity();
    PlayerEntity& player = world.player();

    InventoryEntity* card = world.contexts.inventory().CreateEntity();
    card->AddAsset(a.heroCard);
    card->AddPlayer(&player);
    card->AddUnit(a.hero);
    card->isPrimaryItem(true);
    UnitEntity* hero = world.contexts.unit().CreateEntity();
    hero->AddAsset(a.hero);
    hero->AddHealth(12.5f, 100.0f);
    hero->isDied(true);
    hero->AddCombatIndex(0);
    hero->AddCardItem(card);
    card->AddTargetUnit(hero);

    ecs::OrderedSet<glm::ivec2, Vector2IntHash> visited;
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(1, 1), glm::ivec2(2, 0)}) {
        visited.insert(cell);
    }
    player.AddZonePoint(1, 2, 0, false, visited);
    player.AddCombatUnits(std::vector<InventoryEntity*>{card}, std::vector<UnitEntity*>{hero});
    player.AddZoneRewards({a.chest});
    player.AddDungeonLevel(3);

    PlayerEntity* opponent = world.contexts.player().CreateEntity();
    opponent->isCombatAI(true);
    UnitEntity* enemy = world.contexts.unit().CreateEntity();
    enemy->isEnemy(true);
    enemy->AddCombatIndex(0);
    opponent->AddCombatUnits(std::nullopt, std::vector<UnitEntity*>{enemy});
    game.AddCombat(&player, opponent);
    game.AddStep(&player, 0);
    player.isInCombat(true);
    player.isCombatStep(true);
    player.AddStepUnit(0);

    world.service->Persist();
    world.LoadAndRebuild();

    EXPECT_FALSE(game.hasCombat());
    EXPECT_FALSE(game.hasStep());
    EXPECT_FALSE(game.isCombatEnd());
    EXPECT_FALSE(opponent->isEnabled());
    EXPECT_FALSE(player.isInCombat());

    ASSERT_TRUE(player.hasZonePoint());
    const auto& point = *player.zonePoint();
    EXPECT_EQ(point.ZoneIndex, 1);
    EXPECT_EQ(point.LineIndex, 2);
    EXPECT_EQ(point.LevelIndex, 0);
    EXPECT_FALSE(point.IsCompleted);
    EXPECT_TRUE(point.HasVisited(1, 1));
    EXPECT_TRUE(point.HasVisited(2, 0));
    EXPECT_FALSE(point.HasVisited(1, 0));
    EXPECT_EQ(player.zoneRewards()->Items, std::vector<const LootItem*>{a.chest});
    EXPECT_EQ(player.dungeonLevel()->Value, 3);

    // The party member comes back as it was, though it is no worker.
    ASSERT_TRUE(player.combatUnits()->Units);
    ASSERT_EQ(player.combatUnits()->Units->size(), 1u);
    UnitEntity* back = player.combatUnits()->Units->front();
    EXPECT_EQ(back->health()->Value, 12.5f);
    EXPECT_TRUE(back->isDied());
    ASSERT_TRUE(back->hasCombatIndex());
    EXPECT_EQ(back->combatIndex()->Value, 0);
    EXPECT_TRUE(player.isLoaded());
}

}  // namespace
}  // namespace Storage::Testing
