/*
 * Builds a dungeon run by hand in a world on a temporary folder, saves it with Persist, loads it
 * back with LoadAndRebuild and checks what the player then holds. Saving and loading happen in the
 * same world, so the player reference taken before the save is also the one checked after it.
 * Party members are read anew through combatUnits, since the pointers used to build them need not
 * be the restored ones. The cases differ in how far the run has come: in battle, between battles
 * with three members, and picked but not yet given combat places.
 */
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
    // Setting the flag makes the local game entity that the next line dereferences, so the order
    // matters.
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
    // Health above zero together with the death flag is deliberate: a load that worked out death
    // from health would bring this member back alive.
    hero->AddHealth(12.5f, 100.0f);
    hero->isDied(true);
    hero->AddCombatIndex(0);
    hero->AddCardItem(card);
    // Card and unit point at each other, and both links are set by hand.
    card->AddTargetUnit(hero);

    ecs::OrderedSet<glm::ivec2, Vector2IntHash> visited;
    // The cell (2, 0) is not symmetric, so swapped coordinates would show up, and (1, 0) is left
    // out to be checked as unvisited.
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(1, 1), glm::ivec2(2, 0)}) {
        visited.insert(cell);
    }
    player.AddZonePoint(1, 2, 0, false, visited);
    player.AddCombatUnits(std::vector<InventoryEntity*>{card}, std::vector<UnitEntity*>{hero});
    player.AddZoneRewards({a.chest});
    player.AddDungeonLevel(3);

    // From here on the battle is built: an opponent with units but no cards, the combat and step
    // on the game entity, and the player's own battle flags. The enemy shares combat index 0 with
    // the hero, as places are counted per side.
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
    // The battle is dropped, not finished: no combat end may be left behind for the run to react
    // to.
    EXPECT_FALSE(game.isCombatEnd());
    // The old opponent pointer is used only to ask whether the entity is still enabled.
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

// The party comes back in its own order, each member with its own card, wounds and death,
// whatever order the cards and units were made in.
TEST(DungeonSaveTest, APartyOfThreeCardsKeepsItsOrderAndEachMembersState) {
    // A row's position is the combat slot and card is the index into the tables below. In the
    // first party slot 0 holds the archer, slot 1 the hero and slot 2 the knight. In neither party
    // does a slot hold the card of its own number, so a load that fell back to creation order
    // would fail in every slot.
    const struct Member {
        int card;  // 0 hero, 1 knight, 2 archer
        float health;
        bool died;
    } parties[][3] = {
        {{2, 40.0f, false}, {0, 0.0f, true}, {1, 75.5f, false}},
        {{1, 10.0f, false}, {2, 99.0f, false}, {0, 0.0f, true}},
    };
    for (const auto& party : parties) {
        // A new folder and world per party keep the second round from loading the first one's
        // save.
        TempFolder folder;
        SaveWorld world(folder.path());
        const Assets& a = world.assets;
        world.contexts.game().isLocal(true);
        PlayerEntity& player = world.player();
        // The order of both tables must match the numbers in Member::card.
        const InventoryScriptableEntity* cards[] = {a.heroCard, a.knightCard, a.archerCard};
        const UnitScriptableEntity* units[] = {a.hero, a.knight, a.archer};

        // Cards and units are made in the card table's order, not the party's.
        InventoryEntity* items[3];
        UnitEntity* members[3];
        for (int i = 0; i < 3; ++i) {
            items[i] = world.contexts.inventory().CreateEntity();
            items[i]->AddAsset(cards[i]);
            items[i]->AddPlayer(&player);
            items[i]->AddUnit(units[i]);
            items[i]->isPrimaryItem(true);
            members[i] = world.contexts.unit().CreateEntity();
            members[i]->AddAsset(units[i]);
        }
        std::vector<InventoryEntity*> partyCards;
        std::vector<UnitEntity*> partyUnits;
        for (int slot = 0; slot < 3; ++slot) {
            const Member& m = party[slot];
            // Looks the unit up by card, not by slot: for slot 0 of the first party this is
            // members[2], the archer, which gets 40 health, combat index 0 and items[2] as its
            // card.
            UnitEntity* unit = members[m.card];
            unit->AddHealth(m.health, 100.0f);
            unit->isDied(m.died);
            unit->AddCombatIndex(slot);
            unit->AddCardItem(items[m.card]);
            items[m.card]->AddTargetUnit(unit);
            partyCards.push_back(items[m.card]);
            partyUnits.push_back(unit);
        }
        player.AddZonePoint(0, 1, 0, false, ecs::OrderedSet<glm::ivec2, Vector2IntHash>{});
        player.AddCombatUnits(partyCards, partyUnits);

        world.service->Persist();
        world.LoadAndRebuild();

        ASSERT_TRUE(player.hasCombatUnits());
        const auto& back = *player.combatUnits();
        // Both lists are optional, so their presence and size are asserted before the loop indexes
        // them.
        ASSERT_TRUE(back.UnitCards && back.Units);
        ASSERT_EQ(back.UnitCards->size(), 3u);
        ASSERT_EQ(back.Units->size(), 3u);
        for (int slot = 0; slot < 3; ++slot) {
            const Member& m = party[slot];
            SCOPED_TRACE("slot " + std::to_string(slot));
            InventoryEntity* card = (*back.UnitCards)[slot];
            UnitEntity* unit = (*back.Units)[slot];
            EXPECT_EQ(card->asset()->Value, cards[m.card]);
            EXPECT_EQ(unit->asset()->Value, units[m.card]);
            EXPECT_EQ(unit->health()->Value, m.health);
            EXPECT_EQ(unit->isDied(), m.died);
            ASSERT_TRUE(unit->hasCombatIndex());
            EXPECT_EQ(unit->combatIndex()->Value, slot);
            ASSERT_TRUE(unit->hasCardItem());
            // Compares entities, not assets: the unit must link to the very card that stands in
            // the same slot of the party.
            EXPECT_EQ(unit->cardItem()->Item, card);
        }
    }
}

// A run saved in the frame it began: the party is picked but not yet set up for the run (no
// combat places). It comes back with its cards and without units, as the run has it before
// its set-up, so that the set-up runs after the load.
TEST(DungeonSaveTest, APartyNotYetSetUpForItsRunComesBackToBeSetUp) {
    TempFolder folder;
    SaveWorld world(folder.path());
    const Assets& a = world.assets;
    world.contexts.game().isLocal(true);
    PlayerEntity& player = world.player();
    InventoryEntity* card = world.contexts.inventory().CreateEntity();
    card->AddAsset(a.heroCard);
    card->AddPlayer(&player);
    card->AddUnit(a.hero);
    card->isPrimaryItem(true);
    // Unlike the units in the tests above, this one gets no combat index, which is what marks the
    // party as not set up.
    UnitEntity* hero = world.contexts.unit().CreateEntity();
    hero->AddAsset(a.hero);
    hero->AddHealth(0.0f, 100.0f);
    hero->AddCardItem(card);
    card->AddTargetUnit(hero);
    player.AddZonePoint(0, 0, 0, true, ecs::OrderedSet<glm::ivec2, Vector2IntHash>{});
    // Only the cards are given; the unit is reachable through its card's target link alone.
    player.AddCombatUnits(std::vector<InventoryEntity*>{card}, std::nullopt);

    world.service->Persist();
    world.LoadAndRebuild();

    ASSERT_TRUE(player.hasCombatUnits());
    const auto& back = *player.combatUnits();
    ASSERT_TRUE(back.UnitCards);
    ASSERT_EQ(back.UnitCards->size(), 1u);
    EXPECT_EQ((*back.UnitCards)[0]->asset()->Value, a.heroCard);
    // The list has to be absent, not merely empty.
    EXPECT_FALSE(back.Units) << "a party without combat places is set up again";
    // The unit itself survives the load and stays linked to its card, still without a combat
    // place.
    ASSERT_TRUE((*back.UnitCards)[0]->hasTargetUnit());
    EXPECT_FALSE((*back.UnitCards)[0]->targetUnit()->Value->hasCombatIndex());
}

}  // namespace
}  // namespace Storage::Testing
