/*
 * Checks the generated UI context: its slot table, a matcher built from one slot, and the unique
 * Selection component. Selection points at entities of another context, so the second test also
 * creates placements to select.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/placement.hpp"
#include "gen/ui.hpp"

namespace {

TEST(UIRegistryTest, SlotsFollowTheComponentTable) {
    const std::vector<std::string> expected{
        "BattleUI", "Canvas",    "Destroyed", "InstantSnap", "Lifespan",  "LifespanStartTime",
        "Rect",     "Selection", "SnapPoint", "SnapTarget",  "StrategyUI"};
    EXPECT_EQ(UIComponentsLookup::componentNames(), expected);
    EXPECT_EQ(UIComponentsLookup::TotalComponents, 11);
    // A matcher for a single component lists just its slot, and "BattleUI" comes first at 0.
    EXPECT_EQ(UIMatcher::BattleUI().allOfIndices(), std::vector<int>{0});
}

// Changing the selection keeps the holder and swaps the pointer in it; removing it destroys the
// holder, not the selected placement.
TEST(UIUniqueTest, SelectionLivesOnItsOwnHolder) {
    PlacementContext placements;
    PlacementEntity* first = placements.CreateEntity();
    PlacementEntity* second = placements.CreateEntity();
    UIContext context;
    context.ReplaceSelection(first);
    UIEntity* holder = context.selectionEntity();
    context.ReplaceSelection(second);
    EXPECT_EQ(context.selectionEntity(), holder);
    // Selection stores the interface pointer, so the placement is cast to the same type before
    // comparing.
    EXPECT_EQ(context.selection()->Entity, static_cast<ISelectedEntity*>(second));
    context.RemoveSelection();
    EXPECT_FALSE(context.hasSelection());
    EXPECT_FALSE(holder->isEnabled());
}

}  // namespace
