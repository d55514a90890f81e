// The battle screen in the frame loop over a dungeon battle, tapped on its canvas: the action
// bar and what taps on units send, the health bars and the step marker, and the end panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/ability.hpp"
#include "combat/combat_asset_types.hpp"
#include "combat/core_combat_feature.hpp"
#include "combat/levels/levels_provider_config.hpp"
#include "frame/entity_link.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit/unit_event_systems.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/battle/click_combat_unit_signal.hpp"
#include "presentation/battle/combat_click_handler.hpp"
#include "presentation/unit_view.hpp"
#include "progression/meta_asset_types.hpp"
#include "tavern/systems/command/cleanup_commands_system.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"
#include "tests/ui/canvas_world.hpp"
#include "ui/battle/ui_ability_list.hpp"
#include "ui/battle/ui_combat_end_panel.hpp"
#include "ui/battle/ui_unit_view.hpp"
#include "ui/ui_feature.hpp"

namespace ui_testing {
namespace {

// One battle's assets, from sprites to the whole screen. A value such as "#bar_fill" points at the
// node with that id, a plain one at another entry. The tests count on several numbers here: two
// rats in the level, 40 coins with a multiplier of 2, a panel delay of 1.5. Icons and labels
// inside a button are no raycast targets, so a tap on them reaches the button, and an item step of
// 200 leaves a gap of 50 between abilities 150 wide.
constexpr const char* kEntries = R"([
  {"type": "Sprite", "id": "sprite.coins"},
  {"type": "Sprite", "id": "sprite.fill_enemy"},
  {"type": "Sprite", "id": "sprite.fill_owned"},
  {"type": "Sprite", "id": "sprite.border_simple"},
  {"type": "Sprite", "id": "sprite.border_boss"},
  {"type": "InventoryScriptableEntity", "id": "item.coins", "fields": {"_id": "coins", "IsCurrency": true, "_icon": "sprite.coins"}},
  {"type": "InventoryScriptableEntity", "id": "item.potion", "fields": {"_id": "potion", "IsCount": true}},
  {"type": "HealAbility", "id": "ability.heal", "fields": {"_id": "heal", "_value": 15}},
  {"type": "StunAbility", "id": "ability.stun", "fields": {"_id": "stun", "_duration": 3}},
  {"type": "ArmorBonusAbility", "id": "ability.armor", "fields": {"_id": "armor", "_value": 2}},
  {"type": "UnitScriptableEntity", "id": "unit.hero", "fields": {
    "HasHealth": true, "HealthMaxValue": 100, "HasDamage": true, "DamageValue": 5}},
  {"type": "UnitScriptableEntity", "id": "unit.rat", "fields": {
    "HasHealth": true, "HealthMaxValue": 20, "HasDamage": true, "DamageValue": 2}},
  {"type": "DungeonLevelingCurrencyLoot", "id": "loot.coins", "fields": {
    "_item": {"Amount": 40, "Currency": "item.coins"}, "_multiplier": 2}},
  {"type": "LootInventoryItem", "id": "loot.potion", "fields": {"_item": "item.potion", "_count": 1}},
  {"type": "ZoneConfig", "id": "zone.cave", "fields": {"_id": "cave"}},
  {"type": "BattleLevel", "id": "level.rats", "fields": {"_id": "rats",
    "_units": ["unit.rat", "unit.rat"], "_levelMin": 1, "_levelMax": 1,
    "_loot": ["loot.coins", "loot.potion"]}},
  {"type": "LevelsProviderConfig", "id": "levels.test", "fields": {"_items": [
    {"_zone": "zone.cave", "_levels": [{"_levels": [{"_level": "level.rats"}]}]}]}},
  {"type": "Template", "id": "test.bar", "root": {"name": "Bar", "id": "bar_root",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
      {"type": "UIUnitView", "fields": {"_healthFill": "#bar_fill", "_health": "#bar_text",
        "_borderImage": "#bar_border", "_borderSimple": "sprite.border_simple", "_borderBoss": "sprite.border_boss",
        "_enemySprite": "sprite.fill_enemy", "_ownedSprite": "sprite.fill_owned"}}],
    "children": [
      {"name": "Border", "id": "bar_border", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Fill", "id": "bar_fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Text", "id": "bar_text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]}},
  {"type": "Template", "id": "test.marker", "root": {"name": "Marker",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [50, 50]}}],
    "children": [{"name": "Arrow", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]}]}},
  {"type": "Template", "id": "test.ability", "root": {"name": "Ability", "id": "ability_root",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [150, 150]}}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIIconItem", "fields": {"_image": "#ability_icon", "_text": "#ability_name"}}],
    "children": [
      {"name": "Icon", "id": "ability_icon", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Name", "id": "ability_name", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]}},
  {"type": "Template", "id": "test.reward", "root": {"name": "Reward",
    "components": [{"type": "RectTransform"}, {"type": "UIIconItem", "fields": {"_image": "#reward_icon", "_text": "#reward_text"}}],
    "children": [
      {"name": "Icon", "id": "reward_icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Text", "id": "reward_text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}},
  {"type": "AnimatorController", "id": "test.panel", "fields": {"layers": [{"name": "Base", "defaultState": "Open",
    "states": [{"name": "Open", "length": 0.2},
      {"name": "Close", "length": 0.2, "activations": [{"time": 1, "path": "", "active": false}]}]}]}},
  {"type": "Template", "id": "test.battle", "root": {"name": "Battle", "id": "battle_root",
    "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "UICombat"}],
    "children": [
      {"name": "Bars", "id": "battle_bars", "components": [{"type": "RectTransform"},
        {"type": "UICombatUnits", "fields": {"_template": "test.bar", "_parent": "#battle_bars"}}]},
      {"name": "Markers", "id": "battle_markers", "components": [{"type": "RectTransform"},
        {"type": "UIStepUnitMarker", "fields": {"_template": "test.marker", "_parent": "#battle_markers",
          "_enemyColor": [1, 0, 0, 1], "_ownedColor": [0, 1, 0, 1]}}]},
      {"name": "Actions", "id": "battle_actions", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, -600], "sizeDelta": [1000, 200]}},
        {"type": "UIAbilityList", "fields": {"_chooseLabelView": "#battle_label", "_listBuilder": "#battle_abilities",
          "_attackItem": "#battle_attack", "_selector": "#battle_selector"}}],
        "children": [
          {"name": "Attack", "id": "battle_attack", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [-400, 0], "sizeDelta": [150, 150]}}, {"type": "Image"},
            {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#battle_actions", "Message": "ChooseAttack"}]}}}]},
          {"name": "Abilities", "id": "battle_abilities", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [500, 150]}},
            {"type": "UIListBuilder", "fields": {"_itemTemplate": "test.ability", "_itemParent": "#battle_abilities", "_itemStep": [200, 0]}}]},
          {"name": "Defence", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [400, 0], "sizeDelta": [150, 150]}}, {"type": "Image"},
            {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#battle_actions", "Message": "ChooseDef"}]}}}]},
          {"name": "Selector", "id": "battle_selector", "components": [{"type": "RectTransform"}]},
          {"name": "Label", "id": "battle_label", "active": false, "components": [{"type": "RectTransform"}]}]},
      {"name": "Leave", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [400, 800], "sizeDelta": [150, 100]}}, {"type": "Image"},
        {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#battle_root", "Message": "ClickLeave"}]}}}]},
      {"name": "End", "id": "battle_end", "components": [{"type": "RectTransform"},
        {"type": "UICombatEndPanel", "fields": {"_delay": 1.5, "_animator": "#battle_panel", "_root": "#battle_panel",
          "_rewards": "#battle_rewards", "_victoryView": "#battle_victory", "_gameOverView": "#battle_game_over"}}],
        "children": [
          {"name": "Panel", "id": "battle_panel", "active": false, "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Animator", "fields": {"controller": "test.panel"}}],
            "children": [
              {"name": "Victory", "id": "battle_victory", "active": false, "components": [{"type": "RectTransform"}]},
              {"name": "GameOver", "id": "battle_game_over", "active": false, "components": [{"type": "RectTransform"}]},
              {"name": "Rewards", "id": "battle_rewards", "components": [{"type": "RectTransform"},
                {"type": "UIListBuilder", "fields": {"_itemTemplate": "test.reward", "_itemParent": "#battle_rewards"}}]},
              {"name": "Continue", "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [0, -400], "sizeDelta": [300, 120]}}, {"type": "Image"},
                {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#battle_end", "Message": "ClickContinue"}]}}}]}]}]},
      {"name": "Notice", "id": "battle_notice", "active": false, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Animator", "fields": {"controller": "test.panel"}},
        {"type": "UINotify", "fields": {"_root": "#battle_notice", "_animator": "#battle_notice", "_title": "#notice_title", "_message": "#notice_message",
          "_listenContext": 1}}],
        "children": [
          {"name": "Title", "id": "notice_title", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
          {"name": "Message", "id": "notice_message", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
          {"name": "Success", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [200, -200], "sizeDelta": [300, 120]}}, {"type": "Image"},
            {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#battle_notice", "Message": "ClickSuccess"}]}}}]}]}]}}
])";

// The armour ability has no name here because it never gets an item in the bar.
constexpr const char* kTexts = R"({"ability.heal.name": "Heal", "ability.stun.name": "Stun",
  "label.warning": "Warning", "text.leave_dungeon": "You leave with what you won."})";

// Thirty frames make a second of game time: 60 of them last 2 seconds, and the 600 that bound the
// waiting loops last 20.
constexpr float kFrame = 1.0F / 30.0F;

// Runs the combat systems and the UI systems in one loop over the "test.battle" screen. SetUp()
// prepares everything except the battle, which each test starts with StartBattle(); what the
// frames then send is gathered in `sent`.
class BattleScreenTest : public CanvasWorld<tavern::testing::TavernFrameFixture> {
protected:
    void SetUp() override {
        // The asset types have to be known before LoadAssets() reads entries that name them.
        CoreCombat::RegisterCombatAssetTypes(engine->assetTypes());
        Meta::RegisterMetaAssetTypes(engine->assetTypes());
        LoadAssets(kEntries);
        const auto textsFile = dataPath / "en.json";
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the next line loads it.
        std::ofstream(textsFile) << kTexts;
        texts = l10n::LocalisationTable::Load(textsFile);
        container.Bind<ILevelsProvider>().FromInstance(Asset<LevelsProviderConfig>("levels.test"));
        contexts.player().isLocal(true);
        contexts.game().isLocal(true);
        // Fetched after the flags are set, since the local entities are the ones that carry them.
        player = contexts.player().localEntity();
        game = contexts.game().localEntity();
        // At level 1 scaled and unscaled loot would look the same; level 2 doubles the 40 coins to
        // 80, so the end panel test can tell them apart.
        player->AddDungeonLevel(2);
        Screen("test.battle");
        // The units' views stand in the world and not on the canvas, so taps on them need a
        // raycaster that hits colliders.
        camera->gameObject().AddComponent<ui::PhysicsRaycaster>();
        unitEvents = std::make_unique<UnitEventSystems>(contexts);
        container.Bind<::Feature>().FromInstance(*unitEvents);
        // Notes each command that exists when the probe runs. A command of a kind Describe() does
        // not know adds an empty string, so it still upsets the exact comparisons in the tests
        // instead of passing unnoticed.
        lateProbe.action = [this] {
            for (CommandEntity* command : contexts.command().GetEntities()) {
                sent.push_back(Describe(*command));
            }
        };
        std::vector<Core::SystemType> systems = CoreCombat::CoreCombatFeature().SupportedSystems();
        for (const Core::SystemType& ui : UI::UIFeature().SupportedSystems()) {
            systems.push_back(ui);
        }
        systems.push_back(Core::SystemType::Of<Core::Systems::Command::CleanupCommandsSystem>());
        systems.push_back(Core::SystemType::Of<tavern::testing::LateProbe>());
        systems.push_back(Core::SystemType::Of<Common::PostprocessActionsSystem>());
        StartLoop(std::move(systems));
        // Comes after the bindings above, from which the screen's components take their services.
        // The frame that follows lets the screen settle before the test body begins.
        InjectScreens();
        Frames(1);
    }

    // "Attack 1", "Ability P1 0 1" (the target side, the ability, the target's position),
    // "Defence", "Leave", "LeaveCombat", or "" for anything else.
    std::string Describe(const CommandEntity& command) const {
        // The first kind that matches decides the text, so a command is expected to carry one of
        // them.
        if (command.hasAttackTarget()) {
            return "Attack " + std::to_string(command.attackTarget()->EnemyIndex);
        }
        if (command.hasActivateAbility()) {
            const auto& use = *command.activateAbility();
            // Any target other than the local player reads as "P2". The second ability used on the
            // opponent's second unit gives "Ability P2 1 1".
            return std::string("Ability ") + (use.TargetPlayer == player ? "P1 " : "P2 ") +
                   std::to_string(use.AbilityIndex) + " " + std::to_string(use.TargetIndex);
        }
        if (command.isEnableDefence()) {
            return "Defence";
        }
        if (command.isLeaveDungeon()) {
            return "Leave";
        }
        return command.isLeaveCombat() ? "LeaveCombat" : "";
    }

    // A party of two heroes with a passive ability and two active ones, in the battle and on
    // step; every unit of both sides gets a battle view.
    void StartBattle() {
        // Makes new cards and units on each call, so a test may call it again, but only once the
        // last battle and its zone are gone.
        std::vector<InventoryEntity*> cards;
        for (int i = 0; i < 2; ++i) {
            InventoryEntity& card = *contexts.inventory().CreateEntity();
            card.AddPlayer(player);
            card.AddUnit(&Asset<UnitScriptableEntity>("unit.hero"));
            UnitEntity& unit = *contexts.unit().CreateEntity();
            unit.AddAsset(card.unit()->Asset);
            unit.AddHealth(100.0F, 100.0F);
            CoreAbilities::Components::Unit::AbilityMap abilities;
            // The passive ability goes in first although the bar leaves it out. Positions here and
            // item numbers therefore differ: heal is the second entry of the map but item 0 of the
            // bar.
            abilities.Set(&Asset<Ability>("ability.armor"), {1, 1});
            abilities.Set(&Asset<Ability>("ability.heal"), {1, 1});
            abilities.Set(&Asset<Ability>("ability.stun"), {1, 1});
            unit.AddAbilities(abilities);
            card.AddTargetUnit(&unit);
            cards.push_back(&card);
        }
        CommandEntity& play = *contexts.command().CreateEntity();
        play.AddPlayer(player);
        // The config holds a single zone with a single level, so the party always meets the two
        // rats.
        play.AddPlayZone(0, cards);
        Frames(2);
        ASSERT_TRUE(game->hasCombat());
        // Puts both rats at 20 of 20, the maximum in their asset, so each battle starts from known
        // health whatever the setup made of it.
        for (UnitEntity* enemy : Units(Opponent())) {
            enemy->ReplaceHealth(20.0F, 20.0F);
        }
        // Just the second enemy is a boss, which gives the health bar test both borders on the
        // same side.
        Units(Opponent())[1]->isBoss(true);
        // Views in a row in front of the camera, tapped as the battle's views are.
        float x = -6;
        // The party stands at x -6 and -2, the opponent at 2 and 6. With a radius of 1 the spheres
        // stay 2 apart, so a tap at one view cannot hit its neighbour.
        for (PlayerEntity* side : {player, Opponent()}) {
            for (UnitEntity* unit : Units(side)) {
                engine::GameObject& view = scene().CreateGameObject("View");
                view.transform().SetPosition({x, 0, 20});
                x += 4;
                View::InjectPresentationComponent(
                    container, view.AddComponent<View::Behaviors::CombatClickHandler>());
                // The collider is what the raycaster hits, and the link below leads from the hit
                // object back to its unit.
                view.AddComponent<engine::SphereCollider>().radius = 1;
                Core::Link(view, *unit);
                unit->AddBattleView(&view.AddComponent<UnitView>());
            }
        }
        Frames(1);
        // Drops what the setup itself sent, such as the command that started the battle, so a test
        // sees only its own commands.
        sent.clear();
    }
    // Read from the running battle at each call, so it needs one, and its result must not be
    // carried over into the next battle.
    PlayerEntity* Opponent() const { return game->combat()->Player2; }
    static std::vector<UnitEntity*> Units(PlayerEntity* side) {
        // Returns a copy of the list, so a loop over it is not disturbed when the side's own list
        // changes. The entities are shared, and changes made to them take effect in the battle.
        return *side->combatUnits()->Units;
    }
    UI::UIAbilityList& Bar() {
        return *driver.Find("Canvas/Battle/Actions")->GetComponent<UI::UIAbilityList>();
    }
    // `path` starts below the canvas. The result is a snapshot of the direct children in their
    // order; items built or removed later do not change it.
    std::vector<engine::GameObject*> Children(const std::string& path) {
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : driver.Find("Canvas/" + path)->transform().children()) {
            children.push_back(&child->gameObject());
        }
        return children;
    }
    // Looks at direct children only. A missing one throws with both names, which tells more than a
    // null pointer would at the caller.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        for (engine::Transform* child : parent.transform().children()) {
            if (child->gameObject().name() == name) {
                return child->gameObject();
            }
        }
        throw std::runtime_error("no " + name + " under " + parent.name());
    }
    // A tap on the unit's battle view; without a unit, what a tap on a view linked to no unit
    // publishes.
    void TapUnit(UnitEntity* unit) {
        if (unit == nullptr) {
            broker.Publish(View::Signals::ClickCombatUnitSignal{nullptr});
            return;
        }
        // A tap the driver reports as failed stops here, so it is not mistaken later for a command
        // that the bar held back.
        ASSERT_TRUE(driver.Tap(unit->battleView()->Target->gameObject(), camera));
    }
    void TapObject(engine::GameObject& object) {
        // Aims at the centre of the rectangle on screen, so the object has to be laid out and
        // uncovered at that point.
        driver.Tap(object.GetComponent<ui::RectTransform>()->screenRect().center());
    }
    // Lets game time pass until the party is on step again.
    void UntilPartyStep() {
        // Waits first for the current step to end; otherwise a call made during a party step would
        // return at once with the old step. Each loop gives up after 600 frames, so a stuck battle
        // fails the assertion below instead of hanging the test.
        for (int i = 0; i < 600 && player->isCombatStep(); ++i) {
            Frames(1, kFrame);
        }
        for (int i = 0; i < 600 && !player->isCombatStep(); ++i) {
            Frames(1, kFrame);
        }
        ASSERT_TRUE(player->isCombatStep());
    }

    std::unique_ptr<UnitEventSystems> unitEvents;
    PlayerEntity* player = nullptr;
    GameEntity* game = nullptr;
    // Grows over all frames until it is cleared, so tests empty it just before the action whose
    // commands they compare.
    std::vector<std::string> sent;
};

TEST_F(BattleScreenTest, TheBarStartsEachStepOnAttackAndTurnsTapsOnUnitsIntoCommands) {
    StartBattle();
    ASSERT_TRUE(player->isCombatStep());
    EXPECT_TRUE(driver.Find("Canvas/Battle/Actions/Label")->activeSelf());
    // The table below keeps these pointers and relies on the bar holding on to its items until the
    // last row is done.
    const std::vector<engine::GameObject*> items = Children("Battle/Actions/Abilities");
    ASSERT_EQ(items.size(), 2U) << "the passive ability has no item";
    EXPECT_EQ(items[0]->GetComponentInChildren<ui::Text>()->text, "Heal");
    EXPECT_EQ(items[1]->GetComponentInChildren<ui::Text>()->text, "Stun");
    // Attack has an index of its own, apart from the item numbers; a row below checks that item 0
    // is not taken for it.
    EXPECT_EQ(Bar().ChosenIndex(), UI::UIAbilityList::AttackIndex);

    // Second units on both sides, so a correct target position is 1 and a position left at 0 would
    // show up in the text.
    UnitEntity* own = Units(player)[1];
    UnitEntity* enemy = Units(Opponent())[1];
    // The rows run in one battle and each starts from the choice the row before left in the bar,
    // so their order matters. The third row taps Stun, item 1, and then the party's second unit,
    // which gives "Ability P1 1 1"; the fourth taps only an enemy and still uses Stun.
    const struct {
        engine::GameObject* tapped;  // an item of the bar, or none
        UnitEntity* target;          // the unit tapped next, or none
        std::vector<std::string> sent;
    } taps[] = {
        {nullptr, own, {}},                    // attack on an own unit: nothing
        {nullptr, enemy, {"Attack 1"}},        // attack on an enemy
        {items[1], own, {"Ability P1 1 1"}},   // an ability on an own unit: the party
        {nullptr, enemy, {"Ability P2 1 1"}},  // it stays chosen: on an enemy, the opponent
        {items[0], own, {"Ability P1 0 1"}},   // the first ability is no attack
        {nullptr, nullptr, {}},                // a tap on no unit
        {driver.Find("Canvas/Battle/Actions/Defence"), nullptr, {"Defence"}},
        {driver.Find("Canvas/Battle/Actions/Attack"), own, {}},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.sent.empty() ? "nothing" : tap.sent.front());
        // Cleared before the bar is tapped, so a row's list covers both taps and an empty list
        // means that neither sent anything.
        sent.clear();
        if (tap.tapped != nullptr) {
            TapObject(*tap.tapped);
            // The choice made in the bar gets a frame to take effect before the unit is tapped.
            Frames(1);
        }
        // Rows without a target still publish a tap on no unit, so the defence row also shows that
        // such a tap adds no second command.
        TapUnit(tap.target);
        Frames(1);
        EXPECT_EQ(sent, tap.sent);
    }

    // The last row left the bar on attack, so an ability is chosen here; without it the check
    // after the next step would pass even if nothing were reset.
    Bar().ChooseAbility(0);
    Frames(1);
    UntilPartyStep();
    // Gives the bar a frame to follow the step that has just begun.
    Frames(1);
    EXPECT_EQ(Bar().ChosenIndex(), UI::UIAbilityList::AttackIndex) << "a new step starts on attack";
    // Still two, as a new step must not add the items a second time.
    EXPECT_EQ(Children("Battle/Actions/Abilities").size(), 2U);
}

TEST_F(BattleScreenTest, HealthBarsShowEachUnitAndTheMarkerFollowsTheStep) {
    StartBattle();
    const std::vector<engine::GameObject*> bars = Children("Battle/Bars");
    // Two heroes and two rats, one bar for each.
    ASSERT_EQ(bars.size(), 4U);
    const auto& simple = Asset<ui::Sprite>("sprite.border_simple");
    const auto& boss = Asset<ui::Sprite>("sprite.border_boss");
    const auto& enemyFill = Asset<ui::Sprite>("sprite.fill_enemy");
    const auto& ownedFill = Asset<ui::Sprite>("sprite.fill_owned");
    // The border depends on whether the unit is a boss, the fill on its side. The two enemies
    // share a fill and differ in border, which shows that one does not decide the other.
    const struct {
        UnitEntity* unit;
        const ui::Sprite* border;
        const ui::Sprite* fill;
    } looks[] = {
        {Units(player)[0], &simple, &ownedFill},
        {Units(Opponent())[0], &simple, &enemyFill},
        {Units(Opponent())[1], &boss, &enemyFill},
    };
    // Finds a bar by the unit it shows, so the test does not depend on the order in which bars
    // were built.
    auto barOf = [&](UnitEntity* unit) -> engine::GameObject* {
        for (engine::GameObject* bar : bars) {
            if (bar->GetComponent<UI::UIUnitView>()->TargetEntity() == unit) {
                return bar;
            }
        }
        return nullptr;
    };
    for (const auto& look : looks) {
        engine::GameObject* bar = barOf(look.unit);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Child(*bar, "Border").GetComponent<ui::Image>()->sprite, look.border);
        EXPECT_EQ(Child(*bar, "Fill").GetComponent<ui::Image>()->sprite, look.fill);
    }

    UnitEntity* hero = Units(player)[0];
    // Not null here, as the first row of the loop above has already asserted the bar of this same
    // unit.
    engine::GameObject* heroBar = barOf(hero);
    // 750 of 1500 shows the maximum shortened to 1.5K and a half full bar. 12.5 of 0 shows as 12
    // and must give an empty bar, not the result of a division by zero. The last row also puts the
    // hero back to full health for the fight that follows.
    const struct {
        float value, max;
        std::string text;
        float fill;
    } healths[] = {
        {750, 1500, "750/1.5K", 0.5F}, {12.5F, 0, "12/0", 0.0F}, {100, 100, "100/100", 1}};
    for (const auto& health : healths) {
        SCOPED_TRACE(health.text);
        hero->ReplaceHealth(health.value, health.max);
        Frames(1);
        EXPECT_EQ(Child(*heroBar, "Text").GetComponent<ui::Text>()->text, health.text);
        EXPECT_FLOAT_EQ(Child(*heroBar, "Fill").GetComponent<ui::Image>()->fillAmount, health.fill);
    }

    // The party's step unit gets the owned colour, the opponent's the enemy's.
    auto markerColour = [&] {
        // No real colour has negative components, so having no marker or more than one fails the
        // comparison. The image is sought among the children because it sits on the marker's
        // arrow.
        const auto markers = Children("Battle/Markers");
        return markers.size() == 1 ? markers[0]->GetComponentInChildren<ui::Image>()->color
                                   : glm::vec4(-1);
    };
    EXPECT_EQ(markerColour(), glm::vec4(0, 1, 0, 1));
    // The opponent waits on its step here instead of acting in the frame it gets it.
    Opponent()->isAutoplay(false);
    // The party defends whenever it is on step, which hands the turn on without hurting anyone,
    // until the opponent gets its step.
    for (int i = 0; i < 600 && !Opponent()->isCombatStep(); ++i) {
        if (player->isCombatStep()) {
            Bar().ChooseDef();
        }
        Frames(1, kFrame);
    }
    // The marker gets a frame to move to the new unit before its colour is read.
    Frames(1);
    EXPECT_EQ(markerColour(), glm::vec4(1, 0, 0, 1));
    // With autoplay off the opponent does not act by itself, so the test sends its defence command
    // to end the step. The command names the opponent as its player, while the bar acts for the
    // local one.
    for (int i = 0; i < 600 && !player->isCombatStep(); ++i) {
        if (Opponent()->isCombatStep()) {
            CommandEntity& defend = *contexts.command().CreateEntity();
            defend.AddPlayer(Opponent());
            defend.isEnableDefence(true);
        }
        Frames(1, kFrame);
    }
    Frames(1);
    EXPECT_EQ(markerColour(), glm::vec4(0, 1, 0, 1));
}

TEST_F(BattleScreenTest, TheEndPanelOpensAfterItsDelayUnlessTheBattleIsTornDownFirst) {
    // Won and TornDown both begin with the death of all enemies; they part only before the delay
    // is over, when TornDown closes the battle early.
    enum class End { Won, Lost, Left, TornDown };
    // Leaving counts as a defeat on the panel: it opens without victory and without rewards. The
    // rewards hold names rather than amounts, since an amount depends on the player's level and is
    // worked out below.
    const struct {
        End end;
        bool opens;
        bool victory;
        std::vector<std::string> rewards;
    } cases[] = {
        {End::Won, true, true, {"coins"}},
        {End::Lost, true, false, {}},
        {End::Left, true, false, {}},
        {End::TornDown, false, false, {}},
    };
    // All cases share one world, so each has to clear away its battle and its zone before the next
    // can start.
    for (const auto& end : cases) {
        SCOPED_TRACE(static_cast<int>(end.end));
        StartBattle();
        if (end.end == End::Lost) {
            // The units are marked dead directly, which ends the battle without playing out its
            // steps.
            for (UnitEntity* unit : Units(player)) {
                unit->isDied(true);
            }
        } else if (end.end == End::Left) {
            // Leaving takes two taps, one on the button and one on the notice that asks about it;
            // the frames in between give the notice time to open.
            Tap("Battle/Leave");
            Frames(2);
            Tap("Battle/Notice/Success");
            Frames(2);
        } else {
            for (UnitEntity* unit : Units(Opponent())) {
                unit->isDied(true);
            }
        }
        // Two frames are about 0.07 seconds, enough for the battle to be marked as ended but far
        // short of the panel's 1.5.
        Frames(2, kFrame);
        ASSERT_TRUE(game->isCombatEnd());
        EXPECT_FALSE(driver.Find("Canvas/Battle/End/Panel")->activeSelf())
            << "not before the delay";
        // Calls the handler directly, because the panel with the continue button is still inactive
        // and cannot be tapped.
        if (end.end == End::TornDown) {
            // The battle goes before the panel opens.
            driver.Find("Canvas/Battle/End")->GetComponent<UI::UICombatEndPanel>()->ClickContinue();
        }
        // Two seconds go by, longer than the delay. In the torn down case this is what shows that
        // the pending opening was dropped and does not come late.
        Frames(60, kFrame);
        EXPECT_EQ(driver.Find("Canvas/Battle/End/Panel")->activeSelf(), end.opens);
        if (end.opens) {
            // Victory and game over exclude each other, and the rewards are shown with victory
            // alone.
            EXPECT_EQ(driver.Find("Canvas/Battle/End/Panel/Victory")->activeSelf(), end.victory);
            EXPECT_EQ(driver.Find("Canvas/Battle/End/Panel/GameOver")->activeSelf(), !end.victory);
            EXPECT_EQ(driver.Find("Canvas/Battle/End/Panel/Rewards")->activeSelf(), end.victory);
            std::vector<std::string> shown;
            // Items are read after a victory only. After a defeat both lists stay empty and match,
            // whatever the hidden rewards node still holds from an earlier case.
            if (end.victory) {
                for (engine::GameObject* reward : Children("Battle/End/Panel/Rewards")) {
                    shown.push_back(reward->GetComponentInChildren<ui::Text>()->text);
                }
            }
            // The currency loot only, at the player's dungeon level.
            std::vector<std::string> expected;
            // The amount doubles with each dungeon level above the first: at level 2 it is 40
            // shifted left by 1, so 80. The shift stands for the multiplier of 2 in the loot entry
            // and has to change along with it.
            for (const std::string& reward : end.rewards) {
                expected.push_back(reward == "coins"
                                       ? std::to_string(40 << (player->dungeonLevel()->Value - 1))
                                       : reward);
            }
            EXPECT_EQ(shown, expected);
            // Drops commands from earlier in the case, such as the one for leaving, so the
            // comparison covers the continue button alone and also proves that it sends its
            // command once.
            sent.clear();
            Tap("Battle/End/Panel/Continue");
            Frames(1);
            EXPECT_EQ(sent, (std::vector<std::string>{"LeaveCombat"}));
            // Time for the battle to end and the panel to close, both checked below.
            Frames(2);
        }
        EXPECT_FALSE(game->hasCombat());
        EXPECT_FALSE(driver.Find("Canvas/Battle/End/Panel")->activeSelf());
        // The end of a battle can leave the player in the zone. Where the case has not left the
        // dungeon already, a command does it here, with frames for it to be carried out.
        if (player->hasZonePoint()) {
            CommandEntity& leave = *contexts.command().CreateEntity();
            leave.AddPlayer(player);
            leave.isLeaveDungeon(true);
            Frames(3);
        }
        // Stops the whole test, as another battle started from a zone still held would fail for
        // reasons of its own.
        ASSERT_FALSE(player->hasZonePoint());
    }
}

}  // namespace
}  // namespace ui_testing
