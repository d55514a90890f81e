/*
 * Compares the layers of the systems that CoreFeature lists with a table written out by hand. Each
 * row holds a system name and its expected layer, in the order in which SupportedSystems returns
 * the systems. Rows and systems are matched by index alone, and the name serves as the label of a
 * failure. When a system is added, removed, moved or given another layer, the table has to change
 * at the same position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_type.hpp"
#include "tavern/core_feature.hpp"

namespace {

using Core::OrderingLayerType;

// The layer every tavern system runs in, in the feature's order. A system in the wrong layer
// runs before what it depends on (a stacking before the gains it merges) or at the wrong end
// of the frame (a cleanup before the events that still read its entities).
TEST(CoreFeatureTest, EverySystemRunsInItsLayer) {
    constexpr OrderingLayerType B = OrderingLayerType::Basic;
    constexpr OrderingLayerType P = OrderingLayerType::Processing;
    constexpr OrderingLayerType Pp = OrderingLayerType::Postprocessing;
    constexpr OrderingLayerType L = OrderingLayerType::Late;
    struct Row {
        const char* system;
        OrderingLayerType layer;
    };
    // The order of the rows is part of the test. A row added in the wrong place shifts the rows
    // after it by one, so they are compared with a neighbour's system and failures appear under
    // misleading names.
    const std::vector<Row> table = {
        {"InitGameSystem", B},
        {"InitPlacementPointSystem", B},
        {"SpawnGuestsSystem", B},
        {"CleanupGameFlagsSystem", Pp},
        {"UpdatePlayerRankSystem", B},
        {"UpdateServiceWorkersCapacitySystem", B},
        {"SetupServiceWorkerFSMSystem", P},
        {"GiveRateFromPlacementRankSystem", B},
        {"InitUnitSystem", P},
        {"InitDefaultItemsSystem", Pp},
        {"DependenciesPlacementsSystem", B},
        {"SetupFSMSystem", P},
        {"SetupDefaultFSMSystem", Pp},
        {"CreateCardItemUnitSystem", B},
        {"UpdateFromCardItemSystem", P},
        {"ProcessWorkRewardSystem", B},
        {"ProcessTakeRevenueSystem", B},
        {"ProcessRateSystem", P},
        {"HideIdleWorkerSystem", Pp},
        {"CleanupNewPlacementUnitSystem", L},
        {"CleanupUnitCoreFlagsSystems", B},
        {"DestroyUnitSystem", L},
        {"InitPlacementSystem", B},
        {"UpdateRankSystem", P},
        {"ReplaceMakingCapacitySystem", P},
        {"ItemsMakingSystem", B},
        {"ItemsStorageEnsureSystem", B},
        {"OrderMarginSystem", P},
        {"CalcBaseRevenueSystem", P},
        {"CalcProcessRateFromBaseSystem", B},
        {"CleanupPlacementFlagsSystem", L},
        {"DestroyPlacementSystem", Pp},
        {"InitInventoryItemSystem", B},
        {"UpdateCardRankLevelSystem", B},
        {"StackUnitCardSystem", P},
        {"StackCurrencySystem", P},
        {"UnstackEquipmentItemsSystem", P},
        {"DestroyEmptyItemsSystem", L},
        {"CleanupStorageDestroyedItemSystem", B},
        {"CleanupGiveItemsSystem", B},
        {"DestroyItemSystem", Pp},
        {"TakeRevenueSystem", B},
        {"BuildPlacementSystem", B},
        {"UpgradePlacementSystem", B},
        {"UpgradeGuestsCapacitySystem", B},
        {"UpgradeWorkersCapacitySystem", B},
        {"UpgradeItemsMakingCapacitySystem", B},
        {"DetachWorkerSystem", B},
        {"AttachWorkerSystem", B},
        {"DestructItemSystem", B},
        {"StartMakingItemSystem", B},
        {"TakeMakingResultSystem", B},
        {"AttachServiceWorkerSystem", B},
        {"DetachServiceWorkerSystem", B},
        {"GiveOrderSystem", B},
        {"UpgradeUnitSystem", B},
        {"UpgradeUnitRankSystem", B},
        {"UpgradeEquipmentSystem", B},
        {"UpgradeItemRankSystem", B},
        {"UpgradeGuestsRankSystem", B},
        {"SetupEquipmentSystem", B},
        {"CleanupCommandsSystem", B},
        {"CreateEntityGameObjectSystem", B},
        {"CleanupGameEventSystem", L},
    };

    const std::vector<Core::SystemType> systems = Core::CoreFeature().SupportedSystems();
    // Stops the test when the counts differ. The loop indexes both vectors with the same i, so
    // with fewer systems than rows it would read past the end of systems.
    ASSERT_EQ(systems.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Adds the system name to a failure in this pass, since the two layers alone do not tell
        // which row is wrong. EXPECT_EQ lets the loop go on, so one run reports all the
        // mismatches.
        SCOPED_TRACE(table[i].system);
        EXPECT_EQ(systems[i].layer, table[i].layer);
    }
}

}  // namespace
