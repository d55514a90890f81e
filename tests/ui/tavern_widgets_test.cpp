/*
 * Checks two tavern widgets against a headless world: the strip of service workers, with the
 * chooser it opens, and the mood bubble over a guest. The tests build widgets in code, wire their
 * fields by hand, inject them, start the loop and then change entities. After a few frames they
 * read the widget state back, and clicks are checked through the command entities they leave in
 * the command context. The local player entity links both sides: the strip reads its workers, and
 * commands are expected to target it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/common_feature.hpp"
#include "frame/core_event_system_groups.hpp"
#include "gen/command.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "ui/choosers/ui_choose_unit.hpp"
#include "ui/placement/ui_placement_worker_item.hpp"
#include "ui/placement/ui_service_workers_view.hpp"
#include "ui/units/ui_unit_mood_view.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

using Core::Components::Unit::MoodType;

// The stew has an icon because the bubble shows it for an order. The card has none, as it is only
// compared by asset pointer.
constexpr const char* kAssets = R"([
  {"type": "Sprite", "id": "sprite.stew"},
  {"type": "Sprite", "id": "sprite.mood.wait"},
  {"type": "Sprite", "id": "sprite.mood.pleased"},
  {"type": "Sprite", "id": "sprite.mood.dissatisfied"},
  {"type": "InventoryScriptableEntity", "id": "item.stew", "fields": {"_id": "stew", "_icon": "sprite.stew"}},
  {"type": "InventoryScriptableEntity", "id": "item.card", "fields": {"_id": "card"}}
])";

// Adds the event features to the UI fixture, and builders for the widgets and entities the two
// tests share.
class TavernWidgetsTest : public UITest {
protected:
    TavernWidgetsTest() {
        LoadAssets(kAssets);
        events.BindFeatures(container);
        // The players' update observers run their callbacks through the post-process queue.
        container.Bind<Core::BaseFeature>().To<Common::CommonFeature>().NonLazy();
    }

    // Returns a pointer, so that assets can be assigned to sprite fields and compared by identity.
    template <class T>
    const T* Asset(const std::string& id) {
        return &engine->assets().Get<T>(id);
    }

    UI::UIPlacementWorkerItem& Slot(const std::string& name) {
        return Rect(name, {100, 100}).gameObject().AddComponent<UI::UIPlacementWorkerItem>();
    }

    // The detach button sits under the root, yet its own activeSelf can be read apart from whether
    // the root is open.
    UI::UIChooseUnit& Chooser() {
        engine::GameObject& object = scene().CreateGameObject("Chooser");
        engine::GameObject& root = scene().CreateGameObject("Root", &object.transform());
        engine::GameObject& detach = scene().CreateGameObject("Detach", &root.transform());
        auto& chooser = object.AddComponent<UI::UIChooseUnit>();
        chooser._root = engine::WeakRef<engine::GameObject>(&root);
        chooser._detachButton = engine::WeakRef<engine::GameObject>(&detach);
        return chooser;
    }

    // Makes a player marked local whose workers keep the order of the list. The capacity may
    // exceed the number of units: one unit with capacity 2 leaves room for one more.
    PlayerEntity* LocalPlayer(std::vector<UnitEntity*> units, int capacity) {
        PlayerEntity* player = contexts.player().CreateEntity();
        player->isLocal(true);
        ecs::OrderedSet<UnitEntity*> set;
        for (UnitEntity* unit : units) {
            set.insert(unit);
        }
        player->AddServiceWorkers(std::move(set), capacity);
        return player;
    }

    // Copies the current command entities into a list. The list does not follow later changes, so
    // the tests call this again after destroying a command or clicking.
    std::vector<CommandEntity*> Commands() {
        std::vector<CommandEntity*> found;
        for (CommandEntity* command : contexts.command().GetEntities()) {
            found.push_back(command);
        }
        return found;
    }

    // Initialised after the base fixture, whose contexts it takes, and before the constructor
    // body, which binds its features.
    Core::Installers::CoreEventSystemGroups events{contexts};
};

TEST_F(TavernWidgetsTest, TheServiceWorkerStripFollowsEachLocalPlayerAndAttachesThroughTheChooser) {
    auto& strip = scene().CreateGameObject("Strip").AddComponent<UI::UIServiceWorkersView>();
    UI::UIPlacementWorkerItem& first = Slot("Slot0");
    UI::UIPlacementWorkerItem& second = Slot("Slot1");
    UI::UIPlacementWorkerItem& free = Slot("Add");
    // The position in this list is the worker index: a click on the first entry is expected to
    // detach index 0.
    strip._workerItems = {engine::WeakRef<UI::UIPlacementWorkerItem>(&first),
                          engine::WeakRef<UI::UIPlacementWorkerItem>(&second)};
    strip._workerAdd = engine::WeakRef<UI::UIPlacementWorkerItem>(&free);
    UI::UIChooseUnit& chooser = Chooser();
    strip._chooseUnit = engine::WeakRef<UI::UIChooseUnit>(&chooser);
    // One worker with capacity 2 fills the first slot, hides the second and still leaves the free
    // slot showing.
    PlayerEntity* player = LocalPlayer({contexts.unit().CreateEntity()}, 2);
    Injected(strip);
    Start();
    Frames(2);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_TRUE(free.gameObject().activeSelf());
    EXPECT_EQ(free.Index(), -1);

    // The free slot: no detach; a chosen card is attached at index -1.
    free.Click();
    EXPECT_TRUE(chooser.IsOpen());
    EXPECT_FALSE(chooser._detachButton.get()->activeSelf());
    InventoryEntity* card = contexts.inventory().CreateEntity();
    card->AddAsset(Asset<InventoryScriptableEntity>("item.card"));
    auto& element =
        scene().CreateGameObject("Card").AddComponent<UI::UIEntityLinkedElement<InventoryEntity>>();
    // The chooser gets the card through this linked element, as if a list tile had been picked.
    // The command is then expected to carry the card's asset, not its entity.
    element.Setup(nullptr, card);
    chooser.ChooseCharacter(&element);
    std::vector<CommandEntity*> made = Commands();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0]->hasAttachServiceWorker());
    EXPECT_EQ(made[0]->attachServiceWorker()->Index, -1);
    EXPECT_EQ(made[0]->attachServiceWorker()->UnitItem,
              Asset<InventoryScriptableEntity>("item.card"));
    EXPECT_EQ(made[0]->player()->Target, player);
    // No frame runs before the next look at the commands, so this one must be removed by hand for
    // the count to be 1 again.
    made[0]->Destroy();

    // A worker's slot offers detaching it.
    first.Click();
    EXPECT_TRUE(chooser._detachButton.get()->activeSelf());
    chooser.DetachCharacter();
    made = Commands();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0]->hasDetachServiceWorker());
    EXPECT_EQ(made[0]->detachServiceWorker()->Index, 0);
    Frames(1);

    // A load makes another local player: the strip follows it and its changes.
    player->Destroy();
    // With no workers and capacity 3, the slot that was filled for the old player has to be
    // hidden.
    PlayerEntity* loaded = LocalPlayer({}, 3);
    Frames(2);
    EXPECT_FALSE(first.gameObject().activeSelf());
    // The load's player may be the old one's entity, reused: it is listened to all the same.
    EXPECT_EQ(loaded, player);
    EXPECT_TRUE(loaded->hasServiceWorkersListener());
    ecs::OrderedSet<UnitEntity*> units;
    units.insert(contexts.unit().CreateEntity());
    units.insert(contexts.unit().CreateEntity());
    // Two workers at capacity 2 fill both slots, so nothing can be added and the free slot goes
    // away. This also shows that a replaced component reaches the strip without a new setup.
    loaded->ReplaceServiceWorkers(std::move(units), 2);
    Frames(2);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_FALSE(free.gameObject().activeSelf()) << "at full capacity";
}

// Walks one guest through waiting, ordering, sitting down and both final moods. A tap must give a
// command only once the order and the placement are both there.
TEST_F(TavernWidgetsTest, AMoodBubbleShowsWhatItsGuestWaitsForAndATapServesOnlyASeatedOrder) {
    PlayerEntity* player = LocalPlayer({}, 1);
    ui::RectTransform& rect = Rect("Mood", {90, 90});
    auto& image = rect.gameObject().AddComponent<ui::Image>();
    auto& bubble = rect.gameObject().AddComponent<UI::UIUnitMoodView>();
    bubble._moodImage = engine::WeakRef<ui::Image>(&image);
    bubble._wait = Asset<ui::Sprite>("sprite.mood.wait");
    bubble._pleased = Asset<ui::Sprite>("sprite.mood.pleased");
    bubble._dissatisfied = Asset<ui::Sprite>("sprite.mood.dissatisfied");
    // Counts the bubble's own click event, which must stay silent when a tap is ignored.
    int handled = 0;
    bubble._onHandleClick.AddListener([&] { ++handled; });
    Injected(bubble);
    Start();
    Frames(1);
    UnitEntity* guest = contexts.unit().CreateEntity();
    guest->AddMood(MoodType::Wait);
    bubble.Setup(contexts.uI().CreateEntity(), guest);
    // Read without running a frame: Setup itself has to put up the sprite of the current mood.
    EXPECT_EQ(image.sprite, Asset<ui::Sprite>("sprite.mood.wait"));

    // No order yet: the tap does nothing.
    bubble.HandleClick();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(handled, 0);

    InventoryEntity* stew = contexts.inventory().CreateEntity();
    stew->AddAsset(Asset<InventoryScriptableEntity>("item.stew"));
    // The mood is still Wait, but the ordered item's icon now replaces the general waiting sprite
    // after a frame.
    guest->AddOrder(stew);
    Frames(1);
    EXPECT_EQ(image.sprite, Asset<ui::Sprite>("sprite.stew"));
    bubble.HandleClick();
    EXPECT_TRUE(Commands().empty()) << "an order, but no seat";
    EXPECT_EQ(handled, 0);

    // The placement is the last missing condition, so the same tap that was ignored above now
    // makes one order command.
    guest->AddPlacement(contexts.placement().CreateEntity());
    bubble.HandleClick();
    std::vector<CommandEntity*> made = Commands();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0]->hasGiveOrder());
    EXPECT_EQ(made[0]->giveOrder()->Target, guest);
    EXPECT_EQ(made[0]->player()->Target, player);
    EXPECT_EQ(handled, 1);

    // The order is still on the guest here, so this also checks that a pleased or dissatisfied
    // mood takes precedence over the item's icon.
    guest->ReplaceMood(MoodType::Pleased);
    Frames(1);
    EXPECT_EQ(image.sprite, Asset<ui::Sprite>("sprite.mood.pleased"));
    guest->ReplaceMood(MoodType::Dissatisfied);
    Frames(1);
    EXPECT_EQ(image.sprite, Asset<ui::Sprite>("sprite.mood.dissatisfied"));
}

}  // namespace
}  // namespace ui_testing
