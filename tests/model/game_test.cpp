/*
 * Pins the slot table of the game context and checks three kinds of behaviour built on it. Unique
 * components live on a holder entity that the context creates on set and destroys on remove, and
 * the Local flag works the same way through isLocal. The battle level is kept apart from the
 * shared level interface. The combat helpers read the two sides from the Combat component of an
 * entity and use the computer flag on the players to tell them apart, so they fail on an entity
 * without a battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/shared/i_level_entity.hpp"
#include "platform/ecs/errors.hpp"
#include "tavern/core_config.hpp"

namespace {

TEST(GameRegistryTest, SlotsFollowTheComponentTable) {
    // The position in this list is the slot number, counted from 0: Price is the tenth name and
    // has slot 9. Inserting a name in the middle shifts the slots behind it, and the checks below
    // have to move along.
    const std::vector<std::string> expected{"UIAudioSource",
                                            "PostprocessCallbacks",
                                            "Id",
                                            "Lock",
                                            "Placement",
                                            "PlacementPoint",
                                            "GameObject",
                                            "Local",
                                            "Init",
                                            "Price",
                                            "Combat",
                                            "CombatEnd",
                                            "Level",
                                            "Step",
                                            "Zone",
                                            "CoreConfig",
                                            "GameGameObjectListener",
                                            "GameGameObjectRemovedListener",
                                            "GamePlacementListener",
                                            "GamePlacementRemovedListener",
                                            "GamePriceListener",
                                            "GameSelectedListener",
                                            "GameSelectedRemovedListener",
                                            "LevelListener",
                                            "LevelRemovedListener",
                                            "ItemsProvider",
                                            "LootboxCounters",
                                            "LootItem",
                                            "PriceIncreaseLevel",
                                            "StoreId",
                                            "BattleCamera",
                                            "MainCamera",
                                            "StrategyCamera",
                                            "PlacementPointView",
                                            "Selected",
                                            "ZoneListener",
                                            "ZoneRemovedListener"};
    EXPECT_EQ(GameComponentsLookup::componentNames(), expected);
    EXPECT_EQ(GameComponentsLookup::TotalComponents, 37);
    EXPECT_EQ(GameComponentsLookup::Price, 9);
    EXPECT_EQ(GameComponentsLookup::CoreConfig, 15);
    EXPECT_EQ(GameComponentsLookup::LootboxCounters, 26);
    EXPECT_EQ(GameComponentsLookup::LootItem, 27);
    EXPECT_EQ(GameComponentsLookup::ZoneRemovedListener, 36);

    const std::vector<std::type_index>& types = GameComponentsLookup::componentTypes();
    // An assertion that ends the test on a mismatch, because the unchecked indexing below would
    // read past the end of a shorter table.
    ASSERT_EQ(types.size(), 37u);
    EXPECT_EQ(types[15], std::type_index(typeid(CoreConfigComponent)));
    // Spot check for a name that other contexts use too: this slot must hold the battle level
    // type.
    EXPECT_EQ(types[12], std::type_index(typeid(CoreCombat::Components::Game::LevelComponent)));
    EXPECT_EQ(GameMatcher::UIAudioSource().allOfIndices(), std::vector<int>{0});
    EXPECT_EQ(GameMatcher::ZoneRemovedListener().allOfIndices(), std::vector<int>{36});
}

TEST(GameRegistryTest, LevelIsTheBattleLevelAndNoSharedUpgradeLevel) {
    // Checked at compile time: a change of the component type or of the base classes breaks the
    // build before any test runs.
    static_assert(std::is_same_v<decltype(std::declval<GameEntity&>().level()),
                                 CoreCombat::Components::Game::LevelComponent*>);
    static_assert(!std::is_base_of_v<ILevelEntity, GameEntity>);
    GameContext context;
    // Held as the plain base type, so the casts below ask at run time which interfaces the entity
    // really has, as code without knowledge of GameEntity would.
    ecs::Entity* entity = context.CreateEntity();
    EXPECT_EQ(dynamic_cast<ILevelEntity*>(entity), nullptr);
    EXPECT_NE(dynamic_cast<IPriceEntity*>(entity), nullptr);
    EXPECT_NE(dynamic_cast<ILocalEntity*>(entity), nullptr);
}

TEST(GameUniqueTest, CoreConfigHolderKeepsTheAsset) {
    const Core::Scriptables::CoreConfig first;
    const Core::Scriptables::CoreConfig second;
    GameContext context;
    // Setting the value also creates the entity that carries it, and that entity is returned.
    GameEntity* holder = context.SetCoreConfig(&first);
    // Replacing changes the value on the existing holder, so the entity stays the same while the
    // pointer moves from first to second.
    context.ReplaceCoreConfig(&second);
    EXPECT_EQ(context.coreConfigEntity(), holder);
    EXPECT_EQ(context.coreConfig()->value, &second);
    // Removing the value destroys the holder with it, which shows in the disabled entity.
    context.RemoveCoreConfig();
    EXPECT_FALSE(context.hasCoreConfig());
    EXPECT_FALSE(holder->isEnabled());
}

TEST(GameUniqueTest, GetterAndRemoveWithoutAHolderFail) {
    GameContext context;
    // Reading a value without a holder throws, whereas localEntity() in the next test answers null
    // for the same situation.
    EXPECT_THROW(context.coreConfig(), ecs::EcsException);
    EXPECT_THROW(context.RemoveMainCamera(), ecs::EcsException);
    // The failed calls must not leave a holder behind.
    EXPECT_EQ(context.count(), 0);
}

TEST(GameUniqueTest, LocalFlagOnTheContextMakesAndDestroysOneHolder) {
    GameContext context;
    EXPECT_EQ(context.localEntity(), nullptr);
    context.isLocal(true);
    GameEntity* local = context.localEntity();
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->isLocal());
    // Setting the flag a second time has to keep the existing holder. A second entity would raise
    // the count to 2.
    context.isLocal(true);
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(context.localEntity(), local);
    context.isLocal(false);
    EXPECT_FALSE(context.isLocal());
    EXPECT_FALSE(local->isEnabled());
    EXPECT_EQ(context.count(), 0);
}

class GameCombatTest : public ::testing::Test {
protected:
    GameContext game;
    PlayerContext players;
    PlayerEntity* commander = players.CreateEntity();
    PlayerEntity* opponent = players.CreateEntity();
    GameEntity* local = game.CreateEntity();
};

TEST_F(GameCombatTest, SidesFollowTheComputerFlag) {
    // The flag sits on the player, not on the battle, and has to be there when the helpers are
    // asked. Here the second side carries it, so the second side is the computer's.
    opponent->isCombatAI(true);
    local->AddCombat(commander, opponent);
    EXPECT_EQ(local->CombatPlayerAI(), opponent);
    EXPECT_EQ(local->CombatPlayerNonAI(), commander);

    // Without the flag on Player2 the first side counts as the computer's.
    local->ReplaceCombat(opponent, commander);
    // Now no player carries the flag and the sides are swapped. The opponent is still the
    // computer's side, this time only because it stands first.
    opponent->isCombatAI(false);
    EXPECT_EQ(local->CombatPlayerAI(), opponent);
    EXPECT_EQ(local->CombatPlayerNonAI(), commander);
}

TEST_F(GameCombatTest, EnemyIsTheOtherSide) {
    // Neither player is flagged here: the enemy follows from the two sides alone, so asking for
    // one gives the other in both directions.
    local->AddCombat(commander, opponent);
    EXPECT_EQ(local->GetEnemyPlayer(commander), opponent);
    EXPECT_EQ(local->GetEnemyPlayer(opponent), commander);
}

TEST_F(GameCombatTest, HelpersNeedABattle) {
    // No Combat was added to the entity. The helpers report that as a missing component instead of
    // returning null.
    EXPECT_THROW(local->CombatPlayerAI(), ecs::EntityDoesNotHaveComponentException);
    EXPECT_THROW(local->GetEnemyPlayer(commander), ecs::EntityDoesNotHaveComponentException);
}

}  // namespace
