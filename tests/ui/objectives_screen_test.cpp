// The objectives tab in the frame loop: which objectives get an element, what their labels
// read, and a reward taken from the panel with its popup and the coins flying to the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/command.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/ui/graphic.hpp"
#include "presentation/effects/particles_targeting.hpp"
#include "tests/progression/objectives_fixture.hpp"
#include "tests/ui/canvas_world.hpp"
#include "ui/effects/give_rate_from_task_reward.hpp"
#include "ui/effects/take_objective_reward_system.hpp"
#include "ui/objectives/ui_objective_panel.hpp"
#include "ui/objectives/ui_objectives.hpp"

namespace ui_testing {
namespace {

// Runs the objectives list, its reward panel, the popups and the coin streams on a canvas built
// from these entries, and compares what they show with the objective entities. SetUp loads the
// entries, makes the screen, wires the reward system to the screen and a wallet counter, and
// injects the screens last. Tests then add objectives, run frames so that the screen catches up,
// and read elements back by child name. A reward is followed from the tap on the panel's Take
// button to the reviews paid, the popup and the stream aimed at the counter.
constexpr const char* kEntries = R"([
  {"type": "AnimatorController", "id": "anim.panel", "fields": {"layers": [{"name": "Base", "states": [
    {"name": "Open", "length": 0.2},
    {"name": "Close", "length": 0.2, "activations": [{"time": 1, "path": "", "active": false}]}]}]}},
  {"type": "ObjectiveGroup", "id": "objective.group.g", "fields": {"_id": "g"}},
  {"type": "ObjectiveGroup", "id": "objective.group.shared", "fields": {"_id": "shared", "_sharedComplexity": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.build", "fields": {"_id": "build",
    "HasBuildPlacementTask": true, "BuildPlacementTaskPoint": "point.plain"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.coins", "fields": {"_id": "coins",
    "HasCollectCurrency": true, "CollectCurrencyAmount": 2000, "CollectCurrencyCurrency": "item.gold"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.daily", "fields": {"_id": "daily",
    "IsDaily": true, "HasCollectCount": true, "CollectCountTarget": 1, "IsServeGuests": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.loose", "fields": {"_id": "loose",
    "HasCollectCount": true, "CollectCountTarget": 1, "IsServeGuests": true,
    "HasCurrencyReward": true, "CurrencyRewardItem": "item.gold", "CurrencyRewardAmount": 40}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.grouped", "fields": {"_id": "grouped",
    "_group": "objective.group.g", "HasCollectCount": true, "CollectCountTarget": 1,
    "IsServeGuests": true, "HasReward": true, "RewardItem": "item.card.maid", "RewardCount": 2,
    "HasCurrencyReward": true, "CurrencyRewardItem": "item.gold", "CurrencyRewardAmount": 7}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.shared", "fields": {"_id": "shared",
    "_group": "objective.group.shared", "HasCollectCount": true, "CollectCountTarget": 1,
    "IsServeGuests": true}},
  {"type": "ObjectivesConfig", "id": "config.objectives", "fields": {}},
  {"type": "GenerateObjectivesSystem", "id": "system.generate", "fields": {"_objectives": []}},
  {"type": "InitComplexitySystem", "id": "system.complexity", "fields": {"_ranksStep": 0}},
  {"type": "Template", "id": "test.objective", "root": {"name": "Objective", "id": "objective_root",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 100]}}, {"type": "Image"},
      {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#objective_root", "Message": "Click"}]}}},
      {"type": "UIObjectivesItem", "fields": {"_name": "#objective_name", "_descr": "#objective_descr",
        "_amount": "#objective_amount", "_amountImage": "#objective_fill", "_completeMark": "#objective_done"}}],
    "children": [
      {"name": "Name", "id": "objective_name", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
      {"name": "Descr", "id": "objective_descr", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
      {"name": "Amount", "id": "objective_amount", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
      {"name": "Fill", "id": "objective_fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Done", "id": "objective_done", "components": [{"type": "RectTransform"}]}]}},
  {"type": "Template", "id": "test.popup", "root": {"name": "Popup",
    "components": [{"type": "RectTransform"}, {"type": "UIPrice", "fields": {"_priceText": "#popup_text"}}],
    "children": [{"name": "Text", "id": "popup_text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]}},
  {"type": "Template", "id": "test.coins", "root": {"name": "Coins",
    "components": [{"type": "ParticleSystem", "fields": {"duration": 1.5}}, {"type": "ParticlesTargeting"}]}},
  {"type": "Template", "id": "test.objectives", "root": {"name": "Objectives",
    "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "UIObjectives", "fields": {"_template": "test.objective", "_parent": "#objectives_list", "_descrPanel": "#objectives_panel"}},
      {"type": "GiveRateFromTaskReward", "fields": {"_template": "test.popup", "_parent": "#objectives_popups", "_givePoint": "#objectives_give"}}],
    "children": [
      {"name": "List", "id": "objectives_list", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [800, 800]}}]},
      {"name": "Popups", "id": "objectives_popups", "components": [{"type": "RectTransform"}]},
      {"name": "Give", "id": "objectives_give", "position": [5, 6, 0]},
      {"name": "Panel", "id": "objectives_panel", "active": false, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image"}, {"type": "Animator", "fields": {"controller": "anim.panel"}},
        {"type": "UIObjectivePanel", "fields": {"_root": "#objectives_panel", "_animator": "#objectives_panel",
          "_name": "#panel_name", "_amount": "#panel_amount", "_currencyReward": "#panel_coins", "_reward": "#panel_item"}}],
        "children": [
          {"name": "Name", "id": "panel_name", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
          {"name": "Amount", "id": "panel_amount", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
          {"name": "Coins", "id": "panel_coins", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 300]}},
            {"type": "UIPrice", "fields": {"_priceText": "#panel_coins_text"}}],
            "children": [{"name": "Text", "id": "panel_coins_text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]},
          {"name": "Item", "id": "panel_item", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 150]}},
            {"type": "UIIconItem", "fields": {"_text": "#panel_item_text"}}],
            "children": [{"name": "Text", "id": "panel_item_text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]},
          {"name": "Take", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -400], "sizeDelta": [300, 120]}},
            {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"Calls": [{"Target": "#objectives_panel", "Message": "ClickTakeReward"}]}}}]}]}]}}
])";

// Looks at direct children only and returns the first with the name. The result is null when there
// is none: TextOf accepts that, but a caller that uses the result at once needs the child to
// exist.
engine::Transform* Child(engine::Transform& parent, const std::string& name) {
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject().name() == name) {
            return child;
        }
    }
    return nullptr;
}

// A null object or one without a text gives a marker string, so a wrong path shows up as a failed
// comparison and not as a crash.
std::string TextOf(engine::Transform* object) {
    auto* text = object != nullptr ? object->gameObject().GetComponent<ui::Text>() : nullptr;
    return text != nullptr ? text->text : "<no text>";
}

// The HUD's counter of one wallet.
class WalletCounter : public UI::UIEntityLinkedElement<InventoryEntity> {};

// Joins the progression fixture with a canvas, so a test can change entities with the inherited
// helpers and read the result off the screen in the same frame loop.
class ObjectivesScreenTest : public CanvasWorld<tavern::testing::ObjectivesTest> {
protected:
    void SetUp() override {
        // The marks in angle brackets are filled from the objective's task: a target of 2000 turns
        // the second text into "Earn 2K gold", and the build task's point brings in its own name,
        // "the plain".
        texts = l10n::LocalisationTable({{"objective.build.name", "Build on <NAME>"},
                                         {"objective.coins.name", "Earn <VALUE> gold"},
                                         {"objective.coins.descr", "Collect <VALUE> gold"},
                                         {"point.plain.name", "the plain"}});
        // The entries have to be loaded before Screen and the asset lookup below, which ask for
        // test.objectives and test.coins by id.
        Load(kEntries);
        screen = &Screen("test.objectives");
        list = screen->GetComponent<UI::UIObjectives>();
        engine::GameObject& counterObject =
            canvasObject->scene().CreateGameObject("GoldCounter", &canvasObject->transform());
        // A place away from the origin, so that a stream aimed at the counter can be told from one
        // whose target was left at zero.
        counterObject.transform().SetPosition({900, 1000, 0});
        gold = &counterObject.AddComponent<WalletCounter>();
        auto& coins =
            canvasObject->AddComponent<UI::Behaviors::Effects::TakeObjectiveRewardSystem>();
        // The system gets the root of the template itself; the streams that the tests count are
        // separate objects under the canvas.
        coins._particles = {&engine->assets().Get<engine::Template>("test.coins").root()};
        // The counter is listed as a currency view now but is linked to the gold wallet only at
        // the end of SetUp. Both are needed before a reward is taken, as the stream's target is
        // expected to be this counter's position.
        coins._currenciesView = {engine::WeakRef<UI::UIEntityLinkedElement<InventoryEntity>>(gold)};
        coins._startPoint = engine::WeakRef<engine::Transform>(&screen->transform());
        coins._rootRect = engine::WeakRef<engine::Transform>(&canvasObject->transform());
        // An empty JSON list, so the tests find on the screen only objectives that they have added
        // themselves.
        StartObjectives("[]");
        InjectScreens();
        player().AddObjectivesProgress({});
        // Links the counter to the gold wallet, which starts at 0.
        gold->Setup(nullptr, &Wallet("item.gold", 0));
        Frames(1);
    }

    // The objectives that have an element, by template id.
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        // The order of the links is kept, and the tests rely on it: they compare the result with
        // the order in which they added the objectives.
        for (ObjectiveEntity* objective : list->LinkedEntities()) {
            // This is the _id field of the entry, such as "build", and not the entry's own id,
            // "objective.build".
            ids.push_back(objective->asset()->Value->RawId());
        }
        return ids;
    }
    engine::GameObject& ElementOf(ObjectiveEntity& objective) {
        // The link is used without a check, so the objective must already have its element: run a
        // frame after adding it and don't call this once it has been taken.
        return list->FindLink(&objective)->Element.get()->gameObject();
    }
    std::string Label(ObjectiveEntity& objective, const std::string& child) {
        return TextOf(Child(ElementOf(objective).transform(), child));
    }
    std::vector<std::string> Popups() {
        // Popups of earlier takes can still be among the children, so the test reads the newest
        // one from the back of this list.
        std::vector<std::string> shown;
        for (engine::Transform* popup : Child(screen->transform(), "Popups")->children()) {
            shown.push_back(TextOf(Child(*popup, "Text")));
        }
        return shown;
    }
    // Adds an objective and completes it a frame later. The first frame lets the list make the
    // element while the objective is still open, and the second lets the completion reach it, so
    // the change passes through an element already on show.
    ObjectiveEntity& Done(std::string_view id) {
        ObjectiveEntity& objective = Add(id);
        Frames(1);
        objective.isComplete(true);
        Frames(1);
        return objective;
    }
    // Opens the objective's panel from its element and takes its reward there.
    void TakeFromPanel(ObjectiveEntity& objective) {
        // The panel is opened by a direct call on the list, while the reward is taken by a real
        // tap. The frame in between lets the panel open before its button is pressed.
        list->OpenItem(ElementOf(objective).GetComponent<UI::UIObjectivesItem>());
        Frames(1);
        // Tap takes the path below the canvas, unlike driver.Find, which is given the path with
        // "Canvas/" in front.
        Tap("Objectives/Panel/Take");
        Frames(1);
    }

    // SetUp fills these three. They are plain pointers to the screen and to components on scene
    // objects, and the fixture doesn't delete them.
    engine::GameObject* screen = nullptr;
    UI::UIObjectives* list = nullptr;
    WalletCounter* gold = nullptr;
};

// Four objectives are made and two are expected: the daily one is left out, and so is the one that
// belongs to another player.
TEST_F(ObjectivesScreenTest, OnlyTheLocalPlayersRunningObjectivesAreListedWithTheirTaskTexts) {
    GameEntity& site = Site("point.plain");
    ObjectiveEntity& build = Add("objective.build");
    ObjectiveEntity& coins = Add("objective.coins");
    Add("objective.daily");
    PlayerEntity& other = *contexts.player().CreateEntity();
    // Create takes the owner as an argument, which lets the test give a running objective that
    // isn't daily to the second player. Only its owner keeps it off the list.
    Objectives::Systems::GenerateObjectivesSystem::Create(contexts, Template("objective.loose"),
                                                          other);
    Frames(2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"build", "coins"}));

    // A build task has no amount among its fields; it counts as a single step, 0 of 1 until
    // something is built.
    EXPECT_EQ(Label(build, "Amount"), "0/1");
    EXPECT_EQ(Label(build, "Name"), "Build on the plain");
    // The task is finished by a placement on the site and not by setting the flag, so the label
    // and the mark have to follow the game's own completion.
    site.AddPlacement(&Build("placement.hall", "point.plain"));
    Frames(2);
    // Stops the test if the objective didn't complete, as the label and mark below would then say
    // nothing about the screen.
    ASSERT_TRUE(build.isComplete());
    EXPECT_EQ(Label(build, "Amount"), "1/1") << "read again when the build completes the task";
    EXPECT_TRUE(Child(ElementOf(build).transform(), "Done")->gameObject().activeSelf());

    // Progress of 1500 against a target of 2000 reads "1.5K/2K". The name and the description use
    // the target alone, so they say 2K and not 1.5K.
    coins.ReplaceCollectCurrency(CurrencyNumber(1500), CurrencyNumber(2000), &item("item.gold"));
    Frames(1);
    EXPECT_EQ(Label(coins, "Amount"), "1.5K/2K");
    EXPECT_EQ(Label(coins, "Name"), "Earn 2K gold");
    EXPECT_EQ(Label(coins, "Descr"), "Collect 2K gold");
}

// Elements come from one template: each shows the done mark as its own objective is.
TEST_F(ObjectivesScreenTest, OnlyTheElementOfADoneObjectiveShowsTheDoneMark) {
    ObjectiveEntity& done = Add("objective.coins");
    // Completed before the first frame, so the element is made for an objective that is already
    // done. The mark must come from the state at that moment, not from a later change as in Done.
    done.isComplete(true);
    ObjectiveEntity& open = Add("objective.build");
    Frames(2);
    // The element order is checked first, so a missing element stops the test before ElementOf
    // would use its link.
    ASSERT_EQ(Listed(), (std::vector<std::string>{"coins", "build"}));
    EXPECT_TRUE(Child(ElementOf(done).transform(), "Done")->gameObject().activeSelf());
    EXPECT_FALSE(Child(ElementOf(open).transform(), "Done")->gameObject().activeSelf());
}

TEST_F(ObjectivesScreenTest, ATakeFromThePanelPaysLeavesTheListFliesCoinsAndPopsTheReviewsPaid) {
    // One row takes the same objective several times in a row: takes is how often it is added,
    // completed and paid, counter is the player's objective counter set beforehand, and popups
    // holds one expected text for each take.
    struct Case {
        const char* objective;
        int takes;
        std::int32_t counter;
        std::vector<std::string> popups;
    };
    // The second take in group g pays 20 where the first paid 10. The shared group's first take
    // pays 10 again although two takes of the other group came before it, so one group's level
    // doesn't carry over to another.
    const std::vector<Case> cases = {
        {"objective.loose", 1, 1, {"10"}},
        {"objective.grouped", 2, 1, {"10", "20"}},
        // A shared-complexity group reads the counter, yet the take pays by the group's level.
        {"objective.shared", 1, 5, {"10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objective);
        // Set again for each row, so that a row doesn't depend on where earlier takes left the
        // counter.
        player().ReplaceObjectiveCounter(c.counter);
        std::vector<std::string> popups;
        for (int i = 0; i < c.takes; ++i) {
            ObjectiveEntity& objective = Done(c.objective);
            // Read before the take, so that the difference is this take's pay alone: a reading of
            // 40 before and 50 after gives 10, whatever earlier rows have earned.
            const double reviews = Gained("item.reviews");
            TakeFromPanel(objective);
            const double paid = Gained("item.reviews") - reviews;
            // The pay is measured before this frame, so it must have arrived by the end of
            // TakeFromPanel. The removal of the objective and its element is given one frame more.
            Frames(1);
            EXPECT_EQ(Find(c.objective), nullptr) << "taken and destroyed";
            EXPECT_TRUE(Listed().empty());
            // The amount paid is put through the short number format before the comparison, so the
            // popup is held to the wallet's real change and not only to the table's text.
            EXPECT_EQ(Popups().back(), Core::Types::CurrencyNumber(paid).ToShortString())
                << "the popup shows what was paid";
            popups.push_back(Popups().back());
        }
        EXPECT_EQ(popups, c.popups);
    }
    const std::vector<std::string> coins = {"Coins"};
    int flying = 0;
    for (engine::Transform* child : canvasObject->transform().children()) {
        // A copy is counted under either name, with or without the clone suffix.
        if (child->gameObject().name() == "Coins(Clone)" || child->gameObject().name() == "Coins") {
            ++flying;
            // The target is the counter's world position, read from the same transform that SetUp
            // placed.
            EXPECT_EQ(
                child->gameObject().GetComponent<View::Behaviors::ParticlesTargeting>()->Target,
                gold->transform().position());
        }
    }
    // One stream from the loose objective, two from the two grouped takes and none from the shared
    // one: 1 + 2 + 0 = 3. The count is taken right after the loop, while even the first stream
    // must still be alive.
    EXPECT_EQ(flying, 3) << "one stream per gold reward (the shared one pays none)";
    // The template's stream lasts 1.5 seconds. At 60 frames a second that is 90 frames, so 120
    // leave a margin.
    Frames(120);
    flying = 0;
    for (engine::Transform* child : canvasObject->transform().children()) {
        // Counted by component this time and not by name, so a stream left under any other name
        // would be noticed too.
        flying += child->gameObject().GetComponent<engine::ParticleSystem>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(flying, 0) << "a stream goes after its particle duration";
}

}  // namespace
}  // namespace ui_testing

namespace ui_testing {
namespace {

// Opens a second objective while the panel still shows the first, then changes both. The panel
// must have let go of the first one's entity, or late changes would overwrite what it shows for
// the second.
TEST_F(ObjectivesScreenTest, ThePanelShowsOneObjectiveAtATime) {
    ObjectiveEntity& a = Add("objective.grouped");
    ObjectiveEntity& b = Add("objective.coins");
    Frames(2);
    list->OpenItem(ElementOf(a).GetComponent<UI::UIObjectivesItem>());
    Frames(1);
    // The grouped entry has both kinds of reward: 7 gold on the price element and 2 cards on the
    // item element.
    EXPECT_EQ(TextAt("Objectives/Panel/Coins/Text"), "7");
    EXPECT_EQ(TextAt("Objectives/Panel/Item/Text"), "2");
    // The panel isn't closed in between, so this call alone has to replace the first objective's
    // content and listeners.
    list->OpenItem(ElementOf(b).GetComponent<UI::UIObjectivesItem>());
    Frames(1);
    EXPECT_FALSE(driver.Find("Canvas/Objectives/Panel/Coins")->activeSelf()) << "b pays no coins";
    // No gold has been collected yet, so the amount starts at 0 of the 2000 in the entry.
    EXPECT_EQ(TextAt("Objectives/Panel/Amount"), "0/2K");
    // A's changes no longer reach the panel, and B's still do.
    a.ReplaceCurrencyReward(&item("item.gold"), CurrencyNumber(99));
    // The first objective changes in two ways, its reward and its completion, as the panel could
    // have been left listening to either.
    a.isComplete(true);
    b.ReplaceCollectCurrency(CurrencyNumber(1500), CurrencyNumber(2000), &item("item.gold"));
    Frames(1);
    // If the panel still listened to the first objective, its new reward of 99 would bring the
    // coins back.
    EXPECT_FALSE(driver.Find("Canvas/Objectives/Panel/Coins")->activeSelf());
    EXPECT_EQ(TextAt("Objectives/Panel/Amount"), "1.5K/2K");
    // The list element doesn't listen to the currency reward, so once the panel has let go no
    // listener component is left on the entity.
    EXPECT_FALSE(a.hasCurrencyRewardListener());
    // The list element may go on listening for completion, so one listener is allowed and a second
    // would be the panel's. The component is checked first because its value can be read only when
    // it is present.
    EXPECT_FALSE(a.hasCompleteListener() && a.completeListener()->value.size() > 1)
        << "only its list element listens";
}

}  // namespace
}  // namespace ui_testing
