/*
 * Checks the tavern's screens and the arithmetic behind them: bar fills, volume levels, the
 * offline popup, the making-slot buttons and the navigation menu. The arithmetic is called
 * directly with tables of values. The popup and slot fixtures load JSON assets, build a small
 * scene and start the loop last; a test then changes entities, runs frames and reads the texts,
 * icons and active flags that result. Clicks call the handlers directly, and their effect is read
 * from the entities they create.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "frame/core_event_system_groups.hpp"
#include "frame/number_format.hpp"
#include "gen/command.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/animation_curve.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/shop/i_shop.hpp"
#include "services/ads/i_ad_items_manager.hpp"
#include "services/ads/interstitial_ad_item.hpp"
#include "services/ads/rewarded_ad_item.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"
#include "tavern/systems/offline/offline_revenue_types.hpp"
#include "tests/save/manual_clock.hpp"
#include "tests/ui/scripted_ads.hpp"
#include "ui/elements/ui_scene_error.hpp"
#include "ui/menu/ui_nav_menu.hpp"
#include "ui/menu/ui_nav_menu_item.hpp"
#include "ui/menu/ui_options.hpp"
#include "ui/tavern/ui_afk_revenue.hpp"
#include "ui/tavern/ui_making_item_view.hpp"
#include "ui/tavern/ui_making_items.hpp"
#include "ui/widgets/fill_ratio.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

TEST(FillRatioTest, FillsStayBetweenEmptyAndFull) {
    struct Case {
        double part, whole, fill;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 18189 / 28800 is about 0.63; 40000 / 28800 would be 1.39 and is cut to 1. Comparisons with
    // NaN are false, so a plain clamp would let it through; the expected answer is an empty bar.
    const Case ratios[] = {
        {18189, 28800, 18189.0 / 28800},
        {40000, 28800, 1},
        {-5, 28800, 0},
        {100, 0, 1},  // a cap of 0: nothing left to fill
        {nan, 10, 0},
    };
    for (const Case& c : ratios) {
        EXPECT_DOUBLE_EQ(UI::FillRatio(c.part, c.whole), c.fill) << c.part << "/" << c.whole;
    }
    struct Between {
        double value, from, to, fill;
    };
    // Between rising marks the fill is (value - from) / (to - from): 150 in 100 to 200 gives 50 /
    // 100 = 0.5. Equal marks would divide by 0, so there, as with falling marks, reaching the
    // second mark alone decides: for 200 to 150, 150 is full and 149 is empty.
    const Between spans[] = {
        {150, 100, 200, 0.5},
        {90, 100, 200, 0},
        {250, 100, 200, 1},
        // Marks that do not rise: full once the value reaches the upper one.
        {100, 100, 100, 1},
        {99, 100, 100, 0},
        {150, 200, 150, 1},
        {149, 200, 150, 0},
    };
    for (const Between& c : spans) {
        EXPECT_DOUBLE_EQ(UI::FillBetween(c.value, c.from, c.to), c.fill)
            << c.value << " in " << c.from << ".." << c.to;
    }
}

TEST(VolumeLevelTest, TheCurveMapsSlidersOntoTheMixersDecibels) {
    const engine::AnimationCurve identity = engine::AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        float value, max, level;
    };
    // The level runs from -80 dB where the curve gives 0 to the maximum where it gives 1: 0.5 with
    // a maximum of 0 is -80 + 0.5 * 80 = -40, and 1 with a maximum of -6 is -80 + 74 = -6.
    const Case cases[] = {{0.5F, 0, -40},
                          {0, 0, -80},
                          {1, 0, 0},
                          {1, -6, -6},
                          {2, 0, 0} /* the curve's level is held at 1 */};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UI::UIOptions::Level(identity, c.value, c.max), c.level)
            << c.value << " at max " << c.max;
    }
}

// Refuses each purchase and stores nothing, so no gain in these tests can come from the shop.
class NoShop : public Meta::IShop {
public:
    bool TryPurchase(const Meta::IProductItem&) override { return false; }
    bool HasStoredItem(const Meta::IProductItem&) const override { return false; }
};

// Knows two currencies by asset and has no inventory item for either, so given amounts have to be
// found by their asset. Both pointers are null until the fixture has loaded the assets.
class TwoCurrencies : public Core::Services::ICurrencyProvider {
public:
    void InitCurrency() override {}
    InventoryEntity* HardCurrencyItem() const override { return nullptr; }
    InventoryEntity* SoftCurrencyItemPrimary() const override { return nullptr; }
    InventoryEntity* SoftCurrencyItemSecondary() const override { return nullptr; }
    InventoryEntity* ReviewsCurrencyItem() const override { return nullptr; }
    const InventoryScriptableEntity* HardCurrencyAsset() const override { return nullptr; }
    const InventoryScriptableEntity* SoftCurrencyAssetPrimary() const override { return gold; }
    const InventoryScriptableEntity* SoftCurrencyAssetSecondary() const override { return silver; }
    const InventoryScriptableEntity* ReviewsCurrencyAsset() const override { return nullptr; }
    const InventoryScriptableEntity* gold = nullptr;
    const InventoryScriptableEntity* silver = nullptr;
};

// The offline popup on its own: a player who left at the clock's start, the offline system's
// cap from its asset, and the services as stand-ins.
class OfflinePopupTest : public UITest {
protected:
    void Build(int capSeconds) {
        // The JSON below names the offline system's type, which has to be registered before it is
        // loaded.
        Storage::Systems::RegisterOfflineRevenueTypes(engine->assetTypes());
        LoadAssets(R"([
          {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
          {"type": "InventoryScriptableEntity", "id": "item.silver", "fields": {"_id": "silver", "IsCurrency": true}},
          {"type": "CalcAFKRevenueValuesSystem", "id": "system.afk", "fields": {"_maxTimeInSeconds": )" +
                   std::to_string(capSeconds) + "}}]");
        currencies.gold = &engine->assets().Get<InventoryScriptableEntity>("item.gold");
        currencies.silver = &engine->assets().Get<InventoryScriptableEntity>("item.silver");
        // The services are bound before the popup is injected further down. Tests change the ads
        // and the clock after this and the popup sees it, so it must work with the fixture's own
        // objects and not with copies.
        container.Bind<Core::Services::ICurrencyProvider>().FromInstance(currencies);
        container.Bind<Meta::IShop>().FromInstance(shop);
        container.Bind<Storage::ILocalClock>().FromInstance(clock);
        container.Bind<l10n::LocalisationTable>().FromInstance(texts);
        container.Bind<Ads::IAdItemsManager>().FromInstance(ads);
        container.Bind<Storage::Systems::CalcAFKRevenueValuesSystem>().FromInstance(
            engine->assets().Get<Storage::Systems::CalcAFKRevenueValuesSystem>("system.afk"));

        engine::GameObject& host = Rect("Offline", {1920, 1080}).gameObject();
        root = &Rect("Popup", {1920, 1080}, &host).gameObject();
        // The popup component sits on the host and not on the panel it opens, so hiding the panel
        // does not switch the component off. The panel starts hidden, so an active one later
        // proves that the event opened it.
        root->SetActive(false);
        popup = &host.AddComponent<UI::UIAFKRevenue>();
        popup->_root = engine::WeakRef<engine::GameObject>(root);
        popup->_afkTime = engine::WeakRef<ui::Text>(
            &Rect("Time", {100, 40}, root).gameObject().AddComponent<ui::Text>());
        popup->_afkTimeMax = engine::WeakRef<ui::Text>(
            &Rect("Max", {100, 40}, root).gameObject().AddComponent<ui::Text>());
        popup->_fillImage = engine::WeakRef<ui::Image>(
            &Rect("Fill", {100, 40}, root).gameObject().AddComponent<ui::Image>());
        Injected(*popup);
        player = contexts.player().CreateEntity();
        player->isLocal(true);
        // The leave is stamped at the clock's start, so the seconds passed to Return are the whole
        // time away.
        player->AddLastLeave(Storage::Testing::At());
        Start();
    }

    // The offline event of a load `away` seconds after the player left.
    void Return(long long away, double primary = 30, double secondary = 4) {
        // The clock moves first, so the event is handled at the time of return; a negative span
        // puts that before the leave.
        clock.Set(Storage::Testing::At(away));
        contexts.gameEvent().CreateEntity()->AddAFKRevenue(Core::Types::CurrencyNumber(primary),
                                                           Core::Types::CurrencyNumber(secondary));
        Frames(1);
    }

    // What the popup has given (Give entities) of `currency` so far.
    double Given(const InventoryScriptableEntity* currency) {
        double total = 0;
        for (InventoryEntity* item : contexts.inventory().GetEntities()) {
            // Components are tested for before they are read. The sum runs over the Give entities
            // that exist, so a second grant of 30 gold would read as 60 and not hide behind the
            // first.
            if (item->isGive() && item->hasAsset() && item->asset()->Value == currency &&
                item->hasCurrency()) {
                total += item->currency()->Value.Value();
            }
        }
        return total;
    }

    TwoCurrencies currencies;
    NoShop shop;
    ScriptedAds ads;
    Storage::Testing::ManualClock clock{Storage::Testing::At()};
    l10n::LocalisationTable texts{
        {{"text.out_time", "away <TIME>"}, {"text.out_time_max", "up to <TIME>"}}};
    UI::UIAFKRevenue* popup = nullptr;
    engine::GameObject* root = nullptr;
    PlayerEntity* player = nullptr;
};

struct AwayCase {
    int cap;
    long long away;
    const char* time;
    const char* max;
    float fill;
};

class AwayTextsTest : public OfflinePopupTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTextsTest, AwayTimesAndCapsReadInTotalHours) {
    const AwayCase& c = GetParam();
    Build(c.cap);
    Return(c.away);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(popup->_afkTime.get()->text, c.time);
    EXPECT_EQ(popup->_afkTimeMax.get()->text, c.max);
    EXPECT_FLOAT_EQ(popup->_fillImage.get()->fillAmount, c.fill);
}

// 18189 s are 5 * 3600 + 3 * 60 + 9, so 05:03:09. Exactly one day still reads 24:00:00, while
// 190989 s, two days and 18189 s, gain a day part. The cap keeps counting in hours: 108000 s are
// 30h. The fill is cut at the cap, but the time text shows the whole absence.
INSTANTIATE_TEST_SUITE_P(
    Offline, AwayTextsTest,
    ::testing::Values(AwayCase{28800, 18189, "away 05:03:09", "up to 8h 0m", 18189.0F / 28800},
                      AwayCase{28800, 86400, "away 24:00:00", "up to 8h 0m", 1},
                      AwayCase{28800, 190989, "away 2:05:03:09", "up to 8h 0m", 1},
                      AwayCase{5400, 18189, "away 05:03:09", "up to 1h 30m", 1},
                      AwayCase{108000, 3600, "away 01:00:00", "up to 30h 0m", 3600.0F / 108000},
                      // A leave stamped ahead of the clock (a clock set back) is no time away.
                      AwayCase{28800, -600, "away 00:00:00", "up to 8h 0m", 0},
                      // A cap of 0 leaves nothing to fill: a full bar.
                      AwayCase{0, 600, "away 00:10:00", "up to 0h 0m", 1}));

// Further back than the clock's ticks span from now: still the whole span, and a full bar.
TEST_F(OfflinePopupTest, ALeaveCenturiesAgoReadsAsItsWholeSpan) {
    Build(28800);
    // Replaces the stamp that Build gave. The span of 118407.5 days is 10230408000 s, past the
    // roughly 9223372036 s that a signed 64-bit count of nanoseconds can hold, so a subtraction at
    // that precision would overflow.
    player->ReplaceLastLeave(std::chrono::sys_days(std::chrono::year(1700) / 1 / 1));
    Return(0);
    EXPECT_EQ(popup->_afkTime.get()->text, "away 118407:12:00:00");
    EXPECT_FLOAT_EQ(popup->_fillImage.get()->fillAmount, 1);
}

TEST_F(OfflinePopupTest, AwayTextsWithoutTheirKeysShowNothing) {
    // Emptied before Build. A missing key must leave its label blank, without the bare time, and
    // must not keep the popup closed.
    texts = l10n::LocalisationTable{};
    Build(28800);
    Return(18189);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(popup->_afkTime.get()->text, "");
    EXPECT_EQ(popup->_afkTimeMax.get()->text, "");
}

TEST_F(OfflinePopupTest, ATextThatGivesItsTagTwiceShowsTheTimeInBoth) {
    texts = l10n::LocalisationTable{
        {{"text.out_time", "<TIME> away (<TIME>)"}, {"text.out_time_max", "<TIME> | <TIME>"}}};
    Build(28800);
    Return(18189);
    EXPECT_EQ(popup->_afkTime.get()->text, "05:03:09 away (05:03:09)");
    EXPECT_EQ(popup->_afkTimeMax.get()->text, "8h 0m | 8h 0m");
}

TEST_F(OfflinePopupTest, OnlyAWatchedAdGivesTheAmountsOnceMore) {
    Build(28800);
    Return(3600, 30, 4);
    // The closed ad comes first: it counts as shown but grants nothing, and the popup stays open
    // so that the bonus can still be taken. The 0 also shows that opening the popup creates no
    // Give entity for gold by itself.
    ads.watched = false;
    popup->ClickAdBonus();
    Frames(1);
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(Given(currencies.gold), 0) << "a closed ad grants nothing";
    EXPECT_TRUE(root->activeSelf());

    ads.watched = true;
    // No frame is run before the amounts are read: the scripted ad raises the reward inside the
    // click, and the Give entities exist when it returns.
    popup->ClickAdBonus();
    EXPECT_DOUBLE_EQ(Given(currencies.gold), 30) << "x2: the amounts once more";
    EXPECT_DOUBLE_EQ(Given(currencies.silver), 4);

    // A late second reward finds the amounts spent.
    popup->ClickAdBonus();
    EXPECT_DOUBLE_EQ(Given(currencies.gold), 30);
}

// The making slots of one placement without a view, the buttons made from a template.
class MakingSlotsTest : public UITest {
protected:
    MakingSlotsTest() {
        LoadAssets(
            R"([{"type": "Sprite", "id": "sprite.ready"}, {"type": "Sprite", "id": "sprite.timer"},
          {"type": "Sprite", "id": "sprite.stew"},
          {"type": "InventoryScriptableEntity", "id": "item.stew", "fields": {"_id": "stew", "_icon": "sprite.stew"}}])");
        stew = &engine->assets().Get<InventoryScriptableEntity>("item.stew");
        // The view sits on the slot while its root is the button below it, so hiding the button
        // leaves the view's own object active. The timer is a child of the button and disappears
        // with it, but can also be hidden alone.
        engine::GameObject& element = templates.CreateGameObject("Slot");
        element.AddComponent<ui::RectTransform>();
        auto& view = element.AddComponent<UI::UIMakingItemView>();
        engine::GameObject& button = templates.CreateGameObject("Button", &element.transform());
        button.AddComponent<ui::RectTransform>();
        view._root = engine::WeakRef<engine::GameObject>(&button);
        view._icon = engine::WeakRef<ui::Image>(&button.AddComponent<ui::Image>());
        engine::GameObject& timer = templates.CreateGameObject("Timer", &button.transform());
        timer.AddComponent<ui::RectTransform>();
        view._timerText = engine::WeakRef<ui::Text>(&timer.AddComponent<ui::Text>());
        view._readyIcon = &engine->assets().Get<ui::Sprite>("sprite.ready");
        view._timerIcon = &engine->assets().Get<ui::Sprite>("sprite.timer");
        list = &canvasObject->AddComponent<UI::UIMakingItems>();
        list->_template = &element;
        Injected(*list);
        events.BindFeatures(container);
        player = contexts.player().CreateEntity();
        player->isLocal(true);
        kitchen = contexts.placement().CreateEntity();
        // Two slots, both with a cooldown of 0 and so free; the number of cooldowns decides the
        // number of buttons.
        kitchen->AddItemMaking({0, 0}, 5);
        Start();
        Frames(1);
    }

    // The slot must have a button: the list answers null for one it does not have, and these
    // helpers do not check.
    const ui::Sprite* Icon(int slot) { return list->Button(kitchen, slot)->_icon.get()->sprite; }
    ui::Text& Timer(int slot) { return *list->Button(kitchen, slot)->_timerText.get(); }
    bool Shown(int slot) { return list->Button(kitchen, slot)->_root.get()->activeSelf(); }
    // The command a tap on the slot's button makes this frame: "start", "take" or "".
    std::string Tap(int slot) {
        // The commands are read before a frame runs, so no system has had a chance to use them up.
        // Each one is destroyed once it has been looked at, so the next tap does not find it
        // again. A command of another kind leaves the answer as it was.
        list->Button(kitchen, slot)->HandleClick();
        std::string made;
        for (CommandEntity* command : contexts.command().GetEntities()) {
            made = command->hasStartMakingItem()    ? "start"
                   : command->hasTakeMakingResult() ? "take"
                                                    : made;
            command->Destroy();
        }
        return made;
    }

    Core::Installers::CoreEventSystemGroups events{contexts};
    const InventoryScriptableEntity* stew = nullptr;
    UI::UIMakingItems* list = nullptr;
    PlayerEntity* player = nullptr;
    PlacementEntity* kitchen = nullptr;
};

TEST_F(MakingSlotsTest, ASlotShowsItsResultFirstThenItsTimerThenThatItIsFree) {
    struct Case {
        float cooldown;
        bool result;
        const char* icon;
        const char* timer;  // nullptr: hidden
        const char* tap;
    };
    // Slot 1 is tested while slot 0 stays free. A result outranks the cooldown, even one still
    // running at 2. At 0.04 the timer already prints 0.0s, but the slot still counts as making, so
    // a tap does nothing.
    const Case cases[] = {
        {0, false, "sprite.ready", nullptr, "start"},  // exactly 0 is free
        {3.5F, false, "sprite.timer", "3.5s", ""},     // a tap while making does nothing
        {0.04F, false, "sprite.timer", "0.0s", ""},
        {2, true, "sprite.stew", nullptr, "take"},  // the result comes first
        {0, true, "sprite.stew", nullptr, "take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cooldown) + (c.result ? " with a result" : ""));
        kitchen->ReplaceItemMaking({0, c.cooldown}, 5);
        kitchen->ReplaceItemMakingResult({nullptr, c.result ? stew : nullptr});
        Frames(1);
        EXPECT_EQ(Icon(1), &engine->assets().Get<ui::Sprite>(c.icon));
        EXPECT_EQ(Timer(1).gameObject().activeSelf(), c.timer != nullptr);
        // A hidden timer may keep an old text, so the text is compared only when it is shown.
        if (c.timer != nullptr) {
            EXPECT_EQ(Timer(1).text, c.timer);
        }
        EXPECT_EQ(Tap(1), c.tap);
    }
}

// A slot whose result or making component is taken away reads as having none: the button
// shows the timer again, then goes with the making.
TEST_F(MakingSlotsTest, ComponentsTakenAwayReadAsNone) {
    kitchen->ReplaceItemMaking({0, 3.5F}, 5);
    kitchen->ReplaceItemMakingResult({nullptr, stew});
    Frames(1);
    EXPECT_EQ(Icon(1), &engine->assets().Get<ui::Sprite>("sprite.stew"));
    // The cooldown of 3.5 was there all along behind the result, so the timer comes back without
    // the making being touched.
    kitchen->RemoveItemMakingResult();
    Frames(1);
    EXPECT_EQ(Icon(1), &engine->assets().Get<ui::Sprite>("sprite.timer"));
    EXPECT_EQ(Timer(1).text, "3.5s");
    kitchen->RemoveItemMaking();
    Frames(2);
    EXPECT_EQ(list->Button(kitchen, 0), nullptr);
    EXPECT_EQ(list->Button(kitchen, 1), nullptr);
}

// The time left is written anew each frame it counts down: a value just either side of a half
// tenth, on a half (rounded to even), a change of the number format and a text written over by
// someone else all show as the value's own text.
TEST_F(MakingSlotsTest, ATimerCountingDownShowsEachFramesTimeLeft) {
    // The current format outlives the fixture, so it is saved here and put back at the end;
    // otherwise later tests would print with a comma.
    const Core::Types::NumberFormat saved = Core::Types::NumberFormat::Current();
    struct Step {
        std::function<void()> before;
        float cooldown;
        const char* shown;
    };
    // Rounding works on the float's real value and not on the decimal written here: 3.55F is about
    // 3.54999995 and goes down to 3.5, while 3.45F is about 3.45000005 and goes up to 3.5. 0.25 is
    // stored exactly, so its tie goes to the even digit, 0.2.
    const Step steps[] = {
        {[] {}, 3.56F, "3.6s"},
        {[] {}, 3.55F, "3.5s"},  // just below 3.55
        {[] {}, 3.54F, "3.5s"},
        {[] {}, 3.45F, "3.5s"},  // just above 3.45
        {[] {}, 3.449F, "3.4s"},
        {[] {}, 0.26F, "0.3s"},
        {[] {}, 0.25F, "0.2s"},  // a half exactly, to even
        {[] {}, 0.15F, "0.2s"},  // just above 0.15
        {[] {}, 0.149F, "0.1s"},
        {[] {}, 0.05F, "0.1s"},
        {[] {}, 0.04F, "0.0s"},
        {[] {
             // The time left is the same 0.04 as in the step before, so a text kept while the
             // value stands still would go on reading 0.0s.
             Core::Types::NumberFormat::SetCurrent({",", "-"});
         },
         0.04F, "0,0s"},
        {[] {}, 0.5F, "0,5s"},
        {[&] { Core::Types::NumberFormat::SetCurrent(saved); }, 0.5F, "0.5s"},
        {[&] { Timer(1).SetText("soon"); }, 0.5F, "0.5s"},
        {[] {}, 2.0F, "2.0s"},
        {[] {}, 12.34F, "12.3s"},
        {[] {}, 100.05F, "100.1s"},  // just above 100.05
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.cooldown) + " " + step.shown);
        // Runs ahead of the frame that writes the text, so the new format or the foreign text is
        // already in place. Several steps repeat 0.5, so there the text must be put right although
        // the value has not changed.
        step.before();
        kitchen->ReplaceItemMaking({0, step.cooldown}, 5);
        Frames(1);
        EXPECT_EQ(Timer(1).text, step.shown);
    }
    Core::Types::NumberFormat::SetCurrent(saved);
}

TEST_F(MakingSlotsTest, AWorkerAtTheSlotHidesItsButtonAndNewSlotsGetButtons) {
    UnitEntity* cook = contexts.unit().CreateEntity();
    // The cook is entry 0 of the worker list but has placement index 1, and it is the button of
    // slot 1 that hides.
    cook->AddPlacementIndex(1);
    kitchen->AddWorkers({cook}, 1);
    Frames(1);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    kitchen->ReplaceWorkers({}, 1);
    Frames(1);
    EXPECT_TRUE(Shown(1));

    UI::UIMakingItemView* first = list->Button(kitchen, 0);
    // A third slot is added. The pointer kept from before shows that the list was extended and not
    // built again.
    kitchen->ReplaceItemMaking({0, 0, 0}, 5);
    Frames(1);
    EXPECT_EQ(list->Button(kitchen, 0), first) << "the existing buttons stay";
    ASSERT_NE(list->Button(kitchen, 2), nullptr);

    // Fewer slots, then no placement: their buttons go with their UI entities.
    kitchen->ReplaceItemMaking({0}, 5);
    Frames(2);
    EXPECT_EQ(list->Button(kitchen, 1), nullptr);
    EXPECT_EQ(list->Button(kitchen, 2), nullptr);
    // There is one UI entity per button, so going from three slots to one leaves 1, and the
    // kitchen's end leaves 0. After the destroy the count is checked, since the kitchen can no
    // longer be used to ask for a button.
    EXPECT_EQ(contexts.uI().GetGroup(UIMatcher::Rect()).count(), 1);
    kitchen->Destroy();
    Frames(2);
    EXPECT_EQ(contexts.uI().GetGroup(UIMatcher::Rect()).count(), 0);
}

class NavMenuTest : public UITest {};

TEST_F(NavMenuTest, TabIndicesFromTheSceneAreCheckedAtLoad) {
    engine::GameObject& bar = Rect("NavBar", {100, 100}).gameObject();
    auto& menu = bar.AddComponent<UI::UINavMenu>();
    auto& tab = Rect("Tab", {10, 10}, &bar).gameObject().AddComponent<UI::UINavMenuItem>();
    menu._items = {engine::WeakRef<UI::UINavMenuItem>(&tab)};
    menu._lockedByDefault = {1};
    // Caught by hand and not with EXPECT_THROW, because the message is compared too; FAIL ends the
    // test if nothing was thrown. With a single tab, 0 is the only valid index and 1 is just past
    // the end.
    try {
        menu.Construct();
        FAIL() << "accepted";
    } catch (const UI::UISceneError& error) {
        EXPECT_STREQ(error.what(),
                     "navigation bar Canvas/NavBar: locked tab 1 is not one of its 1 tabs");
    }
    // The lock is valid now, so this refusal comes from the chosen panel, index 3 with one tab.
    menu._lockedByDefault = {0};
    menu._choosedPanelIndex = 3;
    EXPECT_THROW(menu.Construct(), UI::UISceneError);
    menu._choosedPanelIndex = 0;
    // The same menu is used again after two refusals, so a failed Construct must leave it fit for
    // another try.
    menu.Construct();
    EXPECT_TRUE(menu.HasLocked(0));
}

TEST_F(NavMenuTest, SelectingATabAgainAndAgainKeepsOneSequenceAtMost) {
    engine::GameObject& bar = Rect("NavBar", {100, 100}).gameObject();
    ui::RectTransform& root = Rect("Tab", {10, 10}, &bar);
    auto& tab = root.gameObject().AddComponent<UI::UINavMenuItem>();
    tab._root = engine::WeakRef<ui::RectTransform>(&root);
    tab.Construct(*tweens);
    for (int i = 0; i < 5; ++i) {
        tab.Setup({.LastIndex = 0, .Index = 0, .IsSelected = true, .Count = 1});
        Frames(1);
        // No frame runs between this and the checks, so deselection has to drop the sequence and
        // set the scale back to exactly 1 within the call. Leftovers would add up over the five
        // rounds.
        tab.Setup({.LastIndex = 0, .Index = 0, .IsSelected = false, .Count = 1});
        EXPECT_EQ(tweens->activeCount(), 0U) << "after deselection " << i;
        EXPECT_EQ(root.transform().localScale(), glm::vec3(1));
    }
    // Two selections with no frame or deselection between them: the second has to end the first
    // one's sequence, or 2 would be active.
    tab.Setup({.LastIndex = 0, .Index = 0, .IsSelected = true, .Count = 1});
    tab.Setup({.LastIndex = 0, .Index = 0, .IsSelected = true, .Count = 1});
    EXPECT_EQ(tweens->activeCount(), 1U) << "a selection again replaces the running sequence";
}

}  // namespace
}  // namespace ui_testing
