// The dungeon tab in the frame loop, tapped on its canvas over a four-line zone: the zone list
// and the party, the map's nodes, links and taps, and the rewards of a run with their bonus.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_asset_types.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "gen/command.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/player/player_event_systems.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/rx/message_broker.hpp"
#include "progression/meta_asset_types.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"
#include "progression/shop/purchase_signal.hpp"
#include "tavern/systems/command/cleanup_commands_system.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"
#include "tests/ui/canvas_world.hpp"
#include "tests/ui/scripted_ads.hpp"
#include "ui/choosers/i_request_choose_item_target.hpp"
#include "ui/dungeon/ui_dungeons.hpp"
#include "ui/dungeon/ui_dungeons_item.hpp"
#include "ui/dungeon/ui_dungeons_list_item.hpp"
#include "ui/elements/ui_scene_error.hpp"

namespace ui_testing {
namespace {

using State = UI::UIDungeonsItem::ItemState;

constexpr const char* kEntries = R"([
  {"type": "InventoryScriptableEntity", "id": "item.coins", "fields": {"_id": "coins", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.gems", "fields": {"_id": "gems", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.potion", "fields": {"_id": "potion", "IsCount": true}},
  {"type": "InventoryScriptableEntity", "id": "item.sword", "fields": {"_id": "sword"}},
  {"type": "InventoryScriptableEntity", "id": "item.card", "fields": {"_id": "card", "HasUnit": true}},
  {"type": "ProductItemEmpty", "id": "product.bonus", "fields": {"_id": "bonus", "_storeId": "shop.bonus",
    "_price": {"Amount": 30, "Currency": "item.gems"}}},
  {"type": "ZoneConfig", "id": "zone.a", "fields": {"_id": "a"}},
  {"type": "ZoneConfig", "id": "zone.b", "fields": {"_id": "b"}},
  {"type": "ZoneConfig", "id": "zone.keep", "fields": {"_id": "keep"}},
  {"type": "LootLevel", "id": "level.l", "fields": {"_id": "l"}},
  {"type": "LevelsProviderConfig", "id": "levels.test", "fields": {"_items": [
    {"_zone": "zone.a", "_levels": [{"_levels": [{"_level": "level.l"}]}]},
    {"_zone": "zone.b", "_levels": [{"_levels": [{"_level": "level.l"}]}]},
    {"_zone": "zone.keep", "_levels": [
      {"_levels": [{"_level": "level.l", "_nextIndices": [0, 1, 2]}]},
      {"_levels": [{"_level": "level.l", "_nextIndices": [0, 1]}, {"_level": "level.l", "_nextIndices": [1]},
                   {"_level": "level.l", "_nextIndices": [2, 7]}]},
      {"_levels": [{"_level": "level.l", "_nextIndices": [0]}, {"_level": "level.l", "_nextIndices": [0, 1]},
                   {"_level": "level.l", "_nextIndices": [1]}]},
      {"_levels": [{"_level": "level.l"}, {"_level": "level.l"}]}]}]}},
  {"type": "Template", "id": "test.slot", "root": {"name": "Slot", "id": "slot_root",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "Image"},
      {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#slot_root", "Message": "Click"}]}}},
      {"type": "UIDungeonChooseHero", "fields": {"_icon": "#slot_icon"}}],
    "children": [
      {"name": "Icon", "id": "slot_icon", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Remove", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [80, 80], "sizeDelta": [40, 40]}},
        {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#slot_root", "Message": "ClickRemove"}]}}}]}]}},
  {"type": "Template", "id": "test.row", "root": {"name": "Row", "components": [{"type": "RectTransform"}]}},
  {"type": "Template", "id": "test.node", "root": {"name": "Node", "id": "node_root",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}}, {"type": "Image"},
      {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#node_root", "Message": "Click"}]}}},
      {"type": "UIDungeonsItem", "fields": {"_image": "#node_image", "_current": "#node_current",
        "_locked": "#node_locked", "_completed": "#node_completed"}}],
    "children": [
      {"name": "Image", "id": "node_image", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Current", "id": "node_current", "components": [{"type": "RectTransform"}]},
      {"name": "Locked", "id": "node_locked", "components": [{"type": "RectTransform"}]},
      {"name": "Completed", "id": "node_completed", "components": [{"type": "RectTransform"}]}]}},
  {"type": "Template", "id": "test.link", "root": {"name": "Link", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}}]}},
  {"type": "Template", "id": "test.reward", "root": {"name": "Reward",
    "components": [{"type": "RectTransform"}, {"type": "UIIconItem", "fields": {"_text": "#reward_text"}}],
    "children": [{"name": "Text", "id": "reward_text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}},
  {"type": "Template", "id": "test.dungeon", "root": {"name": "Dungeon", "id": "dz_root",
    "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "UIDungeons", "fields": {"_zoneListPanel": "#dz_list", "_mapPanel": "#dz_map", "_rewardsPanel": "#dz_rewards",
        "_unitsPanel": "#dz_units", "_chooseUnitPanel": "#dz_chooser", "_addUnitButton": "#dz_add",
        "_rewardButtons": "#dz_reward_buttons", "_unitsList": "#dz_units", "_rewardsListBuilder": "#dz_rewards",
        "_lineTemplate": "test.row", "_itemTemplate": "test.node", "_linkTemplate": "test.link",
        "_itemsLayer": "#dz_rows", "_linksLayer": "#dz_links", "_hardPriceView": "#dz_price",
        "_bonusItem": "product.bonus", "_adsMultiplier": 2, "_hardMultiplier": 3}}],
    "children": [
      {"name": "ZoneList", "id": "dz_list", "components": [{"type": "RectTransform"}],
        "children": [
          {"name": "Zone0", "id": "dz_zone0", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-300, 700], "sizeDelta": [200, 100]}},
            {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_zone0", "Message": "Click"}]}}},
            {"type": "UIDungeonsListItem", "fields": {"_uiDungeons": "#dz_root", "_index": 0}}]},
          {"name": "Zone1", "id": "dz_zone1", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 700], "sizeDelta": [200, 100]}},
            {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_zone1", "Message": "Click"}]}}},
            {"type": "UIDungeonsListItem", "fields": {"_uiDungeons": "#dz_root", "_index": 1}}]},
          {"name": "Zone2", "id": "dz_zone2", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [300, 700], "sizeDelta": [200, 100]}},
            {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_zone2", "Message": "Click"}]}}},
            {"type": "UIDungeonsListItem", "fields": {"_uiDungeons": "#dz_root", "_index": 2}}]}]},
      {"name": "Units", "id": "dz_units", "active": false,
        "components": [{"type": "RectTransform"}, {"type": "UIListBuilder", "fields": {"_itemTemplate": "test.slot", "_itemParent": "#dz_slots"}}],
        "children": [
          {"name": "Slots", "id": "dz_slots", "components": [{"type": "RectTransform"}],
            "children": [{"name": "Add", "id": "dz_add", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [150, 150]}},
              {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_root", "Message": "RequestAddUnit"}]}}}]}]},
          {"name": "Play", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -700], "sizeDelta": [300, 120]}},
            {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_root", "Message": "PlayLevel"}]}}}]}]},
      {"name": "Chooser", "id": "dz_chooser", "components": [{"type": "RectTransform"}]},
      {"name": "Map", "id": "dz_map", "active": false, "components": [{"type": "RectTransform"}],
        "children": [
          {"name": "Links", "id": "dz_links", "components": [{"type": "RectTransform"}]},
          {"name": "Rows", "id": "dz_rows", "components": [{"type": "RectTransform"}]}]},
      {"name": "Rewards", "id": "dz_rewards", "active": false,
        "components": [{"type": "RectTransform"}, {"type": "UIListBuilder", "fields": {"_itemTemplate": "test.reward", "_itemParent": "#dz_reward_list"}}],
        "children": [
          {"name": "List", "id": "dz_reward_list", "components": [{"type": "RectTransform"}]},
          {"name": "Buttons", "id": "dz_reward_buttons", "components": [{"type": "RectTransform"}],
            "children": [
              {"name": "Hard", "id": "dz_hard", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [200, -500], "sizeDelta": [300, 120]}},
                {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_root", "Message": "ClickHardBonus"}]}}},
                {"type": "UIPrice", "fields": {"_priceText": "#dz_price_text"}}],
                "children": [{"name": "Price", "id": "dz_price_text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]},
              {"name": "Ad", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-200, -500], "sizeDelta": [300, 120]}},
                {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#dz_root", "Message": "ClickAdBonus"}]}}}]},
              {"name": "PriceView", "id": "dz_price", "components": [{"type": "RectTransform"}, {"type": "UIPrice", "fields": {"_priceText": "#dz_price_text"}}]}]}]}]}}
])";

// The chooser, scripted: each request is answered with the next card of `answers`.
class ScriptedChooser : public engine::Component, public UI::IRequestChooseItemTarget {
public:
    // Answers inside the request itself, before it returns. The filter is recorded first, so a
    // request that gets no answer, for want of a card or a target, still shows up in `filters`.
    void OnRequestChooseItem(UI::ChooseItemFilterParams filterParams,
                             engine::GameObject* target) override {
        filters.push_back(filterParams);
        if (answers.empty() || target == nullptr) {
            return;
        }
        // The card is taken off the queue before it is delivered, so a receiver that asks again
        // from within OnChooseItem would get the next card and not the same one.
        InventoryEntity* answer = answers.front();
        answers.erase(answers.begin());
        // Receivers are found by interface and not by concrete type, so the requester may be
        // whichever component of the target implements it.
        for (auto* component : target->GetComponents<engine::Component>()) {
            if (auto* receiver = dynamic_cast<UI::IRequestChooseItemReciever*>(component)) {
                receiver->OnChooseItem(answer);
            }
        }
    }
    // Consumed from the front; a test queues the cards in the order in which its requests will be
    // made.
    std::vector<InventoryEntity*> answers;
    std::vector<UI::ChooseItemFilterParams> filters;
};

// The shop, scripted: a purchase goes through while `allow` holds.
class ScriptedShop : public Meta::IShop {
public:
    explicit ScriptedShop(rx::MessageBroker& broker) : _broker(broker) {}
    // An allowed purchase publishes the signal before it returns true; a refused one publishes
    // nothing and returns false. Listeners to the signal and callers reading the result are thus
    // told the same thing.
    bool TryPurchase(const Meta::IProductItem& item) override {
        if (allow) {
            _broker.Publish(Meta::PurchaseSignal{&item});
        }
        return allow;
    }
    bool HasStoredItem(const Meta::IProductItem&) const override { return false; }
    bool allow = true;

private:
    rx::MessageBroker& _broker;
};

// Runs the screen from tap to command. A tap hits a button of the template, the button's message
// reaches the screen's components, and the commands they create are copied out by the late probe
// into `played`, `playedUnits` and `moves`, which the tests compare. The chooser, shop and ads are
// scripted members, bound or attached in SetUp.
class DungeonScreenTest : public CanvasWorld<tavern::testing::TavernFrameFixture> {
protected:
    void SetUp() override {
        // The asset types come before LoadAssets because the entries name types such as ZoneConfig
        // and ProductItemEmpty. The bindings come before InjectScreens, which resolves the
        // screen's components from the container.
        CoreCombat::RegisterCombatAssetTypes(engine->assetTypes());
        Meta::RegisterMetaAssetTypes(engine->assetTypes());
        LoadAssets(kEntries);
        container.Bind<ILevelsProvider>().FromInstance(Asset<LevelsProviderConfig>("levels.test"));
        container.Bind<Meta::IShop>().FromInstance(shop);
        container.Bind<Ads::IAdItemsManager>().FromInstance(ads);
        contexts.player().isLocal(true);
        player = contexts.player().localEntity();
        dungeon = &Screen("test.dungeon");
        // This is the object that the template names as `_chooseUnitPanel`, so the screen's
        // requests for a unit arrive at the scripted component.
        chooser = &driver.Find("Canvas/Dungeon/Chooser")->AddComponent<ScriptedChooser>();
        playerEvents = std::make_unique<PlayerEventSystems>(contexts);
        container.Bind<::Feature>().FromInstance(*playerEvents);
        // Copies the values out while the commands exist, so that the tests can compare them after
        // the frame. `played` and `moves` grow with each command seen, whereas `playedUnits` holds
        // just the party of the latest one.
        lateProbe.action = [this] {
            for (CommandEntity* command : contexts.command().GetEntities()) {
                commands.push_back(command);
                if (command->hasPlayZone()) {
                    played.push_back(command->playZone()->ZoneIndex);
                    playedUnits = command->playZone()->Units;
                }
                if (command->hasMoveToNextLevel()) {
                    moves.push_back(command->moveToNextLevel()->Index);
                }
            }
        };
        StartLoop({Core::SystemType::Of<Core::Systems::Command::CleanupCommandsSystem>(),
                   Core::SystemType::Of<tavern::testing::LateProbe>(),
                   Core::SystemType::Of<Common::PostprocessActionsSystem>()});
        InjectScreens();
        // `panel` is null until this point. A frame then passes before OnOpen, so each test starts
        // from an opened screen in a running loop.
        panel = dungeon->GetComponent<UI::UIDungeons>();
        Frames(1);
        panel->OnOpen();
    }

    // Each call creates a separate entity from the same asset, so two cards differ by pointer even
    // though their asset is the same.
    InventoryEntity* Card() {
        InventoryEntity& card = NewItem(*player, Asset<InventoryScriptableEntity>("item.card"));
        return &card;
    }
    // Lays the children of the object out in a row, as the scene's layout would.
    void Arrange(const std::string& path, glm::vec2 start, glm::vec2 step) {
        Arrange(driver.Find("Canvas/" + path)->transform(), start, step);
    }
    // Child i lands at start + i * step: from {-400, 0} by {300, 0} the x positions are -400, -100
    // and 200. Inactive children take a place as well, as the loop does not look at their active
    // flag.
    static void Arrange(engine::Transform& parent, glm::vec2 start, glm::vec2 step) {
        glm::vec2 at = start;
        for (engine::Transform* child : parent.children()) {
            // A child without a RectTransform is passed over and uses up no step, so the remaining
            // ones stay evenly spaced.
            if (auto* rect = child->gameObject().GetComponent<ui::RectTransform>()) {
                rect->SetAnchoredPosition(at);
                at += step;
            }
        }
    }
    engine::GameObject* ChildAt(const std::string& path, int index) {
        return &driver.Find("Canvas/" + path)->transform().GetChild(index).gameObject();
    }
    // A tap on the centre of the object (siblings of a list share their names and paths).
    void TapObject(engine::GameObject& object) {
        // The tap goes to a point on the screen and not to the object, so whatever lies on top
        // there receives it. Siblings of a list must be spread out with Arrange first, or their
        // centres would coincide.
        driver.Tap(object.GetComponent<ui::RectTransform>()->screenRect().center());
    }
    // Relies on the child order of the slot template: 0 is Icon, 1 is Remove.
    engine::GameObject& RemoveOf(engine::GameObject& slot) {
        return slot.transform().GetChild(1).gameObject();
    }
    // Places the player in zone 2, the one with four lines. `visited` holds {line, level} pairs,
    // the same order that NodeAt takes, and they are gathered into a set, so a repeated pair
    // counts once.
    void StartRun(int line, int level, bool completed, std::vector<glm::ivec2> visited) {
        ecs::OrderedSet<glm::ivec2, Vector2IntHash> seen;
        for (glm::ivec2 pair : visited) {
            seen.insert(pair);
        }
        player->ReplaceZonePoint(2, line, level, completed, std::move(seen));
        Frames(4);  // the listener, then the layout's two frames
        // Comes after the frames because the rows and nodes have to exist before they can be
        // placed. Without it, taps on nodes could land on a neighbour.
        LayOutMap();
    }
    // Rows one above the other, nodes side by side.
    void LayOutMap() {
        // Four lines end up at y -600, -300, 0 and 300, with nodes from x -300 in steps of 300.
        // Nodes are 100 wide and high, so none overlap and a tap on a centre meets one node.
        Arrange("Dungeon/Map/Rows", {0, -600}, {0, 300});
        for (engine::Transform* row :
             driver.Find("Canvas/Dungeon/Map/Rows")->transform().children()) {
            Arrange(*row, {-300, 0}, {300, 0});
        }
    }
    // Dereferences the lookup unchecked: the map must have been built, as StartRun does, and the
    // pair must name an existing level.
    UI::UIDungeonsItem& NodeAt(int line, int level) { return *panel->Node({line, level}); }

    // Ends a won run that brought `loot`, as the run's systems report it.
    void EndRun(std::vector<InventoryEntity*> loot) {
        // The loot event is filled in before the end of the run is set on the player, and both are
        // in place when the frame runs. A listener to the end of the run can therefore find the
        // loot.
        GameEventEntity& event = *contexts.gameEvent().CreateEntity();
        ecs::OrderedSet<InventoryEntity*> items;
        for (InventoryEntity* item : loot) {
            items.insert(item);
        }
        event.AddTakeLootResult(std::move(items));
        player->ReplaceEndPlayZone(true);
        Frames(1);
        // Destroyed once the frame has used it, so that the next call's loot is not met together
        // with this one's.
        event.Destroy();
    }
    // What was given since the last call, as coins, potions and swords.
    struct Gains {
        // Compared member by member and exactly, doubles included; the coin amounts used in the
        // tests are whole numbers, so no tolerance is needed.
        double coins = 0;
        int potions = 0;
        int swords = 0;
        friend bool operator==(const Gains&, const Gains&) = default;
    };
    // Adds up the items flagged as given and clears the flag on each, so a second call counts just
    // what was given in between. Items of other assets are cleared too but add nothing.
    Gains TakeGains() {
        Gains gains;
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            if (!item->isGive()) {
                continue;
            }
            const InventoryScriptableEntity* asset = item->asset()->Value;
            // The conditional reads the currency for coins alone, because items of the other
            // assets need not have that component.
            gains.coins += asset == &Asset<InventoryScriptableEntity>("item.coins")
                               ? item->currency()->Value.Value()
                               : 0;
            gains.potions += asset == &Asset<InventoryScriptableEntity>("item.potion")
                                 ? item->count()->Value
                                 : 0;
            // A sword may come without a count, in which case the entity itself stands for one.
            const int count = item->hasCount() ? item->count()->Value : 1;
            gains.swords += asset == &Asset<InventoryScriptableEntity>("item.sword") ? count : 0;
            item->isGive(false);
        }
        return gains;
    }

    ScriptedShop shop{broker};
    ScriptedAds ads;
    std::unique_ptr<PlayerEventSystems> playerEvents;
    PlayerEntity* player = nullptr;
    engine::GameObject* dungeon = nullptr;
    ScriptedChooser* chooser = nullptr;
    UI::UIDungeons* panel = nullptr;
    std::vector<CommandEntity*> commands;
    std::vector<std::int32_t> played;
    std::vector<InventoryEntity*> playedUnits;
    std::vector<std::int32_t> moves;
};

TEST_F(DungeonScreenTest, ThePartyIsChosenThroughTheChooserAndTheTappedZoneIsPlayed) {
    Tap("Dungeon/ZoneList/Zone2");
    Frames(1);
    ASSERT_TRUE(driver.Find("Canvas/Dungeon/Units")->activeSelf());
    InventoryEntity* a = Card();
    InventoryEntity* b = Card();
    InventoryEntity* c = Card();
    InventoryEntity* d = Card();
    // Four taps on Add use up a, b, b and c, with the second b changing nothing. That leaves d
    // queued for the tap on a filled slot further down.
    chooser->answers = {a, b, b, c, d};
    for (int i = 0; i < 4; ++i) {
        Tap("Dungeon/Units/Slots/Add");
        Frames(1);
    }
    EXPECT_EQ(panel->Party(), (std::vector<InventoryEntity*>{a, b, c})) << "the duplicate ignored";
    EXPECT_FALSE(driver.Find("Canvas/Dungeon/Units/Slots/Add")->activeSelf()) << "hidden at 3";
    ASSERT_FALSE(chooser->filters.empty());
    EXPECT_TRUE(chooser->filters.back().HasUnit);
    EXPECT_FALSE(chooser->filters.back().HasSlot);
    // Puts the slots at x -400, -100 and 200. Each is 200 wide, so neighbours have a gap of 100
    // and the taps below are unambiguous.
    Arrange("Dungeon/Units/Slots", {-400, 0}, {300, 0});
    // The centre of the slot is clear of its Remove button, which is 40 wide and set 80 to the
    // side. The tap therefore sends Click and asks for a replacement; the next queued answer is d,
    // which takes the place of b.
    TapObject(*ChildAt("Dungeon/Units/Slots", 1));
    Frames(1);
    EXPECT_EQ(panel->Party(), (std::vector<InventoryEntity*>{a, d, c}))
        << "slot 1 replaced in place";
    Tap("Dungeon/Units/Play");
    Frames(1);
    // One command, with the index 2 of the Zone2 entry tapped at the start: the chosen zone has
    // survived all the party changes in between.
    EXPECT_EQ(played, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(playedUnits, (std::vector<InventoryEntity*>{a, d, c}));
    EXPECT_FALSE(driver.Find("Canvas/Dungeon/Units")->activeSelf());

    // Two removes in one frame: the first takes its card, the second meets a party that moved.
    panel->OpenChooseUnits();
    // The slots are rebuilt for the reopened panel, so they need a frame and a new arrangement
    // before they can be tapped.
    Frames(1);
    Arrange("Dungeon/Units/Slots", {-400, 0}, {300, 0});
    // Both taps are queued before a frame runs, and both objects are looked up while the party
    // still has three cards. After the first removal two cards are left at positions 0 and 1, so
    // position 2 is past the end.
    TapObject(RemoveOf(*ChildAt("Dungeon/Units/Slots", 1)));
    TapObject(RemoveOf(*ChildAt("Dungeon/Units/Slots", 2)));
    Frames(2);
    // 3 - 1 = 2: the second removal must neither take another card nor fail.
    EXPECT_EQ(panel->Party().size(), 2U);
    // A card that is gone leaves the party before it is sent.
    engine::Destroy(*dungeon);  // nothing else to check on this screen
    (void)b;
}

TEST_F(DungeonScreenTest, NodesShowTheirStateAndATapMovesOnlyAlongTheRules) {
    StartRun(1, 0, true, {{0, 0}, {1, 0}});
    ASSERT_TRUE(driver.Find("Canvas/Dungeon/Map")->activeSelf());
    // `node` is {line, level}, so x is the line and y the level within it.
    const struct {
        glm::ivec2 node;
        State state;
    } states[] = {
        {{1, 0}, State::Current}, {{0, 0}, State::Completed}, {{1, 1}, State::Locked},
        {{1, 2}, State::Locked},  {{2, 0}, State::Default},   {{2, 1}, State::Default},
        {{2, 2}, State::Locked},  {{3, 0}, State::Default},   {{3, 1}, State::Default},
    };
    for (const auto& expected : states) {
        EXPECT_EQ(NodeAt(expected.node.x, expected.node.y).State(), expected.state)
            << expected.node.x << "," << expected.node.y;
    }

    // What is sent is a position in the current level's links and not a level number. From {1, 0}
    // the links are [0, 1], so level 1 is found at position 1, and level 2 is not found, which
    // gives -1. The two numbers happen to agree here; with links of [1], level 1 would be at
    // position 0.
    const struct {
        bool completed;
        glm::ivec2 tapped;
        std::vector<std::int32_t> sent;
    } taps[] = {
        {true, {2, 1}, {1}},    // linked: its position in the links
        {true, {2, 2}, {-1}},   // not linked: sent, and nothing moves
        {true, {1, 1}, {}},     // the current line once completed: nothing
        {false, {1, 2}, {-1}},  // not completed: its own line is entered again
        {false, {2, 0}, {}},    // not completed: the next line is not open yet
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(std::to_string(tap.tapped.x) + "," + std::to_string(tap.tapped.y));
        // Sets the run up afresh for each row, since an earlier tap may have had an effect. The
        // moves are cleared after that, so that just the commands caused by this tap are compared.
        StartRun(1, 0, tap.completed, {{0, 0}, {1, 0}});
        moves.clear();
        TapObject(NodeAt(tap.tapped.x, tap.tapped.y).gameObject());
        Frames(1);
        EXPECT_EQ(moves, tap.sent);
    }
}

TEST_F(DungeonScreenTest, TheMapKeepsOneLinkPerLinkThatNamesALevel) {
    StartRun(0, 0, false, {{0, 0}});
    // 3 from the first line, 2 + 1 + 1 from the second (a link to no level is none), 1 + 2 + 1.
    EXPECT_EQ(panel->LinkCount(), 11);
    // Hides, shows and reopens the screen three times within the same run. A map that added to its
    // old links instead of reusing or replacing them would grow past 11.
    for (int i = 0; i < 3; ++i) {
        dungeon->SetActive(false);
        Frames(1);
        dungeon->SetActive(true);
        panel->OnOpen();
        Frames(3);
    }
    EXPECT_EQ(panel->LinkCount(), 11);
    // Counts the objects really under the layer, besides the panel's own figure, so links left
    // behind in the scene would be noticed. Rows are checked the same way: one for each of the
    // four lines.
    EXPECT_EQ(driver.Find("Canvas/Dungeon/Map/Links")->transform().childCount(), 11);
    EXPECT_EQ(driver.Find("Canvas/Dungeon/Map/Rows")->transform().childCount(), 4);
}

TEST_F(DungeonScreenTest, ARunsRewardsAreGroupedAndABonusAddsThemOnceMore) {
    const auto& coins = Asset<InventoryScriptableEntity>("item.coins");
    const auto& potion = Asset<InventoryScriptableEntity>("item.potion");
    const auto& sword = Asset<InventoryScriptableEntity>("item.sword");
    // Two separate coin entities of 100 and 50 have to appear as a single entry reading 150, hence
    // the child count of 1.
    EndRun({&GiveAmount(*player, coins, 100), &GiveAmount(*player, coins, 50)});
    ASSERT_TRUE(driver.Find("Canvas/Dungeon/Rewards")->activeSelf());
    EXPECT_EQ(TextAt("Dungeon/Rewards/List/Reward/Text"), "150");
    EXPECT_EQ(driver.Find("Canvas/Dungeon/Rewards/List")->transform().childCount(), 1);

    // The player already has the rewards, so a bonus of m adds m - 1 times as much. For 150 coins
    // and 3 potions, m = 1.5 adds 75 coins and 1.5 potions, expected as 2; m = 3 adds 300 and 6.
    // The sword is given once more whatever the multiplier.
    const struct {
        float multiplier;
        double coins;
        int potions;
        int swords;
    } cases[] = {{2, 150, 3, 1}, {1.5F, 75, 2, 1}, {3, 300, 6, 1}};
    for (const auto& bonus : cases) {
        SCOPED_TRACE(bonus.multiplier);
        EndRun({&GiveAmount(*player, coins, 150), &GiveCount(*player, potion, 3),
                &GiveCount(*player, sword, 1)});
        // Clears the flag on everything that exists so far, the loot included, so that TakeGains
        // counts the bonus alone.
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            item->isGive(false);
        }
        // Replaces the template's 3 after the run has ended but before the tap, so the multiplier
        // has to be read when the bonus is claimed.
        panel->_hardMultiplier = bonus.multiplier;
        Tap("Dungeon/Rewards/Buttons/Hard");
        Frames(1);
        EXPECT_EQ(TakeGains(), (Gains{bonus.coins, bonus.potions, bonus.swords}));
        EXPECT_FALSE(driver.Find("Canvas/Dungeon/Rewards/Buttons")->activeSelf());
        // A second bonus for the same rewards gives nothing.
        panel->ClickHardBonus();
        Frames(1);
        // TakeGains has just cleared every flag, so an item flagged now can only come from the
        // second claim. The method was called directly because the buttons are hidden by then and
        // cannot be tapped.
        int again = 0;
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            again += item->isGive() ? 1 : 0;
        }
        EXPECT_EQ(again, 0);
    }
    // A new run after a claimed bonus: the buttons hidden by the last case have to be offered
    // again for the tap below to reach them.
    EndRun({&GiveAmount(*player, coins, 150)});
    for (InventoryEntity* item : contexts.inventory().GetEntities()) {
        item->isGive(false);
    }
    shop.allow = false;
    Tap("Dungeon/Rewards/Buttons/Hard");
    Frames(1);
    int refused = 0;
    for (InventoryEntity* item : contexts.inventory().GetEntities()) {
        refused += item->isGive() ? 1 : 0;
    }
    EXPECT_EQ(refused, 0) << "a refused purchase gives nothing";
    // A refusal leaves the offer standing, unlike a successful purchase, so the player can try
    // again.
    EXPECT_TRUE(driver.Find("Canvas/Dungeon/Rewards/Buttons")->activeSelf());
}

TEST_F(DungeonScreenTest, AWatchedAdGivesTheRewardsOnceMoreAtTheAdsMultiplier) {
    const auto& coins = Asset<InventoryScriptableEntity>("item.coins");
    EndRun({&GiveAmount(*player, coins, 150),
            &GiveCount(*player, Asset<InventoryScriptableEntity>("item.potion"), 3),
            &GiveCount(*player, Asset<InventoryScriptableEntity>("item.sword"), 1)});
    // Called for its side effect of clearing the flags on the loot; the result is dropped.
    TakeGains();
    // The rows share one run and depend on their order: the unfinished ad must leave the offer
    // open for the second row, and the second row must use it up for the third. The template's ads
    // multiplier of 2 adds (2 - 1) * 150 = 150 coins and 3 potions.
    const struct {
        bool watched;
        Gains gains;
        bool offered;
    } taps[] = {
        {false, {}, true},           // an ad left before its end gives nothing
        {true, {150, 3, 1}, false},  // m 2: the rewards once more, a character or sword once
        {true, {}, false},           // the bonus is taken: nothing more
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.watched);
        ads.watched = tap.watched;
        // Once the bonus is taken the buttons are inactive and a tap could not reach them, so the
        // third row calls the handler directly to show that it refuses by itself.
        if (driver.Find("Canvas/Dungeon/Rewards/Buttons")->activeInHierarchy()) {
            Tap("Dungeon/Rewards/Buttons/Ad");
        } else {
            panel->ClickAdBonus();
        }
        Frames(1);
        EXPECT_EQ(TakeGains(), tap.gains);
        EXPECT_EQ(driver.Find("Canvas/Dungeon/Rewards/Buttons")->activeSelf(), tap.offered);
    }
}

TEST_F(DungeonScreenTest, AScreenThatCouldTakeBackOrNameNoZoneIsRefusedAtLoad) {
    // Each case spoils one field of a fresh copy of the screen and names a part of the message
    // expected from its injection.
    const struct {
        const char* fault;
        std::function<void(engine::GameObject&)> apply;
        const char* message;
    } cases[] = {
        {"an ad bonus below 1",
         [](engine::GameObject& screen) {
             // A bonus adds m - 1 times the rewards, so 0.5 would turn 150 coins into -75: it
             // would take coins from the player.
             screen.GetComponent<UI::UIDungeons>()->_adsMultiplier = 0.5F;
         },
         "the bonus multipliers must be at least 1"},
        {"a gem bonus below 1",
         [](engine::GameObject& screen) {
             screen.GetComponent<UI::UIDungeons>()->_hardMultiplier = 0;
         },
         "the bonus multipliers must be at least 1"},
        {"an entry past the zones",
         [](engine::GameObject& screen) {
             // The test's levels list three zones, numbered 0 to 2, so 3 is the first index
             // without one. Passing true includes inactive children in the search.
             screen.GetComponentsInChildren<UI::UIDungeonsListItem>(true)[2]->_index = 3;
         },
         "names no zone"},
    };
    for (const auto& faulty : cases) {
        SCOPED_TRACE(faulty.fault);
        // Made from the template again for each case, so one case's fault does not carry over into
        // the next.
        engine::GameObject& copy = Screen("test.dungeon");
        faulty.apply(copy);
        try {
            // Injects the copy alone and not the whole canvas, which would inject the sound screen
            // from SetUp a second time. The check happens during this call, so getting past it
            // counts as a failure.
            injector.InjectGameObject(copy);
            ADD_FAILURE() << "loaded";
        } catch (const UI::UISceneError& error) {
            // Looks for the text within the whole message, so the error may add details such as
            // where the fault was found.
            EXPECT_NE(std::string(error.what()).find(faulty.message), std::string::npos)
                << error.what();
        }
        // Removes the faulty copy and lets a frame pass before the next case adds its own under
        // the same canvas and name.
        engine::Destroy(copy);
        Frames(1);
    }
}

}  // namespace
}  // namespace ui_testing
