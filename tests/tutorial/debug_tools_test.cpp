// The developer's debug objects: the preset loader, the site unlock after a load, the two gift
// buttons, the worker placement set-up and the currency arithmetic in the log.
#include <gtest/gtest.h>

#include <set>

#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/presets/inventory_mono_entity.hpp"
#include "gen/presets/unit_mono_entity.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tutorial/debug/mono_entity_loader.hpp"
#include "tutorial/debug/target_placement_setup.hpp"
#include "tutorial/debug/test_behavior.hpp"
#include "tutorial/debug/ui_test_give_items.hpp"
#include "tutorial/debug/unlock_all_points.hpp"
#include "tutorial_fixture.hpp"

namespace tavern::testing {
namespace {

using namespace Tutorial::Debug;

// Runs each debug component on a scene object of its own and checks the entities or log lines it
// produces. Add creates the object and injects the component; the test then fills the public
// fields, calls the entry point and reads the contexts, often through Items. The order matters,
// since the entry points work on what was injected and on the fields as they stand at the call.
// The constructor loads the item and placement definitions that the tests pass around by pointer.
class DebugToolsTest : public TutorialFixture {
protected:
    DebugToolsTest() {
        LoadAssets(R"([
          {"type": "InventoryScriptableEntity", "id": "item.piece", "fields": {"_id": "piece",
           "IsCount": true}},
          {"type": "InventoryScriptableEntity", "id": "item.hat", "fields": {"_id": "hat"}},
          {"type": "InventoryScriptableEntity", "id": "item.cape", "fields": {"_id": "cape"}},
          {"type": "PlacementScriptableEntity", "id": "placement.kitchen",
           "fields": {"_id": "kitchen"}}])");
        piece = engine->assets().Find<InventoryScriptableEntity>("item.piece");
        hat = engine->assets().Find<InventoryScriptableEntity>("item.hat");
        cape = engine->assets().Find<InventoryScriptableEntity>("item.cape");
    }

    // Each call makes a new object, even for a type added before. The component belongs to that
    // object, so callers only borrow the reference.
    template <class T>
    T& Add() {
        engine::GameObject& object = scene().CreateGameObject("Debug");
        objects.push_back(&object);
        auto& component = object.AddComponent<T>();
        container.Inject(component);
        return component;
    }

    // Matches by the address of the definition, so pass a pointer taken from the same asset
    // database. The hasAsset check matters because the loader can make items without a definition.
    // The result keeps the order of GetEntities.
    std::vector<InventoryEntity*> Items(const InventoryScriptableEntity* of) {
        std::vector<InventoryEntity*> found;
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            if (item->hasAsset() && item->asset()->Value == of) {
                found.push_back(item);
            }
        }
        return found;
    }

    const InventoryScriptableEntity* piece = nullptr;
    const InventoryScriptableEntity* hat = nullptr;
    const InventoryScriptableEntity* cape = nullptr;
};

TEST_F(DebugToolsTest, TheLoaderMakesEachEnabledPresetAndACountOfNoneBecomesOne) {
    auto& loader = Add<MonoEntityLoader>();
    // The first field disables an entry, the second is its count and the third its definition. Of
    // these four entries the hat is disabled, which leaves two pieces and one item without a
    // definition, three in all.
    loader._inventoryItems = {
        {false, 0, piece}, {false, 5, piece}, {true, 2, hat}, {false, 0, nullptr}};
    loader._unitItems = {{false, 0, nullptr, nullptr}};
    loader.Initialize();

    const auto pieces = Items(piece);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0]->count()->Value, 1) << "Count 0 of a counted item gives one";
    EXPECT_EQ(pieces[1]->count()->Value, 5);
    EXPECT_TRUE(Items(hat).empty()) << "disabled";
    // The owner is checked on every item, including the one without a definition, which Items
    // would not find.
    for (InventoryEntity* item : contexts.inventory().GetEntities()) {
        ASSERT_TRUE(item->hasPlayer());
        EXPECT_EQ(item->player()->Entity, player);
    }
    EXPECT_EQ(contexts.inventory().GetEntities().size(), 3U) << "one without a definition";
    EXPECT_EQ(contexts.unit().GetEntities().size(), 1U);
}

TEST_F(DebugToolsTest, APresetSetsItsFlagsAndChosenComponentsAndRefersThroughPresets) {
    auto& card = Add<InventoryMonoEntity>();
    auto& hero = Add<UnitMonoEntity>();
    // A Has flag decides whether its component is applied and the matching Value field supplies
    // the content. HasRank is not set here, so the items get no rank.
    card.HasCount = true;
    card.CountValue = 4;
    card.HasTargetUnit = true;
    // The reference is to another preset and not to an entity, so the loader has to turn it into a
    // unit when it applies the card.
    card.TargetUnitValue = &hero;
    card.IsUseable = false;
    hero.HasLevel = true;
    hero.LevelValue = 7;
    auto& loader = Add<MonoEntityLoader>();
    // One card serves two entries, which shows that both references to hero resolve to the same
    // unit. The entry count of 0 would otherwise give 1 piece, so the 4 found below comes from the
    // card.
    loader._inventoryItems = {{false, 0, piece, &card}, {false, 0, hat, &card}};
    loader._unitItems = {{false, 0, nullptr, &hero}};
    loader.Initialize();

    const auto pieces = Items(piece);
    const auto hats = Items(hat);
    ASSERT_EQ(pieces.size(), 1U);
    ASSERT_EQ(hats.size(), 1U);
    EXPECT_EQ(pieces[0]->count()->Value, 4);
    EXPECT_FALSE(pieces[0]->isUseable());
    ASSERT_NE(hero.Entity, nullptr) << "made at the first reference";
    EXPECT_EQ(pieces[0]->targetUnit()->Value, hero.Entity);
    EXPECT_EQ(hats[0]->targetUnit()->Value, hero.Entity) << "one entity for every reference";
    EXPECT_FALSE(hero.Entity->hasLevel()) << "the referenced entity is made empty";
    EXPECT_FALSE(pieces[0]->hasRank()) << "left as it was";

    // The unit preset applied to its own new unit; it is not the referenced one.
    UnitEntity* made = nullptr;
    // Two units are expected: the empty one made for the references, kept in hero.Entity, and the
    // one made for the unit entry. Whichever is not hero.Entity must carry level 7.
    for (UnitEntity* unit : contexts.unit().GetEntities()) {
        if (unit != hero.Entity) {
            made = unit;
        }
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->level()->Value, 7);
}

TEST_F(DebugToolsTest, EverySiteIsUnlockedAtTheEndOfTheLoadFrameWhileTheObjectIsActive) {
    GameEntity* site = contexts.game().CreateEntity();
    // Having the component is what marks a building site here; its null value plays no part. The
    // other entity lacks it and has to stay locked.
    site->AddPlacementPoint(nullptr);
    site->isLock(true);
    GameEntity* other = contexts.game().CreateEntity();
    other->isLock(true);
    auto& unlock = Add<UnlockAllPoints>();

    Load();
    EXPECT_FALSE(site->isLock());
    EXPECT_TRUE(other->isLock()) << "not a building site";

    // Locked again so that the second load has something it could unlock; only the inactive object
    // should prevent that.
    site->isLock(true);
    unlock.gameObject().SetActive(false);
    Load();
    EXPECT_TRUE(site->isLock()) << "switched off";
}

TEST_F(DebugToolsTest, TheGiftButtonGivesEveryListedItemMarkedForThePopup) {
    auto& gifts = Add<UITestGiveItems>();
    // The two entries cover both kinds of amount: the piece takes the count 3 and the hat the
    // currency 7, each switched on by the flag in front of its value.
    gifts._giveItems = {{piece, true, 3, false, {}},
                        {hat, false, 0, true, Core::Types::CurrencyNumber(7)}};
    // The method is looked up by its name at run time, so renaming ProcessGive without changing
    // this string would still compile.
    gifts.gameObject().SendMessage("ProcessGive");

    ASSERT_EQ(Items(piece).size(), 1U);
    EXPECT_EQ(Items(piece)[0]->count()->Value, 3);
    EXPECT_TRUE(Items(piece)[0]->isGive());
    ASSERT_EQ(Items(hat).size(), 1U);
    EXPECT_EQ(Items(hat)[0]->currency()->Value.Value(), 7);
    EXPECT_TRUE(Items(hat)[0]->isGive());
    EXPECT_EQ(Items(hat)[0]->player()->Entity, player);
}

// The scripted random draws and the number of gifts they must lead to. The rows hold 3 and 5 draws
// for 1 and 2 gifts, which is one draw for the number and two for each gift.
struct RandomGiftCase {
    std::vector<float> draws;
    std::size_t given;
};

TEST_F(DebugToolsTest, TheRandomGiftButtonGivesDifferentEntriesWithCountsInTheirRange) {
    // min 1, max 3: one or two entries; the first draw picks how many.
    for (const RandomGiftCase& c : {RandomGiftCase{{0.0F, 0.0F, 0.0F}, 1U},
                                    RandomGiftCase{{0.9F, 0.0F, 0.0F, 0.0F, 0.0F}, 2U}}) {
        SCOPED_TRACE(c.given);
        // The contexts outlive a row, so the gifts of the first would be counted in the second,
        // giving 3 instead of 2.
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            item->Destroy();
        }
        auto& gifts = Add<UITestRandomGetItems>();
        gifts._itemsMin = 1;
        gifts._itemsMax = 3;
        // CountMin equals CountMax in both entries, so the count is 2 whatever is drawn for it.
        gifts._giveItems = {{piece, true, 2, 2, false, {}, {}}, {cape, true, 2, 2, false, {}, {}}};
        // The draws must be in place before ProcessGive uses them. A first draw of 0.0 gives one
        // entry and 0.9 gives two, which fits 1 + floor(0.9 * 2) with the maximum of 3 left out.
        engine->random().Script(c.draws);
        gifts.ProcessGive();

        // A set keeps one copy of each definition, so it ends up smaller than the number of items
        // if an entry was given twice.
        std::set<const InventoryScriptableEntity*> kinds;
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            kinds.insert(item->asset()->Value);
            EXPECT_EQ(item->count()->Value, 2) << "CountMin 2, CountMax 2";
            EXPECT_TRUE(item->isGive());
        }
        EXPECT_EQ(contexts.inventory().GetEntities().size(), c.given);
        EXPECT_EQ(kinds.size(), c.given) << "no entry twice";
    }
}

TEST_F(DebugToolsTest, FreeWorkersGoToAListedStaffedPlacementOnly) {
    const auto* kitchen = engine->assets().Find<PlacementScriptableEntity>("placement.kitchen");
    PlacementEntity* placement = contexts.placement().CreateEntity();
    placement->AddAsset(kitchen);
    // A capacity of 0 would leave no room under a normal seat check, so the worker arriving here
    // shows that the set-up ignores capacity.
    placement->AddWorkers({}, 0);
    UnitEntity* worker = contexts.unit().CreateEntity();
    worker->AddWorker(nullptr);

    auto& setup = Add<TargetPlacementSetup>();
    setup.Execute();
    EXPECT_FALSE(worker->hasPlacement()) << "no placement listed";

    setup._availablePlacements = {kitchen};
    setup.Execute();
    ASSERT_TRUE(worker->hasPlacement());
    EXPECT_EQ(worker->placement()->Target, placement) << "whatever its capacity";
    // The relation is kept on both sides: the worker names its placement and the placement lists
    // the worker.
    EXPECT_TRUE(placement->workers()->Units.contains(worker));
}

TEST_F(DebugToolsTest, TheArithmeticIsWrittenToTheLogByName) {
    auto& test = Add<TestBehavior>();
    test.Number = Core::Types::CurrencyNumber(1500);
    test.LongValue = 2;
    // Every listed function runs in the table's order, which fixes the order of the log lines; the
    // name is not used here.
    for (const auto& [name, call] : TestBehavior::DebugFunctions()) {
        call(test);
    }
    const auto lines = LogLines();
    // Has to stop the test when there are fewer than four lines, since end() - 4 would then point
    // before the start of the vector.
    ASSERT_GE(lines.size(), 4U);
    // Only the last four lines are compared, so anything logged earlier does not matter.
    const std::vector<std::string> last(lines.end() - 4, lines.end());
    // The groups of digits run from the smallest up: 1500 is "500;001K", 1500 * 2 = 3000 is
    // "000;003K", and 1500 * 1500 = 2250000 is "000;250K;002M".
    EXPECT_EQ(last, (std::vector<std::string>{"1.5K", "500;001K", "000;003K", "000;250K;002M"}));
}

}  // namespace
}  // namespace tavern::testing
