/*
 * Follows placements through whole frames of the tavern: built or loaded, completed with level,
 * rank, prices and guests, bringing further placements, and finally destroyed. Tests start a
 * tavern from JSON assets, change entities or issue build commands, advance with Frames and look
 * the result up by its point. The number of frames matters, since building a placement, completing
 * it and unfolding what depends on it can fall in different frames. Where a test must act after
 * the systems of a frame, it hangs a callback on lateProbe and clears it again before the captured
 * locals go away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/entity_link.hpp"
#include "gen/placement/i_placement_rank_listener.hpp"
#include "gen/unit.hpp"
#include "model/contexts_extensions.hpp"
#include "platform/engine/object.hpp"
#include "tests/tavern/systems/tavern_world_fixture.hpp"

namespace {

using Core::Types::CurrencyNumber;

class PlacementLifeCycleTest : public tavern::testing::TavernWorldFixture {
protected:
    // This only files the request; the placement appears on the point once a frame has run.
    CommandEntity& Build(std::string_view point, int index) {
        CommandEntity& command = NewCommand();
        command.AddBuildPlacement(&Point(point), index);
        return command;
    }

    // A placement as the save loader rebuilds it: template first, then its saved parts.
    PlacementEntity& Loaded(std::string_view data, std::string_view point, int level) {
        PlacementEntity& placement = *Core::Components::ContextsExtensions::CreateEntity(
            contexts.placement(), Template(data));
        placement.ReplaceOwnerPoint(&Point(point));
        placement.AddLevel(level);
        // Rank 1 is set whatever the level is, so a frame has to bring the two in line: level 14
        // at ten levels per rank ends at rank 2.
        placement.AddRank(1);
        return placement;
    }
};

// Placement A brings B, and B brings C, so building A starts a chain of two links. Point D starts
// locked and depends on point A, not on a placement. B has the price and multiplier needed for the
// capacity price check, while C has neither price nor guests.
constexpr const char* kChain = R"([
  {"type": "PlacementScriptableEntity", "id": "placement.a", "fields": {"_id": "a", "_levelsPerRank": 10,
   "HasPrice": true, "PriceAmount": 10, "PriceCurrency": "item.gold"}},
  {"type": "PlacementScriptableEntity", "id": "placement.b", "fields": {"_id": "b", "_levelsPerRank": 10,
   "HasPrice": true, "PriceAmount": 30, "PriceCurrency": "item.gold",
   "HasGuests": true, "GuestsCapacity": 1, "_priceMultiplier": 2}},
  {"type": "PlacementScriptableEntity", "id": "placement.c", "fields": {"_id": "c", "_levelsPerRank": 10}},
  {"type": "PlacementPoint", "id": "point.a", "fields": {"_id": "a", "_variants": ["placement.a"]}},
  {"type": "PlacementPoint", "id": "point.b", "fields": {"_id": "b", "_variants": ["placement.b"]}},
  {"type": "PlacementPoint", "id": "point.c", "fields": {"_id": "c", "_variants": ["placement.c"]}},
  {"type": "PlacementPoint", "id": "point.d",
   "fields": {"_id": "d", "_variants": ["placement.a"], "_locked": true}},
  {"type": "DependenciesPlacementsSystem", "id": "system.dependencies", "fields": {
    "_items": [{"Depends": "placement.a", "Point": "point.b", "Entity": "placement.b"},
               {"Depends": "placement.b", "Point": "point.c", "Entity": "placement.c"}],
    "_depsPoints": [{"Depends": "point.a", "Target": "point.d"}]}}
])";

TEST_F(PlacementLifeCycleTest, DependentPlacementsUnfoldOneLinkPerFrame) {
    StartTavern({kChain});
    // This entity carries point D in the game context. Its lock flag is what the test watches, as
    // nothing is built on D itself.
    GameEntity& site = *contexts.game().CreateEntity();
    site.AddPlacementPoint(&Point("point.d"));
    site.AddId("point.d");
    site.isInit(true);
    Build("point.a", 0);
    Frames(1);
    ASSERT_NE(PlacementOn("point.a"), nullptr);
    EXPECT_EQ(PlacementOn("point.b"), nullptr);
    EXPECT_TRUE(site.isLock());

    // The frame after A: B is made and completed, and A's point unlocks D.
    Frames(1);
    PlacementEntity* b = PlacementOn("point.b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->level()->Value, 1);
    EXPECT_DOUBLE_EQ(b->price()->Amount.Value(), 30);
    // 30 x 2 = 60, the placement's price times its _priceMultiplier.
    EXPECT_DOUBLE_EQ(b->guestsCapacityPrice()->Price.Amount.Value(), 60);
    EXPECT_EQ(PlacementOn("point.c"), nullptr);
    EXPECT_FALSE(site.isLock());

    Frames(1);
    ASSERT_NE(PlacementOn("point.c"), nullptr);
    EXPECT_EQ(contexts.placement().count(), 3U);
    // Two further frames show that the chain has ended and that finished links are not made again.
    Frames(2);
    EXPECT_EQ(contexts.placement().count(), 3U);
}

// Placement C stands on point B from the start, so when A would bring placement B there, the
// dependency has to give way. Three frames leave the chain time to act, and the count still stays
// at 2.
TEST_F(PlacementLifeCycleTest, ATakenPointNeverGetsASecondPlacement) {
    StartTavern({kChain, R"([
      {"type": "InitDefaultItemsSystem", "id": "system.default_items", "fields": {"_placements": [
        {"Entity": "placement.c", "Point": "point.b"}, {"Entity": "placement.a", "Point": "point.a"}]}}
    ])"});
    Frames(3);
    EXPECT_EQ(PlacementOn("point.b")->asset()->Value, &Template("placement.c"));
    EXPECT_EQ(contexts.placement().count(), 2U);
}

// A new placement gets its missing parts from its template and its point. A loaded one goes
// through completion too, but its saved values must not be replaced by those defaults.
TEST_F(PlacementLifeCycleTest, CompletesNewAndLoadedPlacements) {
    StartTavern({R"([
      {"type": "PlacementScriptableEntity", "id": "placement.hall", "fields": {"_id": "hall",
        "_levelsPerRank": 10, "HasPrice": true, "PriceAmount": 100, "PriceCurrency": "item.gold",
        "HasGuests": true, "GuestsCapacity": 3, "IsGuestsRank": true,
        "HasRevenueScale": true, "RevenueScaleValue": 1}},
      {"type": "PlacementPoint", "id": "point.hall", "fields": {"_id": "hall",
        "_variants": ["placement.hall"], "_hasRevenueScale": true, "_revenueScale": 2,
        "_overrideGuestsRankPrice": true, "_guestsRankRequirement": 3,
        "_guestsRankPrice": {"Amount": 70, "Currency": "item.gems"}}},
      {"type": "PlacementPoint", "id": "point.hall2",
       "fields": {"_id": "hall2", "_variants": ["placement.hall"], "_hasRevenueScale": true,
                  "_revenueScale": 2}},
      {"type": "PlacementPoint", "id": "point.hall3",
       "fields": {"_id": "hall3", "_variants": ["placement.hall"], "_hasRevenueScale": true,
                  "_revenueScale": 2}},
      {"type": "InitDefaultItemsSystem", "id": "system.default_items",
       "fields": {"_placements": [{"Entity": "placement.hall", "Point": "point.hall"},
                                  {"Entity": "placement.kitchen", "Point": "point.kitchen"}]}}
    ])"});

    // No Frames call is needed first, because the default placements are already completed when
    // StartTavern returns.
    PlacementEntity& fresh = *PlacementOn("point.hall");
    EXPECT_EQ(fresh.level()->Value, 1);
    EXPECT_EQ(fresh.rank()->Value, 1);
    EXPECT_EQ(fresh.guestsRank()->Value, 1);
    // The point overrides the guests' rank price, so 70 gems at player rank 3 come from the point
    // and not from the hall's own price of 100 gold.
    EXPECT_DOUBLE_EQ(fresh.guestsRankPrice()->Amount.Value(), 70);
    EXPECT_EQ(fresh.guestsRankPrice()->Currency, &Item("item.gems"));
    EXPECT_EQ(fresh.guestsRankPrice()->PlayerRank, 3);
    EXPECT_DOUBLE_EQ(fresh.revenueScale()->Value.Value(), 2);
    PlacementEntity& kitchen = *PlacementOn("point.kitchen");
    EXPECT_TRUE(kitchen.itemMakingResult()->Items.empty());
    EXPECT_EQ(kitchen.itemMakingRank()->Value, 1);
    EXPECT_FALSE(kitchen.hasBaseRevenue());

    // A loaded placement keeps what it saved, including a scale it bought, and starts
    // without guests.
    PlacementEntity& bought = Loaded("placement.hall", "point.hall2", 14);
    // Scale 6 differs from the point's 2, price 900 from the template's 100, and guests' rank 2
    // from the starting 1, so a default written over a saved value would show.
    bought.ReplaceRevenueScale(CurrencyNumber(6));
    bought.ReplaceGuestsRank(2);
    bought.ReplaceGuestsRankPrice(CurrencyNumber(75), &Item("item.gold"), 6);
    bought.ReplacePrice(CurrencyNumber(900), &Item("item.gold"));
    // Puts a unit straight into the list. It must be gone after the frame, while the capacity of 3
    // stays.
    bought.guests()->Units.insert(contexts.unit().CreateEntity());
    PlacementEntity& unscaled = Loaded("placement.kitchen", "point.hall3", 3);
    Frames(1);

    EXPECT_EQ(bought.level()->Value, 14);
    EXPECT_EQ(bought.rank()->Value, 2);
    EXPECT_DOUBLE_EQ(bought.price()->Amount.Value(), 900);
    EXPECT_EQ(bought.guestsRank()->Value, 2);
    EXPECT_DOUBLE_EQ(bought.guestsRankPrice()->Amount.Value(), 75);
    EXPECT_DOUBLE_EQ(bought.revenueScale()->Value.Value(), 6);
    EXPECT_TRUE(bought.guests()->Units.empty());
    EXPECT_EQ(bought.guests()->Capacity, 3);
    // No scale was saved here, so the placement takes the point's 2.
    EXPECT_DOUBLE_EQ(unscaled.revenueScale()->Value.Value(), 2);
}

// Unlike a loaded placement, one that was just built keeps the guests it already has when it is
// completed. Dropping them would leave a guest pointing at a seat that no longer lists it.
TEST_F(PlacementLifeCycleTest, AGuestSeatedBeforeCompletionKeepsItsSeatAndCanLeave) {
    StartTavern();
    UnitEntity& early = *contexts.unit().CreateEntity();
    early.isGuest(true);
    Build("point.bar", 0);
    // Guests search for seats after the systems have run: one sits down at the bar in the
    // frame it was built, before the next frame completes it.
    lateProbe.action = [&] {
        if (PlacementEntity* bar = PlacementOn("point.bar"); bar != nullptr && bar->isInit()) {
            bar->AddUnit(&early);
        }
    };
    Frames(1);
    // Cleared so that the second frame does not seat the guest again.
    lateProbe.action = nullptr;
    PlacementEntity& bar = *PlacementOn("point.bar");
    ASSERT_TRUE(bar.guests()->Units.contains(&early));
    Frames(1);

    EXPECT_EQ(bar.level()->Value, 1);
    EXPECT_TRUE(bar.guests()->Units.contains(&early));
    ASSERT_TRUE(early.hasPlacement());
    // A seat is recorded on both sides, in the guest's placement and in the bar's unit list, and
    // RemoveGuest has to undo both.
    EXPECT_EQ(early.placement()->Target, &bar);
    bar.RemoveGuest(&early);
    EXPECT_FALSE(early.hasPlacement());
    EXPECT_TRUE(bar.guests()->Units.empty());

    // A guest that points at the placement without being listed is released as well.
    UnitEntity& stray = *contexts.unit().CreateEntity();
    stray.isGuest(true);
    stray.AddPlacement(&bar);
    bar.RemoveGuest(&stray);
    EXPECT_FALSE(stray.hasPlacement());
}

// Counts rank notifications, so a test can tell a rise in rank from a level change that leaves the
// rank as it was.
class RankCounter : public IPlacementRankListener {
public:
    void OnRank(PlacementEntity* /*entity*/, int32_t /*value*/) override { ++calls; }
    int calls = 0;
};

TEST_F(PlacementLifeCycleTest, RankAndBaseRevenueFollowTheLevel) {
    StartTavern({R"([
      {"type": "InitDefaultItemsSystem", "id": "system.default_items",
       "fields": {"_placements": [{"Entity": "placement.bar", "Point": "point.bar"}]}}
    ])"});
    PlacementEntity& bar = *PlacementOn("point.bar");
    RankCounter ranks;
    // Subscribed once the bar is complete, so its first rank is not counted.
    bar.AddPlacementRankListener(&ranks);

    // The rows are applied in order to the same bar, and rankEvents is a running total rather than
    // the count for one row. Reordering the rows would break the expected numbers.
    struct Case {
        int level;
        int rank;
        double revenue;
        int rankEvents;
    };
    // B = 5, L = 10.
    for (const Case c : {Case{9, 1, 45, 0}, Case{10, 2, 100, 1}, Case{11, 2, 105, 1},
                         Case{12, 2, 110, 1}, Case{20, 3, 300, 2}}) {
        SCOPED_TRACE(c.level);
        bar.ReplaceLevel(c.level);
        Frames(1);
        // Rank is the number of full tens in the level plus one. Revenue is 9 x 5 = 45 at level 9
        // and jumps to 5 x 10 x 2 = 100 when level 10 brings rank 2. Levels 11 and 12 add 5
        // apiece, and level 20 with rank 3 gives 5 x 20 x 3 = 300.
        EXPECT_EQ(bar.rank()->Value, c.rank);
        EXPECT_DOUBLE_EQ(bar.baseRevenue()->Value.Value(), c.revenue);
        EXPECT_EQ(ranks.calls, c.rankEvents);
    }
}

TEST_F(PlacementLifeCycleTest, OrderMarginRaisesNewItemsByTheMarginPlacements) {
    StartTavern({R"([
      {"type": "InventoryScriptableEntity", "id": "item.ale",
       "fields": {"_id": "ale", "HasPrice": true, "PriceAmount": 10, "PriceCurrency": "item.gold"}},
      {"type": "PlacementScriptableEntity", "id": "placement.brewery", "fields": {"_id": "brewery",
        "_levelsPerRank": 10, "HasBaseRevenue": true, "BaseRevenueValue": 5,
        "IsOrderMargin": true, "_marginItem": "item.ale"}},
      {"type": "PlacementScriptableEntity", "id": "placement.shop", "fields": {"_id": "shop",
        "_levelsPerRank": 10, "HasBaseRevenue": true, "BaseRevenueValue": 5,
        "_marginItem": "item.ale"}}
    ])"});
    // Gives the placement a level and a rank but no owner point, which the margin does not need.
    auto add = [&](std::string_view data, int level) {
        PlacementEntity& placement = *Core::Components::ContextsExtensions::CreateEntity(
            contexts.placement(), Template(data));
        placement.AddLevel(level);
        placement.AddRank(1);
    };
    add("placement.brewery", 3);
    add("placement.brewery", 4);
    // Has the same margin item and base revenue but no IsOrderMargin. If it counted, it would add
    // 5 x 5 = 25 and the ale would cost 70.
    add("placement.shop", 5);
    // Lets the placements be completed before the item exists, so the first price worked out for
    // the ale can include their margins.
    Frames(1);

    InventoryEntity& ale = NewItem(player(), Item("item.ale"));
    Frames(1);
    // 10 + 5 x 3 + 5 x 4; the shop sells at no margin.
    EXPECT_DOUBLE_EQ(ale.price()->Amount.Value(), 45);
    // The margin must not be added again in a later frame; a second helping of 35 would make the
    // price 80.
    Frames(1);
    EXPECT_DOUBLE_EQ(ale.price()->Amount.Value(), 45);
}

TEST_F(PlacementLifeCycleTest, DestroyedPlacementLeavesWithItsSceneObject) {
    StartTavern({R"([
      {"type": "InitDefaultItemsSystem", "id": "system.default_items",
       "fields": {"_placements": [{"Entity": "placement.bar", "Point": "point.bar"},
                                  {"Entity": "placement.kitchen", "Point": "point.kitchen"}]}}
    ])"});
    PlacementEntity& bar = *PlacementOn("point.bar");
    engine::GameObject& object = *bar.gameObject()->Target;
    // The scene object must be a copy, because destroying the placement would otherwise take the
    // shared prefab along.
    ASSERT_NE(&object, engine->assets().FindTemplate("prefab.bar"));
    bool linkedAtDestroy = true;
    // Reads the link at the moment the object is destroyed. The entity has to be unlinked before
    // that, so that code reacting to the destruction does not reach an entity on its way out.
    object.AddDestroyCallback(
        [&] { linkedAtDestroy = Core::GetEntityLink(object)->entity() != nullptr; });
    // Turns null when the object is gone. The plain reference above must not be used after the
    // frame that destroys it.
    engine::WeakRef<engine::GameObject> alive(&object);

    bar.isDestroyed(true);
    // Destroyed in the same frame as the bar, so the final count of 0 covers two removals in one
    // pass.
    PlacementOn("point.kitchen")->isDestroyed(true);
    Frames(1);

    EXPECT_EQ(contexts.placement().count(), 0U);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_FALSE(linkedAtDestroy);
}

TEST_F(PlacementLifeCycleTest, APlacementStillHoldingItsTemplateLeavesTheTemplate) {
    StartTavern();
    // Made after the Basic pass, so its copy is not made before the cleanup destroys it.
    lateProbe.action = [&] {
        Core::Components::ContextsExtensions::CreateEntity(contexts.placement(),
                                                           Template("placement.bar"))
            ->isDestroyed(true);
    };
    Frames(1);
    lateProbe.action = nullptr;
    EXPECT_EQ(contexts.placement().count(), 0U);
    // Looks the prefab up afresh. It must still be found under its own name and not be marked
    // destroyed, since the scene objects of later placements are copied from it.
    const engine::GameObject* original = engine->assets().FindTemplate("prefab.bar");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->name(), "Bar");
    EXPECT_FALSE(original->isDestroyed());
    // Another frame has to pass without trouble now that the entity is gone.
    Frames(1);
}

}  // namespace
