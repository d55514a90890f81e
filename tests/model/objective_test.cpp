/*
 * Pins the slot table of the objective context and checks how an objective finds its complexity
 * level. A custom level on the objective wins. Otherwise both the owner and the definition are
 * needed, and without either of them the level is 1. With both, the group of the definition
 * decides: an objective without a group, or in a group with shared levels, takes the owner's
 * objective counter, and one in a group with its own levels takes the owner's progress in that
 * group. Counter and progress also count as 1 while the owner has none.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "gen/shared/i_destroyed_entity.hpp"
#include "gen/shared/i_init_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "progression/objective_group.hpp"

namespace {

TEST(ObjectiveRegistryTest, SlotsFollowTheComponentTable) {
    // Slots follow this order from 0, so Complete, the fifteenth name, has slot 14. The numbers
    // checked below change when a name is inserted before them.
    const std::vector<std::string> expected{"BuildPlacementTaskListener",
                                            "CollectCountListener",
                                            "CollectCurrencyListener",
                                            "CollectTakeLootListener",
                                            "CompleteListener",
                                            "CurrencyRewardListener",
                                            "FuseItemsListener",
                                            "GenericReward",
                                            "Asset",
                                            "BuildPlacementTask",
                                            "CollectCountComplexity",
                                            "CollectCount",
                                            "CollectCurrency",
                                            "CollectTakeLoot",
                                            "Complete",
                                            "Complicate",
                                            "CurrencyReward",
                                            "CurrencyRewardFromCollected",
                                            "CurrencyRewardFromLevel",
                                            "CustomLevel",
                                            "Daily",
                                            "Destroyed",
                                            "FuseItems",
                                            "Index",
                                            "Init",
                                            "PlacementRankTask",
                                            "Player",
                                            "PlayerRankTask",
                                            "Progress",
                                            "Reward",
                                            "ServeGuests",
                                            "VisitZone",
                                            "PlacementRankTaskListener",
                                            "PlayerRankTaskListener",
                                            "ProgressListener",
                                            "RewardListener",
                                            "ServeGuestsListener",
                                            "StoreId",
                                            "VisitZoneListener"};
    EXPECT_EQ(ObjectiveComponentsLookup::componentNames(), expected);
    EXPECT_EQ(ObjectiveComponentsLookup::TotalComponents, 39);
    const std::vector<std::type_index>& types = ObjectiveComponentsLookup::componentTypes();
    // Checked access, so a table that is too short fails with an exception instead of an invalid
    // read.
    EXPECT_EQ(types.at(7),
              std::type_index(typeid(Meta::Components::Objective::GenericRewardComponent)));
    EXPECT_EQ(types.at(37), std::type_index(typeid(Storage::Components::StoreIdComponent)));
    EXPECT_EQ(ObjectiveMatcher::Complete().allOfIndices(), std::vector<int>{14});
    EXPECT_EQ(ObjectiveMatcher::Destroyed().allOfIndices(), std::vector<int>{21});
}

TEST(ObjectiveRegistryTest, OwnInitAndDestroyedAreNoSharedFlags) {
    ObjectiveContext context;
    // The base pointer makes the casts ask at run time which shared interfaces the entity has.
    ecs::Entity* objective = context.CreateEntity();
    // The objective has components named Init and Destroyed, but they are its own types. Code that
    // works on the shared flags must not pick up objectives, while the shared store id below is
    // really shared.
    EXPECT_EQ(dynamic_cast<IInitEntity*>(objective), nullptr);
    EXPECT_EQ(dynamic_cast<IDestroyedEntity*>(objective), nullptr);
    EXPECT_NE(dynamic_cast<IStoreIdEntity*>(objective), nullptr);
}

TEST(ObjectiveRegistryTest, AssetGivesItsDefinition) {
    ObjectiveContext context;
    const ObjectiveScriptableEntity definition;
    ObjectiveEntity* objective = context.CreateEntity();
    objective->AddAsset(&definition);
    // Read through the common asset interface, which has to lead to the same definition that was
    // added.
    const Common::Components::IAssetComponent& asset = *objective->asset();
    EXPECT_EQ(asset.AssetEntity(), &definition);
}

// One objective and one owner, not yet connected. Each test adds only the parts its rule needs, so
// a missing part is a real absence.
class ComplexityLevelTest : public ::testing::Test {
protected:
    ObjectiveContext objectives;
    PlayerContext players;
    PlayerEntity* owner = players.CreateEntity();
    ObjectiveEntity* objective = objectives.CreateEntity();
    // The flag tells whether the group shares its level: false means it counts its own, true means
    // it relies on the owner's objective counter.
    const ObjectiveGroup ownLevels{false};
    const ObjectiveGroup sharedLevels{true};
    const ObjectiveScriptableEntity ungrouped;
    const ObjectiveScriptableEntity grouped{&ownLevels};
    const ObjectiveScriptableEntity sharing{&sharedLevels};
};

TEST_F(ComplexityLevelTest, CustomLevelComesFirst) {
    // Neither owner nor definition is set, so the custom level has to be answered before either is
    // looked for.
    objective->AddCustomLevel(7);
    EXPECT_EQ(objective->ComplexityLevel(), 7);
}

TEST_F(ComplexityLevelTest, WithoutOwnerOrDefinitionItIsOne) {
    // The counter is 5 throughout this test, so a result of 1 shows that it was not consulted
    // while a part was missing.
    owner->AddObjectiveCounter(5);
    objective->AddAsset(&ungrouped);
    EXPECT_EQ(objective->ComplexityLevel(), 1);
    // Now the other way round: the owner with the counter is there and the definition is gone.
    objective->RemoveAsset();
    objective->AddPlayer(owner);
    EXPECT_EQ(objective->ComplexityLevel(), 1);
    // References left empty count as missing.
    objective->AddAsset(nullptr);
    EXPECT_EQ(objective->ComplexityLevel(), 1);
    // A valid definition again, so that the empty owner set next is the only missing part.
    objective->ReplaceAsset(&ungrouped);
    objective->ReplacePlayer(nullptr);
    EXPECT_EQ(objective->ComplexityLevel(), 1);
}

TEST_F(ComplexityLevelTest, UngroupedOrSharedGroupsUseTheObjectiveCounter) {
    objective->AddPlayer(owner);
    objective->AddAsset(&ungrouped);
    // Both parts are there, but the owner has no counter yet, which counts as level 1.
    EXPECT_EQ(objective->ComplexityLevel(), 1);
    owner->AddObjectiveCounter(5);
    EXPECT_EQ(objective->ComplexityLevel(), 5);
    objective->ReplaceAsset(&sharing);
    // A tempting wrong source: the group has a progress of 9, yet the level has to stay at the
    // counter's 5 because the group is a shared one.
    owner->AddObjectivesProgress({{&sharedLevels, 9}});
    EXPECT_EQ(objective->ComplexityLevel(), 5);
}

TEST_F(ComplexityLevelTest, OwnGroupsUseTheGroupLevel) {
    objective->AddPlayer(owner);
    objective->AddAsset(&grouped);
    owner->AddObjectiveCounter(5);
    // The group has no progress yet, so the level is 1. The counter of 5 must not step in for it.
    EXPECT_EQ(objective->ComplexityLevel(), 1);
    // With an entry for this group the level follows it, 3 instead of the counter's 5.
    owner->AddObjectivesProgress({{&ownLevels, 3}});
    EXPECT_EQ(objective->ComplexityLevel(), 3);
    // Asked directly, the owner gives 1 for a group without an entry, and for no group at all.
    EXPECT_EQ(owner->GetObjectiveGroupLevel(&sharedLevels), 1);
    EXPECT_EQ(owner->GetObjectiveGroupLevel(nullptr), 1);
}

}  // namespace
