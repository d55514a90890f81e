/*
 * Checks the general widgets: price labels, notice boxes, animated panels, the icon view provider
 * and the popup for received items. Widgets are assembled in code from the small assets below and
 * injected by the fixture. Notices are driven by signals published on the broker and by taps at
 * canvas paths, the popup by inventory entities marked as given. Two tests feed in broken setups
 * and expect an error that names the exact object or field. The popup tests extend the first
 * fixture and reuse its assets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/notify_signal.hpp"
#include "frame/number_format.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/sprite.hpp"
#include "tavern/price_info.hpp"
#include "ui/elements/ui_list_builder.hpp"
#include "ui/elements/ui_scene_error.hpp"
#include "ui/items/ui_get_items_view.hpp"
#include "ui/notify/ui_notify.hpp"
#include "ui/widgets/ui_base_panel.hpp"
#include "ui/widgets/ui_icon_item.hpp"
#include "ui/widgets/ui_price.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

using Core::Signals::NotifyContext;
using Core::Signals::NotifySignal;

// The first controller is complete: its Close clip switches off the object at the empty path, the
// animated object itself. The next three each break one rule: no Open state, a Close that never
// hides, and a Close that hides at 0.5 but shows again at 1, so it ends visible. The two rarities
// have basic values 0 and 2, which leaves the epic one beyond a list of one border sprite.
constexpr const char* kAssets = R"([
  {"type": "AnimatorController", "id": "anim.panel", "fields": {"layers": [{"name": "Base", "states": [
    {"name": "Open", "length": 0.2},
    {"name": "Close", "length": 0.2, "activations": [{"time": 1, "path": "", "active": false}]}]}]}},
  {"type": "AnimatorController", "id": "anim.no_open", "fields": {"layers": [{"name": "Base", "states": [
    {"name": "Close", "length": 0.2, "activations": [{"time": 1, "path": "", "active": false}]}]}]}},
  {"type": "AnimatorController", "id": "anim.close_keeps", "fields": {"layers": [{"name": "Base", "states": [
    {"name": "Open", "length": 0.2}, {"name": "Close", "length": 0.2}]}]}},
  {"type": "AnimatorController", "id": "anim.close_reopens", "fields": {"layers": [{"name": "Base", "states": [
    {"name": "Open", "length": 0.2},
    {"name": "Close", "length": 0.2, "activations": [{"time": 0.5, "path": "", "active": false},
                                                    {"time": 1, "path": "", "active": true}]}]}]}},
  {"type": "Sprite", "id": "sprite.gold"},
  {"type": "Sprite", "id": "sprite.bread"},
  {"type": "Sprite", "id": "sprite.border.common"},
  {"type": "Sprite", "id": "sprite.border.tile"},
  {"type": "RarityType", "id": "rarity.common", "fields": {"_basicRarityType": 0, "_id": "common"}},
  {"type": "RarityType", "id": "rarity.epic", "fields": {"_basicRarityType": 2, "_id": "epic"}},
  {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "_icon": "sprite.gold", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.bread", "fields": {"_id": "bread", "_icon": "sprite.bread"}},
  {"type": "InventoryScriptableEntity", "id": "item.relic", "fields": {"_id": "relic", "_icon": "sprite.bread",
    "HasRarity": true, "RarityValue": "rarity.epic"}}
])";

// Loads the shared assets before any test body runs, so the builders below can look them up by id.
class WidgetsTest : public UITest {
protected:
    WidgetsTest() { LoadAssets(kAssets); }

    template <class T>
    const T& Asset(const std::string& id) {
        return engine->assets().Get<T>(id);
    }

    ui::Text& Label(const std::string& name, engine::GameObject& parent) {
        return Rect(name, {100, 40}, &parent).gameObject().AddComponent<ui::Text>();
    }

    // A notice box under its own root, with success and cancel buttons wired to it.
    UI::UINotify& Box(const std::string& name, NotifyContext context) {
        // The name becomes part of the canvas path, so two boxes in one test need different names
        // for Find and Click to tell them apart.
        engine::GameObject& root = Rect(name, {1920, 1080}).gameObject();
        root.AddComponent<ui::Image>();
        // Starts hidden, so an active root later proves that a notice opened this box.
        root.SetActive(false);
        auto& animator = root.AddComponent<engine::Animator>();
        // Asset hands out const references while the animator holds a pointer to a mutable
        // controller, hence the cast.
        animator.controller = const_cast<engine::AnimatorController*>(
            &Asset<engine::AnimatorController>("anim.panel"));
        auto& box = root.AddComponent<UI::UINotify>();
        box._root = engine::WeakRef<engine::GameObject>(&root);
        box._animator = engine::WeakRef<engine::Animator>(&animator);
        box._title = engine::WeakRef<ui::Text>(&Label("Title", root));
        box._message = engine::WeakRef<ui::Text>(&Label("Message", root));
        for (const char* button : {"Success", "Cancel"}) {
            ui::RectTransform& rect = Rect(button, {200, 100}, &root);
            // With anchors and pivot at the lower left, Success covers x 1200 to 1400 and Cancel x
            // 400 to 600, both at y 100 to 200. They do not overlap, so a tap on one cannot land
            // on the other.
            rect.SetAnchoredPosition({button[0] == 'S' ? 1200.0f : 400.0f, 100});
            rect.gameObject().AddComponent<ui::Image>();
            ui::SceneEventCall call;
            // The button reaches the box by message name on the root object, the way a scene file
            // would wire it, so these strings must match the handler names of the notice.
            call.Target = engine::WeakRef<engine::GameObject>(&root);
            call.Message = button[0] == 'S' ? "ClickSuccess" : "ClickCancel";
            rect.gameObject().AddComponent<ui::Button>().onClick.Calls.push_back(call);
            ui::Text& text = Label("Label", rect.gameObject());
            (button[0] == 'S' ? box._successText : box._cancelText) =
                engine::WeakRef<ui::Text>(&text);
        }
        // Looked up by path while the root is still inactive, after the loop has created the
        // button.
        box._cancelButton =
            engine::WeakRef<engine::GameObject>(driver.Find("Canvas/" + name + "/Cancel"));
        // Decides which notices this box answers, and is set before injection along with the
        // references.
        box._listenContext = context;
        return Injected(box);
    }
};

TEST_F(WidgetsTest, APriceShowsItsAmountShortAndItsCurrencysIcon) {
    engine::GameObject& object = Rect("Price", {100, 40}).gameObject();
    auto& price = object.AddComponent<UI::UIPrice>();
    ui::Image& icon = Rect("Icon", {40, 40}, &object).gameObject().AddComponent<ui::Image>();
    price._priceIcon = engine::WeakRef<ui::Image>(&icon);
    price._priceText = engine::WeakRef<ui::Text>(&Label("Text", object));

    // An amount of 1500 is shortened to 1.5K, and the icon comes from the currency's item
    // definition.
    price.Setup(PriceInfo{Core::Types::CurrencyNumber(1500),
                          &Asset<InventoryScriptableEntity>("item.gold")});
    EXPECT_EQ(price._priceText.get()->text, "1.5K");
    EXPECT_EQ(icon.sprite, &Asset<ui::Sprite>("sprite.gold"));
    EXPECT_TRUE(icon.gameObject().activeSelf());
    // Without a price the given text is shown as it is, and the icon object is switched off rather
    // than left with the old sprite.
    price.Setup(nullptr, "free");
    EXPECT_EQ(price._priceText.get()->text, "free");
    EXPECT_FALSE(icon.gameObject().activeSelf());
}

// A price set again every frame keeps its text only while nothing it is written from changed.
TEST_F(WidgetsTest, APriceSetAgainFollowsItsAmountTheNumberFormatAndItsLabel) {
    engine::GameObject& object = Rect("Price", {100, 40}).gameObject();
    auto& price = object.AddComponent<UI::UIPrice>();
    ui::Text& label = Label("Text", object);
    price._priceText = engine::WeakRef<ui::Text>(&label);
    // The number format is shared static state, so it is saved here and put back for the tests
    // that follow.
    const Core::Types::NumberFormat saved = Core::Types::NumberFormat::Current();
    struct Step {
        const char* name;
        std::function<void()> before;
        double amount;
        const char* shown;
    };
    // The steps run in order on one price and one label, and each builds on what the step before
    // left. From 2.5K, a new format must give 2,5K although the amount is the same, and a label
    // overwritten with other text must be written again although neither amount nor format
    // changed.
    const Step steps[] = {
        {"first set", [] {}, 1500, "1.5K"},
        {"the same amount", [] {}, 1500, "1.5K"},
        {"another amount", [] {}, 2500, "2.5K"},
        {"the format changed",
         [] {
             // The first string is the decimal separator, as the expected 2,5K shows.
             Core::Types::NumberFormat::SetCurrent({",", "-"});
         },
         2500, "2,5K"},
        {"the label written by someone else", [&] { label.SetText("free"); }, 2500, "2,5K"},
        {"the format back", [&] { Core::Types::NumberFormat::SetCurrent(saved); }, 2500, "2.5K"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        price.Setup(PriceInfo{Core::Types::CurrencyNumber(step.amount)});
        EXPECT_EQ(label.text, step.shown);
        // Compares with a fresh formatting as well, so a kept text that has gone stale fails even
        // if the table were wrong.
        EXPECT_EQ(label.text, Core::Types::CurrencyNumber(step.amount).ToShortString());
    }
    Core::Types::NumberFormat::SetCurrent(saved);
}

// Follows one notice through its life: published, shown in the matching box, confirmed by a tap,
// closed by its clip, then published again with a cancel callback.
TEST_F(WidgetsTest, ANoticeShowsOnlyInItsContextsBoxAndClosesAfterOneSuccess) {
    UI::UINotify& main = Box("Main", NotifyContext::Main);
    UI::UINotify& combat = Box("Combat", NotifyContext::Combat);
    Start();
    Frames(1);
    int successes = 0;
    int cancels = 0;
    NotifySignal signal;
    signal.Context = NotifyContext::Combat;
    signal.Title = "Leave the battle?";
    signal.ViewText = "Your party keeps no reward.";
    signal.SuccessText = "Leave";
    signal.SuccessCallback = [&] { ++successes; };
    // No frame runs between this and the checks, so the box has to open and fill its labels during
    // the publish itself.
    broker.Publish(signal);

    EXPECT_FALSE(main._root.get()->activeSelf());
    EXPECT_TRUE(combat._root.get()->activeSelf());
    EXPECT_EQ(driver.Find("Canvas/Combat/Title")->GetComponent<ui::Text>()->text,
              "Leave the battle?");
    EXPECT_EQ(driver.Find("Canvas/Combat/Success/Label")->GetComponent<ui::Text>()->text, "Leave");
    EXPECT_FALSE(combat._cancelButton.get()->activeSelf()) << "no cancel without a callback";

    // Taps through the interface instead of calling the handler, which also checks the button's
    // wiring. A refused tap reports its reason in the message.
    const ui::TapResult tap = driver.Click("Canvas/Combat/Success");
    ASSERT_TRUE(tap.ok()) << tap.message;
    Frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(cancels, 0);
    // Gives the Close clip, 0.2 long, time to reach the activation that hides the root. The
    // success count is read again afterwards because closing must not run the callback a second
    // time.
    Frames(20);
    EXPECT_FALSE(combat._root.get()->activeSelf()) << "the Close clip hides the box";
    EXPECT_EQ(successes, 1);

    // The same signal now has a cancel callback, so the box must open again after closing and
    // bring back the button it had hidden.
    signal.CancelCallback = [&] { ++cancels; };
    broker.Publish(signal);
    EXPECT_TRUE(combat._cancelButton.get()->activeSelf());
}

TEST_F(WidgetsTest, ANoticeBoxThatIsGoneHearsNoMoreNotices) {
    UI::UINotify& box = Box("Main", NotifyContext::Main);
    Start();
    Frames(1);
    engine::Destroy(box.gameObject());
    // Lets the destruction be carried out before the notice is published.
    Frames(1);
    NotifySignal signal;
    signal.Title = "After";
    broker.Publish(signal);  // would reach a deleted box if it still listened
    Frames(1);
    EXPECT_EQ(driver.Find("Canvas/Main"), nullptr);
}

// A panel is hidden by its Close clip, so one whose clip is absent or leaves it visible would stay
// on screen. Injection is expected to refuse it with an error giving the panel's path.
TEST_F(WidgetsTest, APanelThatCouldNotCloseIsRefusedWhenInjected) {
    struct Case {
        const char* controller;
        const char* error;
    };
    // The last case is the sound controller with no error expected, which shows that the check
    // does not refuse everything.
    const Case cases[] = {
        {"anim.no_open", "panel Canvas/Panel: its controller has no state \"Open\""},
        {"anim.close_keeps", "panel Canvas/Panel: its \"Close\" state does not hide Canvas/Panel"},
        {"anim.close_reopens",
         "panel Canvas/Panel: its \"Close\" state does not hide Canvas/Panel"},
        {"", "panel Canvas/Panel: _animator has no controller with \"Open\" and \"Close\""},
        {"anim.panel", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        engine::GameObject& root = Rect("Panel", {100, 100}).gameObject();
        auto& animator = root.AddComponent<engine::Animator>();
        // A case without a controller id leaves the animator bare, to reach the error about a
        // missing controller.
        if (*c.controller != '\0') {
            animator.controller = const_cast<engine::AnimatorController*>(
                &Asset<engine::AnimatorController>(c.controller));
        }
        auto& panel = root.AddComponent<UI::UIBasePanel>();
        panel._root = engine::WeakRef<engine::GameObject>(&root);
        panel._animator = engine::WeakRef<engine::Animator>(&animator);
        // Stays empty when injection does not throw, so one comparison serves both the refused and
        // the accepted panels.
        std::string error;
        try {
            Injected(panel);
        } catch (const UI::UISceneError& refused) {
            error = refused.what();
        }
        EXPECT_EQ(error, c.error);
        // The next case creates another Panel under the canvas. The old one has to be gone first,
        // as the expected errors name the same path.
        engine::Destroy(root);
        Frames(1);
    }
}

// Leaves out one view at a time, so the error must name the field that is really missing and not
// just the first one checked.
TEST_F(WidgetsTest, AnIconViewProviderWithoutAViewOfEveryKindIsRefusedNamingIt) {
    for (const char* missing : {"_puzzleView", "_heroView", "_currencyView", "_defaultView"}) {
        SCOPED_TRACE(missing);
        std::string views;
        // Joins the remaining fields as JSON, with a comma before all but the first. With
        // _heroView missing, the result holds _puzzleView, _currencyView and _defaultView, all
        // pointing to the same template.
        for (const char* field : {"_puzzleView", "_heroView", "_currencyView", "_defaultView"}) {
            if (std::string(field) != missing) {
                views +=
                    std::string(views.empty() ? "" : ", ") + "\"" + field + "\": \"view.icon\"";
            }
        }
        try {
            LoadAssets(R"([{"type": "Template", "id": "view.icon", "root": {"name": "Icon"}},
                {"type": "IconViewProvider", "id": "ui.icons", "fields": {)" +
                       views + "}}]");
            // Reached only when the load did not throw, which is itself the failure.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& error) {
            // The provider is the second entry of the array, so its index in the error path is 1;
            // the template it refers to is entry 0.
            EXPECT_EQ(error.field(), std::string("[1].fields.") + missing);
            EXPECT_NE(std::string(error.what()).find("\"ui.icons\": no view set"),
                      std::string::npos)
                << error.what();
        }
    }
}

// Builds the popup with its list and tile template, hands out items, and reads the resulting tiles
// as plain strings.
class ItemsPopupTest : public WidgetsTest {
protected:
    // The popup and its list on the canvas; tiles keep the template's border unless told.
    UI::UIGetItemsView& Popup(std::vector<const ui::Sprite*> rarityImages) {
        // The template is made in the separate templates scene, so it is not itself part of the
        // canvas.
        engine::GameObject& tile = templates.CreateGameObject("Tile");
        tile.AddComponent<ui::RectTransform>();
        auto& item = tile.AddComponent<UI::UIIconItem>();
        for (const char* part : {"Icon", "Border", "Count"}) {
            engine::GameObject& child = templates.CreateGameObject(part, &tile.transform());
            child.AddComponent<ui::RectTransform>();
            if (*part == 'C') {
                item._text = engine::WeakRef<ui::Text>(&child.AddComponent<ui::Text>());
            } else {
                auto& image = child.AddComponent<ui::Image>();
                (*part == 'I' ? item._image : item._rarityImage) =
                    engine::WeakRef<ui::Image>(&image);
            }
        }
        // A border sprite of its own makes it visible in a tile's description whether the popup
        // replaced it or left it alone.
        item._rarityImage.get()->sprite = &Asset<ui::Sprite>("sprite.border.tile");
        engine::GameObject& object = Rect("Items", {800, 600}).gameObject();
        engine::GameObject& root = Rect("Panel", {800, 600}, &object).gameObject();
        root.SetActive(false);
        auto& builder = object.AddComponent<UI::UIListBuilder>();
        builder._itemTemplate = &tile;
        // Tiles go under the panel that the popup switches on and off, so they are shown and
        // hidden together with it.
        builder._itemParent = engine::WeakRef<engine::Transform>(&root.transform());
        auto& popup = object.AddComponent<UI::UIGetItemsView>();
        popup._root = engine::WeakRef<engine::GameObject>(&root);
        popup._rarityImages = std::move(rarityImages);
        return Injected(popup);
    }

    // Creates one received item. A count of 0 adds no count component at all, which differs from a
    // stored zero. The give mark is set last, when the entity already has its asset, count and
    // currency amount.
    void Give(const std::string& definition, int count) {
        InventoryEntity* entity = contexts.inventory().CreateEntity();
        entity->AddAsset(&Asset<InventoryScriptableEntity>(definition));
        if (count > 0) {
            entity->AddCount(count);
        }
        if (Asset<InventoryScriptableEntity>(definition).IsCurrency) {
            entity->AddCurrency(Core::Types::CurrencyNumber(count));
        }
        entity->isGive(true);
    }

    // Describes each tile as count text, icon id and border id, separated by spaces. A tile with
    // an empty count therefore starts with a space. The icon and border must have sprites, since
    // their ids are read without a check.
    std::vector<std::string> Tiles(const UI::UIGetItemsView& popup) const {
        std::vector<std::string> tiles;
        for (const auto& item : popup.GetComponent<UI::UIListBuilder>()->Items()) {
            const auto* tile = item.get()->GetComponent<UI::UIIconItem>();
            tiles.push_back(tile->_text.get()->text + " " + tile->_image.get()->sprite->id() + " " +
                            tile->_rarityImage.get()->sprite->id());
        }
        return tiles;
    }
};

TEST_F(ItemsPopupTest, GivenItemsMakeOneTilePerDefinitionWithTheSummedCount) {
    UI::UIGetItemsView& popup = Popup({&Asset<ui::Sprite>("sprite.border.common")});
    Start();
    Frames(1);
    // Given alone and followed by a frame, so that a popup opened by a currency could not be
    // mistaken for one opened by the items below.
    Give("item.gold", 100);
    Frames(1);
    EXPECT_FALSE(popup._root.get()->activeSelf()) << "currencies open no popup";

    // The three bread entities merge into one tile: 2, then 1 for the one without a count, then 5,
    // which makes 8. The relic comes second, in the order first given, and a single item without a
    // count shows no number. Bread sets no rarity and is expected to get the first border in the
    // list.
    Give("item.bread", 2);
    Give("item.relic", 0);
    Give("item.bread", 0);
    Give("item.bread", 5);
    Frames(1);
    EXPECT_TRUE(popup._root.get()->activeSelf());
    // The relic's rarity has no sprite in the list: its tile keeps the template's border.
    EXPECT_EQ(Tiles(popup), (std::vector<std::string>{"8 sprite.bread sprite.border.common",
                                                      " sprite.bread sprite.border.tile"}));
}

}  // namespace
}  // namespace ui_testing
