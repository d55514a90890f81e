// The tavern's screens in the shipped game, driven through the inspection API in the real
// frame loop: the build panel and its markers, the making slots, the revenue bubbles, the
// offline popup after a load, the rank gauge, the navigation bar, the volume options and the
// quests tab's list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/objectives_autoplay.hpp"
#include "combat/ability.hpp"
#include "frame/number_format.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/audio_mixer.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/ui_driver.hpp"
#include "progression/shop/product_item.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/rarity_type.hpp"
#include "tests/app/follow_tutorial.hpp"
#include "tests/save/manual_clock.hpp"
#include "ui/menu/ui_nav_menu.hpp"
#include "ui/objectives/ui_objective_panel.hpp"
#include "ui/objectives/ui_objectives.hpp"
#include "ui/rank/ui_player.hpp"
#include "ui/rank/ui_player_rank_reward_item.hpp"
#include "ui/tavern/ui_afk_revenue.hpp"
#include "ui/tavern/ui_choose_building.hpp"
#include "ui/tavern/ui_making_item_view.hpp"
#include "ui/tavern/ui_making_items.hpp"
#include "ui/tavern/ui_next_building.hpp"
#include "ui/tavern/ui_next_building_item.hpp"
#include "ui/tavern/ui_revenue.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// Runs the whole game in-process for each test and compares its tavern screens with the state
// behind them. The fixture starts a GameHost on a data folder and a clock of its own, steps it
// with Frames, and finds scene objects by path to read or tap them. Tests also write entity
// components directly, then step a frame so that the views catch up. Start has to come before the
// other helpers, which go through host_. Calling Start again over the same folder, after Quit and
// a reset of host_, is how a test loads a saved game.
constexpr const char* kScreens = "Canvas/Strategy/TavernScreens";
// The step given to each host frame: 30 frames make one second of game time, so the frequent
// Frames(15) is a wait of half a second.
constexpr float kFrame = 1.0F / 30;

class TavernScreensTest : public ::testing::Test {
protected:
    TavernScreensTest() : data_(TestFolder("tavern_screens_")) {}
    ~TavernScreensTest() override {
        // The host goes before its folder. Members are destroyed only after this body has run, so
        // without the reset the game would still be alive while its files are deleted.
        host_.reset();
        std::error_code ignored;
        // The error_code overload reports a failed delete instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        fs::remove_all(data_, ignored);
    }

    // A host on the shipped content and this test's data folder, run until the game began.
    // A new game first plays the tutorial through, unless the test watches it play.
    GameHost& Start(bool passTutorial = true) {
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = data_ / "data";
        // Time between two runs passes only when a test moves clock_. The clock belongs to the
        // fixture, so a second host picks up the moved time, which is what the offline tests count
        // on.
        settings.clock = &clock_;
        // make_unique builds the new host before the assignment destroys the old one. Tests
        // therefore reset host_ themselves before a second Start, so that two games never share
        // one data folder.
        host_ = std::make_unique<GameHost>(settings);
        // This runs on a second Start over a saved game too: the flag says only whether the test
        // wants the tutorial followed, not whether the game is new.
        if (passTutorial) {
            FollowTutorialToItsEnd(*host_, [this] { Frames(1); });
        }
        // Half a second more, so that what opened at the start or at the tutorial's end has
        // settled before a test looks at it.
        Frames(15);
        return *host_;
    }
    // A count of 0 runs no frame at all; the test of two taps in one frame relies on that.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host_->Frame(kFrame);
        }
    }
    // These belong to the current host. Entities and contexts taken from here must be fetched
    // again after host_ is reset and started anew.
    Contexts& contexts() { return host_->contexts(); }
    ui::UiDriver Driver() { return ui::UiDriver(host_->engine()); }

    // Paths are relative to kScreens: "BuildPanel/Panel" looks up
    // "Canvas/Strategy/TavernScreens/BuildPanel/Panel". Hidden objects are found as well, which
    // the checks that something is not shown need. Objects outside that branch, such as the quests
    // tab, are looked up through Driver() with their full path.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = Driver().Find(std::string(kScreens) + "/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    std::string TextAt(const std::string& path) { return Get<ui::Text>(path).text; }
    // Asks about the whole chain of parents, so a switched-on child of a closed panel counts as
    // hidden. Checks on a single widget of a marker use activeSelf instead, which tells what was
    // set on that widget itself.
    bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }

    // Compares the id of the point an entity carries, skipping game entities that carry none. An
    // unknown id is recorded as a test failure and gives null.
    GameEntity* Site(const std::string& id) {
        for (GameEntity* site : contexts().game().GetEntities()) {
            if (site->hasPlacementPoint() && site->placementPoint()->Value->Id() == id) {
                return site;
            }
        }
        ADD_FAILURE() << "no site " << id;
        return nullptr;
    }
    // Gives the first placement made from this template, or null without a failure when there is
    // none. The pointer is good only until a load rebuilds the placements.
    PlacementEntity* Placement(const std::string& templateId) {
        for (PlacementEntity* placement : contexts().placement().GetEntities()) {
            if (placement->hasAsset() && placement->asset()->Value->Id() == templateId) {
                return placement;
            }
        }
        return nullptr;
    }
    // What the tap on a site does (the camera input's part): it becomes the selection.
    void Select(GameEntity* site) { contexts().uI().ReplaceSelection(site); }

    // The object at `path` (names joined by "/") below `root`; elements of one list share
    // their names, so paths from the canvas are ambiguous for them.
    static engine::GameObject& Below(engine::GameObject& root, const std::string& path) {
        // Goes down one name per round, looking at direct children only. For "Price/Text", 10
        // characters long, the first round takes 0 to 5, "Price"; the next starts at 6, finds no
        // further slash, so min gives 10 and the name is "Text"; from becomes 11 and the loop
        // ends.
        engine::GameObject* at = &root;
        std::size_t from = 0;
        while (at != nullptr && from <= path.size()) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, to - from);
            // Stays null when no child has the name, which ends the walk and fails the check
            // below. The search does not stop at a match, so among children of equal name the last
            // one is taken.
            engine::GameObject* next = nullptr;
            for (engine::Transform* child : at->transform().children()) {
                if (child->gameObject().name() == name) {
                    next = &child->gameObject();
                }
            }
            at = next;
            from = to + 1;
        }
        EXPECT_NE(at, nullptr) << path;
        return *at;
    }

    // A tap at the middle of an element as it is on screen now.
    void TapOn(const engine::GameObject& element) {
        // Aims at a point of the screen rather than at the object, so the tap goes to what lies
        // there. The rectangle is read at the moment of the call because elements over the world
        // can move. The frame afterwards is needed for the tap to reach its control.
        Driver().Tap(element.GetComponent<ui::RectTransform>()->screenRect().center());
        Frames(1);
    }

    // The revenue waiting at the placements that earn offline.
    double WaitingRevenue() {
        // Only placements flagged profitable count, and revenue is an optional component, so it is
        // checked before it is read. Tests take this sum before they collect, since collecting
        // empties it.
        double waiting = 0;
        for (PlacementEntity* placement : contexts().placement().GetEntities()) {
            if (placement->isProfitable() && placement->hasRevenue()) {
                waiting += placement->revenue()->Amount.Value();
            }
        }
        return waiting;
    }
    // Resolves the wallet on each call instead of keeping it, because a load rebuilds the currency
    // items and a kept pointer would show the old one.
    double Gold() {
        return host_->container()
            .Resolve<Core::Services::ICurrencyProvider>()
            .SoftCurrencyItemPrimary()
            ->currency()
            ->Value.Value();
    }

    // Declared ahead of host_, as clock_ is, so that both outlive the host: members are destroyed
    // in reverse order, and the host was given a pointer to the clock and works in this folder.
    fs::path data_;
    Storage::Testing::ManualClock clock_{Storage::Testing::At()};
    std::unique_ptr<GameHost> host_;
};

// The panel is opened on a locked site and then pointed at a free one without being closed in
// between. Whatever it kept from the first site would show in the second round of checks or send
// the build to the wrong place.
TEST_F(TavernScreensTest, TheBuildPanelShowsTheLastSiteSelectedAndBuildsThere) {
    Start();
    auto& markers = Get<UI::UINextBuilding>("Lists/BuildMarkers");
    GameEntity* terrace = Site("point.terrace");
    // The tutorial built the fireside; the back room it opens is the next free site.
    GameEntity* backRoom = Site("point.table_3");
    const auto* terraceMarker = markers.FindLink(terrace);
    ASSERT_NE(terraceMarker, nullptr) << "a locked site that does not hide shows its lock";
    engine::GameObject& marker = terraceMarker->Element.get()->gameObject();
    EXPECT_TRUE(Below(marker, "Locker").activeSelf());
    EXPECT_EQ(Below(marker, "Locker/Rank").GetComponent<ui::Text>()->text, "2");
    EXPECT_FALSE(Below(marker, "Price").activeSelf());

    // Selecting only replaces a component; the panel shows the site in the frame that follows.
    Select(terrace);
    Frames(1);
    EXPECT_TRUE(Shown("BuildPanel/Panel"));
    EXPECT_EQ(TextAt("BuildPanel/Panel/Rank"), "You need tavern rank 2");
    EXPECT_TRUE(Shown("BuildPanel/Panel/Rank"));
    EXPECT_TRUE(Shown("BuildPanel/Panel/Lock"));
    EXPECT_FALSE(Shown("BuildPanel/Panel/Price"));
    EXPECT_FALSE(Get<ui::Button>("BuildPanel/Panel/Build").interactable);
    EXPECT_EQ(TextAt("BuildPanel/Panel/Name"), "Terrace bench");

    // An open panel takes the next site as well: name, price, rank text and lock.
    Select(backRoom);
    Frames(1);
    EXPECT_EQ(TextAt("BuildPanel/Panel/Name"), "Long table");
    EXPECT_FALSE(Shown("BuildPanel/Panel/Rank"));
    EXPECT_FALSE(Shown("BuildPanel/Panel/Lock"));
    // Worked out with the game's own formula for the site's first variant, instead of a number
    // written here, so the check holds when the shipped prices change.
    const PriceInfo price = Core::Components::Placement::ContextExtensions::GetNextBuildPrice(
        contexts().placement(), *backRoom->placementPoint()->Value,
        *backRoom->placementPoint()->Value->Variants().front());
    EXPECT_EQ(TextAt("BuildPanel/Panel/Price/Text"), price.Amount.ToShortString());
    // What the tutorial's table left of a new game's purse does not pay for the back room.
    host_->container()
        .Resolve<Core::Services::ICurrencyProvider>()
        .SoftCurrencyItemPrimary()
        ->ReplaceCurrency(price.Amount);
    // The purse was set to exactly the price, so the build that follows also shows that an equal
    // amount is enough.
    ASSERT_LE(price.Amount.Value(), Gold());
    const ui::TapResult build = Driver().Click(std::string(kScreens) + "/BuildPanel/Panel/Build");
    ASSERT_TRUE(build.ok()) << build.message;
    // The build, the cleared selection, the closed panel and the removed marker are all checked
    // after this one wait.
    Frames(15);

    // A placement refers to its site through the point they share, so comparing the owner's point
    // tells the back room from the terrace whatever was built there.
    bool built = false;
    for (PlacementEntity* placement : contexts().placement().GetEntities()) {
        built = built || (placement->hasOwnerPoint() &&
                          placement->ownerPoint()->Value == backRoom->placementPoint()->Value);
    }
    EXPECT_TRUE(built) << "built in the back room, not the terrace";
    EXPECT_FALSE(contexts().uI().hasSelection());
    EXPECT_FALSE(Shown("BuildPanel/Panel"));
    EXPECT_EQ(markers.FindLink(backRoom), nullptr) << "the built site's marker goes";
}

// The icon tells the slot's state and is followed once around: ready, then the timer icon with a
// countdown, then the dish's own icon, then ready again once the dish is taken.
TEST_F(TavernScreensTest, AKitchenSlotTimesItsMakingThenHandsTheDishOver) {
    Start();
    PlacementEntity* kitchen = Placement("placement.kitchen");
    ASSERT_NE(kitchen, nullptr);
    auto& slots = Get<UI::UIMakingItems>("Lists/MakingSlots");
    UI::UIMakingItemView* slot = nullptr;
    // Declared outside the loop because index has to survive it: the rest of the test uses it for
    // the cooldown and the result of the very slot that was found.
    int index = 0;
    for (; index < static_cast<int>(kitchen->itemMaking()->Cooldowns.size()); ++index) {
        // Looks for a slot that has a button, is visible and has nothing in the making. The
        // cooldown list sets the number of slots, so index stays within it.
        slot = slots.Button(kitchen, index);
        if (slot != nullptr && slot->_root.get()->activeInHierarchy() &&
            kitchen->itemMaking()->Cooldowns[static_cast<std::size_t>(index)] <= 0) {
            break;
        }
        // Forgets a slot that did not fit. Without this, a search that finds none would leave the
        // last rejected button in slot, and the assertion below would pass.
        slot = nullptr;
    }
    ASSERT_NE(slot, nullptr) << "a free slot no worker stands at";
    engine::GameObject& button = *slot->_root.get();
    EXPECT_EQ(slot->_icon.get()->sprite, slot->_readyIcon);

    // TapOn already runs a frame, which delivers the tap; the second one gives the making time to
    // start and the view time to show it.
    TapOn(button);
    Frames(1);
    ASSERT_GT(kitchen->itemMaking()->Cooldowns[static_cast<std::size_t>(index)], 0);
    ui::Text& timer = *slot->_timerText.get();
    EXPECT_TRUE(timer.gameObject().activeInHierarchy());
    // Whole seconds, a point, one decimal and an s: "4.5s" matches, while "4s" and "4.50s" do not.
    EXPECT_TRUE(std::regex_match(timer.text, std::regex(R"(\d+\.\ds)"))) << timer.text;
    EXPECT_EQ(slot->_icon.get()->sprite, slot->_timerIcon);

    const std::string during = timer.text;
    TapOn(button);
    EXPECT_NE(timer.text, during) << "still counting: a tap while making does nothing";

    // Waits for the dish for at most 30 * 120 = 3600 frames, two minutes of game time. The order
    // of the conditions matters: the result component may not exist yet, its list may be shorter
    // than index, and the entry is null until the dish is done.
    for (int i = 0;
         i < 30 * 120 &&
         !(kitchen->hasItemMakingResult() &&
           kitchen->itemMakingResult()->Items.size() > static_cast<std::size_t>(index) &&
           kitchen->itemMakingResult()->Items[static_cast<std::size_t>(index)] != nullptr);
         ++i) {
        Frames(1);
    }
    const InventoryScriptableEntity* dish =
        kitchen->itemMakingResult()->Items[static_cast<std::size_t>(index)];
    ASSERT_NE(dish, nullptr);
    // The view gets one frame to replace the countdown with the dish that the loop has just seen
    // in the entity.
    Frames(1);
    EXPECT_EQ(slot->_icon.get()->sprite, dish->Icon());
    EXPECT_FALSE(timer.gameObject().activeInHierarchy());

    TapOn(button);
    Frames(1);
    // Taking a dish empties its entry and leaves the list as long as it was, so the same index
    // still means the same slot.
    EXPECT_EQ(kitchen->itemMakingResult()->Items[static_cast<std::size_t>(index)], nullptr)
        << "the dish is taken";
    EXPECT_EQ(slot->_icon.get()->sprite, slot->_readyIcon);
}

// The revenue is written straight to the bar, so the test knows the exact amount and does not wait
// for guests.
TEST_F(TavernScreensTest, ABubbleShowsTheRevenueAndATapCollectsIt) {
    Start();
    PlacementEntity* bar = Placement("placement.bar");
    ASSERT_NE(bar, nullptr);
    auto& bubbles = Get<UI::UIRevenue>("Lists/RevenueBubbles");
    const auto* link = bubbles.FindLink(bar);
    ASSERT_NE(link, nullptr);
    engine::GameObject& bubble = link->Element.get()->gameObject();
    engine::GameObject& text = Below(bubble, "Revenue");
    EXPECT_FALSE(text.activeSelf());

    // 1250 is above a thousand, so it also shows the shortened form: 1.25 thousand, written
    // "1.25K".
    bar->ReplaceRevenue(Core::Types::CurrencyNumber(1250));
    Frames(1);
    EXPECT_TRUE(text.activeSelf());
    EXPECT_EQ(text.GetComponent<ui::Text>()->text, "1.25K");
    const double before = Gold();
    TapOn(bubble);
    Frames(1);
    // An exact comparison: the two frames since before was read may add the bar's 1250 and nothing
    // else.
    EXPECT_DOUBLE_EQ(Gold(), before + 1250);
    EXPECT_FALSE(text.activeSelf()) << "collected: the text hides";
}

// A first run leaves a save, the clock is moved while no host exists, and a second run on the same
// folder shows the popup for the time in between.
TEST_F(TavernScreensTest, TheOfflinePopupShowsTheTimeAwayAndCollectsIt) {
    Start();
    EXPECT_FALSE(Shown("OfflineRevenue/Popup"));
    // The game is left through Quit before the host is destroyed, so that the next Start finds it
    // in the data folder. The tests that load one save several times leave out Quit after the
    // later runs.
    host_->Quit();
    host_.reset();

    clock_.Advance(std::chrono::hours(5) + std::chrono::minutes(3) + std::chrono::seconds(9));
    Start();
    ASSERT_TRUE(Shown("OfflineRevenue/Popup"));
    EXPECT_EQ(TextAt("OfflineRevenue/Popup/Time"), "You were away 05:03:09");
    EXPECT_EQ(TextAt("OfflineRevenue/Popup/TimeMax"), "The tavern earns for up to 8h 0m");
    // 5 h 3 min 9 s are 18000 + 180 + 9 = 18189 seconds, against the cap of 8 h, 28800 seconds:
    // the bar is about 0.63 full.
    EXPECT_FLOAT_EQ(Get<ui::Image>("OfflineRevenue/Popup/Fill").fillAmount, 18189.0F / 28800.0F);
    EXPECT_TRUE(Shown("OfflineRevenue/Popup/Primary"));

    // Both sums are read before the tap, which moves the waiting revenue into the purse. The
    // assertion that something waits keeps the later comparison from passing on 0 = 0.
    const double waiting = WaitingRevenue();
    ASSERT_GT(waiting, 0);
    const double before = Gold();
    const ui::TapResult collect =
        Driver().Click(std::string(kScreens) + "/OfflineRevenue/Popup/Collect");
    ASSERT_TRUE(collect.ok()) << collect.message;
    Frames(2);
    EXPECT_DOUBLE_EQ(Gold(), before + waiting) << "x1: the placements' revenue, no bonus";
    // The gold is there after two frames, while the popup takes longer to close, so its
    // disappearance is checked only now.
    Frames(15);
    EXPECT_FALSE(Shown("OfflineRevenue/Popup"));
}

// One run changes tabs and volume, and a second one on the same save checks that the volume
// reached the mixer as well as the slider.
TEST_F(TavernScreensTest, TheTabsSwitchPanelsAndTheVolumesSurviveALoad) {
    Start();
    EXPECT_EQ(TextAt("RateView/Value"), "1/25") << "the tutorial's guest left a review";
    EXPECT_EQ(TextAt("RateView/Rank"), "1");
    EXPECT_FALSE(Shown("RankPanel"));
    EXPECT_FALSE(Shown("OptionsPanel"));

    auto& bar = Get<UI::UINavMenu>("NavBar");
    // Index 1 is the Rank tab and 0 the panel open from the start. The click on the locked tab
    // still succeeds as a tap; the lock shows in the panel staying closed and the chosen index
    // staying 0.
    bar.LockItem(1);
    ASSERT_TRUE(Driver().Click(std::string(kScreens) + "/NavBar/Rank").ok());
    Frames(2);
    EXPECT_FALSE(Shown("RankPanel")) << "a locked tab does not open";
    EXPECT_EQ(bar.ChoosedPanelIndex(), 0);
    bar.UnlockItem(1);
    ASSERT_TRUE(Driver().Click(std::string(kScreens) + "/NavBar/Rank").ok());
    Frames(2);
    EXPECT_TRUE(Shown("RankPanel"));
    ASSERT_TRUE(Driver().Click(std::string(kScreens) + "/NavBar/Options").ok());
    Frames(2);
    EXPECT_FALSE(Shown("RankPanel"));
    ASSERT_TRUE(Shown("OptionsPanel"));

    auto& mixer = host_->engine().assets().Get<engine::AudioMixer>("mixer.main");
    const std::string sounds = std::string(kScreens) + "/OptionsPanel/Sounds";
    ASSERT_TRUE(Driver().Slide(sounds, 0.5F).ok());
    Frames(2);
    // The slider runs evenly from -80 at 0, so its middle gives -40, with half a unit of
    // tolerance. The lowest position is compared as an exact value further down.
    EXPECT_NEAR(*mixer.GetFloat("AudioVol"), -40.0F, 0.5F);
    ASSERT_TRUE(Driver().Slide(sounds, 0).ok());
    Frames(2);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("AudioVol"), -80.0F);
    // The default of 1 is returned when nothing is stored, so the 0 expected here can come only
    // from a value that was written.
    EXPECT_FLOAT_EQ(contexts().player().localEntity()->GetStorageValue("audio.value", 1.0F), 0);

    host_->Quit();
    host_.reset();
    Start();
    // The mixer is fetched again because the first one went with the old host. That it reads -80
    // shows that the load applies the stored volume without the options tab being opened.
    auto& reloaded = host_->engine().assets().Get<engine::AudioMixer>("mixer.main");
    EXPECT_FLOAT_EQ(*reloaded.GetFloat("AudioVol"), -80.0F);
    EXPECT_FLOAT_EQ(Get<ui::Slider>("OptionsPanel/Sounds").value(), 0);
}

// The quests tab lays its elements out one below the other: each lies apart from the rest, a
// tap where it lies opens its own objective's panel, and the autoplay takes a completed
// objective's reward by tapping the element where it is.
TEST_F(TavernScreensTest, TheObjectivesListSpreadsItsElementsAndATapOnOneOpensItsPanel) {
    Start();
    // This tab lies outside kScreens, so the test uses full paths with Driver() and not the
    // fixture's Object, Get and Shown.
    const std::string tab = "Canvas/Strategy/DungeonUI/Objectives";
    auto* list = Driver().Find(tab)->GetComponent<UI::UIObjectives>();
    auto* panel = Driver().Find(tab + "/Detail")->GetComponent<UI::UIObjectivePanel>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(panel, nullptr);
    // The tutorial handed out the slots; the opening objectives fill them.
    Frames(5);
    ASSERT_TRUE(Driver().Click("Canvas/Strategy/DungeonUI/ObjectivesTab").ok());
    Frames(2);
    const std::vector<ObjectiveEntity*> listed = list->LinkedEntities();
    ASSERT_GE(listed.size(), 2U) << "the opening objectives are listed";

    // Kept in the order of listed, so the numbers in an overlap message are positions in that
    // list.
    std::vector<ui::Rect> rects;
    for (ObjectiveEntity* objective : listed) {
        rects.push_back(list->FindLink(objective)
                            ->Element.get()
                            ->GetComponent<ui::RectTransform>()
                            ->screenRect());
    }
    // Takes each pair once. Two rectangles are apart when one ends before or exactly where the
    // other begins on at least one axis: spans of 0 to 100 and 100 to 200 in height only touch and
    // pass.
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            const bool apart =
                rects[a].max().x <= rects[b].min().x || rects[b].max().x <= rects[a].min().x ||
                rects[a].max().y <= rects[b].min().y || rects[b].max().y <= rects[a].min().y;
            EXPECT_TRUE(apart) << "elements " << a << " and " << b << " overlap";
        }
    }

    for (ObjectiveEntity* objective : listed) {
        const engine::GameObject& element = list->FindLink(objective)->Element.get()->gameObject();
        // Clicking the object reports what took the tap, so an element covered by its neighbour
        // fails here by name, before the panel is looked at.
        const ui::TapResult tap = Driver().Click(element);
        ASSERT_TRUE(tap.ok()) << tap.message << " (took " << tap.took << ")";
        Frames(1);
        EXPECT_TRUE(Driver().Find(tab + "/Detail")->activeInHierarchy());
        EXPECT_EQ(panel->TargetEntity(), objective)
            << objective->asset()->Value->RawId() << "'s element opens its own panel";
        ASSERT_TRUE(Driver().Click(tab + "/Detail/Close").ok());
        // The panel has to be gone before the next round; while it is still closing it could take
        // the tap meant for the next element.
        Frames(15);
        ASSERT_FALSE(Driver().Find(tab + "/Detail")->activeInHierarchy());
    }

    // The first element is the one a stack of elements would hide under the others.
    const auto idsInPlay = [&] {
        std::vector<std::string> ids;
        for (ObjectiveEntity* objective : contexts().objective().GetEntities()) {
            ids.push_back(objective->asset()->Value->RawId());
        }
        return ids;
    };
    // The ids are copied as strings before the autoplay runs. Taking a reward removes the
    // objective, so the entity pointers in listed are not used afterwards.
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < listed.size(); ++i) {
        // The fireside's objective was done by the tutorial's table: its reward goes too.
        if (!listed[i]->isComplete()) {
            rest.push_back(listed[i]->asset()->Value->RawId());
        }
    }
    const std::string first = listed.front()->asset()->Value->RawId();
    // Completion is set by hand, so the test does not have to play the objective; the reward is
    // still untaken, which is what the autoplay looks for.
    listed.front()->isComplete(true);
    ObjectivesAutoplay autoplay(contexts(), &host_->engine());
    PlayerEntity& player = *contexts().player().localEntity();
    // 90 frames are three seconds of game time. Each round steps the autoplay first and then runs
    // the frame that delivers any tap it made.
    for (int frame = 0; frame < 90; ++frame) {
        autoplay.Step(player, host_->engine().time().time());
        Frames(1);
    }
    const std::vector<std::string> after = idsInPlay();
    EXPECT_EQ(std::count(after.begin(), after.end(), first), 0)
        << "the autoplay took the first objective's reward";
    // Exactly one of each: an objective that vanished and one that was handed out twice both fail.
    for (const std::string& id : rest) {
        EXPECT_EQ(std::count(after.begin(), after.end(), id), 1) << id << " stays";
    }
}

// Every site, built or free, carries its build price over the world: the price of the first
// thing it builds, hidden while the site is locked, over the same point as the site's marker,
// and rewritten when a build raises it.
TEST_F(TavernScreensTest, EverySiteShowsItsBuildPriceAndFollowsItsChanges) {
    Start(false);  // at the tutorial's welcome, before its table
    engine::GameObject* list = Driver().Find(std::string(kScreens) + "/Lists/PointPrices");
    ASSERT_NE(list, nullptr) << "the sites' prices are in the scene";
    auto& prices = Get<UI::UIPlacementPointPrice>("Lists/PointPrices");
    auto& markers = Get<UI::UINextBuilding>("Lists/BuildMarkers");
    // Reads the placements at the time of the call, so the same check gives the higher price once
    // a table stands.
    const auto expected = [&](GameEntity& site) {
        const PlacementPoint& point = *site.placementPoint()->Value;
        return Core::Components::Placement::ContextExtensions::GetNextBuildPrice(
                   contexts().placement(), point, *point.Variants().front())
            .Amount.ToShortString();
    };
    // What each site's element shows: its price text, or "locked" while the price is hidden.
    const auto shown = [&] {
        // The rows keep the order in which the context lists its entities; the comparison before
        // and after the build matches them by position.
        std::vector<std::pair<GameEntity*, std::string>> rows;
        for (GameEntity* site : contexts().game().GetEntities()) {
            if (!site->hasPlacementPoint()) {
                continue;
            }
            const auto* link = prices.FindLink(site);
            if (link == nullptr) {
                ADD_FAILURE() << site->placementPoint()->Value->Id() << " has no price";
                continue;
            }
            engine::GameObject& element = link->Element.get()->gameObject();
            rows.emplace_back(site,
                              Below(element, "Price").activeSelf()
                                  ? Below(element, "Price/Text").GetComponent<ui::Text>()->text
                                  : "locked");
        }
        return rows;
    };
    const auto check = [&](const std::string& when) {
        SCOPED_TRACE(when);
        const int rank = contexts().player().localEntity()->rank()->Value;
        for (const auto& [site, text] : shown()) {
            const PlacementPoint& point = *site->placementPoint()->Value;
            // A site is closed by its flag or by a rank still too low. The required rank is
            // compared only when the point has one: with 2 required, rank 1 is locked and rank 2
            // is open.
            const bool locked =
                site->isLock() || (point.HasRequiresRank() && rank < point.RequiresRank());
            EXPECT_EQ(text, locked ? "locked" : expected(*site)) << point.Id();
        }
    };

    check("at the start");
    const auto before = shown();
    GameEntity* fireside = Site("point.table_2");
    ASSERT_FALSE(fireside->hasPlacement());
    // Takes the base type the two lists share, so one helper serves both the prices and the
    // markers.
    const auto center = [](const UI::UIElementMonoSystem<GameEntity>& list, GameEntity* site) {
        return list.FindLink(site)
            ->Element.get()
            ->GetComponent<ui::RectTransform>()
            ->screenRect()
            .center();
    };
    EXPECT_EQ(center(prices, fireside), center(markers, fireside)) << "over the site's point";

    // The tutorial's guided build puts a table on the fireside.
    FollowTutorialToItsEnd(*host_, [this] { Frames(1); });
    Frames(15);
    ASSERT_TRUE(fireside->hasPlacement());
    check("after a table was built");
    const auto after = shown();
    ASSERT_EQ(after.size(), before.size());
    int risen = 0;
    // Compares row i with row i, which is why the sizes are asserted equal first.
    for (std::size_t i = 0; i < after.size(); ++i) {
        risen += after[i].second != before[i].second ? 1 : 0;
    }
    EXPECT_GT(risen, 0) << "the table's price rose on the sites that build tables";
    EXPECT_NE(prices.FindLink(fireside), nullptr) << "a built site keeps its price";
}

// The site's lock and the player's rank decide together, on the panel and on the marker.
TEST_F(TavernScreensTest, ASiteIsLockedByItsFlagOrByTheRankItNeeds) {
    Start();
    GameEntity* terrace = Site("point.terrace");  // needs player rank 2
    PlayerEntity* player = contexts().player().localEntity();
    auto& markers = Get<UI::UINextBuilding>("Lists/BuildMarkers");
    struct Case {
        int rank;
        bool lockFlag;
        bool rankText;
        bool locked;
    };
    // The terrace needs rank 2, so 1 is short of it, 2 just reaches it and 3 is past it. Together
    // with the flag this covers both reasons at once, each one alone, and neither.
    const Case cases[] = {
        {1, true, true, true},     // both
        {2, true, false, true},    // the flag alone: the lock without the rank text
        {3, false, false, false},  // the rank raised past it, the flag gone: open
        {1, false, true, true},    // the rank alone
    };
    Select(terrace);
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + (c.lockFlag ? ", flagged" : ""));
        player->ReplaceRank(c.rank);
        terrace->isLock(c.lockFlag);
        // Selected again in each round, so the panel is set up anew from the changed values. A
        // panel that stays open while they change has a test of its own below.
        Select(terrace);
        Frames(1);
        EXPECT_EQ(Shown("BuildPanel/Panel/Rank"), c.rankText);
        EXPECT_EQ(Shown("BuildPanel/Panel/Lock"), c.locked);
        EXPECT_EQ(Shown("BuildPanel/Panel/Price"), !c.locked);
        EXPECT_EQ(Get<ui::Button>("BuildPanel/Panel/Build").interactable, !c.locked);
        const auto* link = markers.FindLink(terrace);
        ASSERT_NE(link, nullptr);
        engine::GameObject& marker = link->Element.get()->gameObject();
        EXPECT_EQ(Below(marker, "Locker").activeSelf(), c.locked);
        // The marker differs from the panel here. For rank 2 with the flag set, the panel leaves
        // out its rank text because the rank is reached, while the marker keeps its rank label
        // whenever this site is locked.
        EXPECT_EQ(Below(marker, "Locker/Rank").activeSelf(), c.locked && true);
        EXPECT_EQ(Below(marker, "Price").activeSelf(), !c.locked);
    }
}

// The build panel left open on a site follows what decides whether it can be built: the player's
// rank reached and the site's lock lifted or set while it is open show at once.
TEST_F(TavernScreensTest, AnOpenBuildPanelFollowsTheRankAndTheLockOfItsSite) {
    Start();
    GameEntity* terrace = Site("point.terrace");  // needs player rank 2
    PlayerEntity* player = contexts().player().localEntity();
    player->ReplaceRank(1);
    terrace->isLock(true);
    // The only selection in this test. Everything shown later has to come from the open panel
    // noticing the change itself.
    Select(terrace);
    Frames(1);
    ASSERT_TRUE(Shown("BuildPanel/Panel/Lock"));
    struct Case {
        const char* what;
        int rank;
        bool lockFlag;
        bool rankText;
        bool locked;
    };
    // The order matters: each row changes one input of the row before, starting from rank 1 with
    // the flag set. That way each step shows the panel reacting to the rank alone or to the flag
    // alone.
    const Case cases[] = {
        {"the flag lifted, the rank still short", 1, false, true, true},
        {"the rank reached", 2, false, false, false},
        {"the flag set again", 2, true, false, true},
        {"the flag lifted again", 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->ReplaceRank(c.rank);
        terrace->isLock(c.lockFlag);
        Frames(1);
        EXPECT_EQ(Shown("BuildPanel/Panel/Rank"), c.rankText);
        EXPECT_EQ(Shown("BuildPanel/Panel/Lock"), c.locked);
        EXPECT_EQ(Shown("BuildPanel/Panel/Price"), !c.locked);
        EXPECT_EQ(Get<ui::Button>("BuildPanel/Panel/Build").interactable, !c.locked);
    }
}

// A marker writes its widgets again only when something it shows them from changed: each of
// those inputs, changed alone, shows on every marker in the very next frame, and a marker set
// up for another site shows that site at once.
TEST_F(TavernScreensTest, MarkersShowEachChangeOfWhatTheyAreWrittenFromInItsFrame) {
    Start();
    GameEntity* terrace = Site("point.terrace");  // needs player rank 2
    PlayerEntity* player = contexts().player().localEntity();
    auto& markers = Get<UI::UINextBuilding>("Lists/BuildMarkers");
    auto& prices = Get<UI::UIPlacementPointPrice>("Lists/PointPrices");
    // The asset is handed out as const, and the cast lets the test change its price and currency
    // in place. No component is replaced by that, so the markers get no notice through the site's
    // entity. Both values are put back at the end.
    auto& variant = const_cast<PlacementScriptableEntity&>(
        *terrace->placementPoint()->Value->Variants().front());
    // The number format is a static setting, not a part of the host, so it outlives this test and
    // has to be restored.
    const Core::Types::NumberFormat format = Core::Types::NumberFormat::Current();
    const Core::Types::CurrencyNumber price = variant.PriceAmount;
    const InventoryScriptableEntity* currency = variant.PriceCurrency;
    const InventoryScriptableEntity* gems =
        host_->container().Resolve<Core::Services::ICurrencyProvider>().HardCurrencyAsset();
    // If the site already cost this currency, the case that switches to it would change nothing
    // and prove nothing.
    ASSERT_NE(gems, currency);
    const PlacementPoint* terracePoint = terrace->placementPoint()->Value;
    const PlacementPoint* backRoomPoint = Site("point.table_3")->placementPoint()->Value;
    // Shared by two of the cases: one creates the placement and the next one destroys the same
    // entity.
    PlacementEntity* built = nullptr;
    // What an element of `list` for `site` shows, worked out afresh.
    const auto check = [&](const UI::UIElementMonoSystem<GameEntity>& list, GameEntity* site,
                           engine::GameObject& element) {
        // Expected values are computed from the present state, never remembered from the last
        // round. The price's text and icon are compared even while the price is hidden, so a
        // locked element has to keep them current too.
        const PlacementPoint& point = *site->placementPoint()->Value;
        const bool locked = site->isLock() || (point.HasRequiresRank() &&
                                               player->rank()->Value < point.RequiresRank());
        EXPECT_EQ(Below(element, "Price").activeSelf(), !locked) << point.Id();
        const PriceInfo next = Core::Components::Placement::ContextExtensions::GetNextBuildPrice(
            contexts().placement(), point, *point.Variants().front());
        EXPECT_EQ(Below(element, "Price/Text").GetComponent<ui::Text>()->text,
                  next.Amount.ToShortString())
            << point.Id();
        EXPECT_EQ(Below(element, "Price/Icon").GetComponent<ui::Image>()->sprite,
                  next.Currency->Icon())
            << point.Id();
        // Only the build markers are asked for a lock. Their rank label needs both a locked site
        // and a point that names a rank, so a site closed by its flag alone may show the lock
        // without it.
        if (&list == &markers) {
            EXPECT_EQ(Below(element, "Locker").activeSelf(), locked) << point.Id();
            EXPECT_EQ(Below(element, "Locker/Rank").activeSelf(), locked && point.HasRequiresRank())
                << point.Id();
        }
    };
    const auto checkAll = [&] {
        // The casts bring both lists to their common base, since the elements of a braced list in
        // a range loop must all have one type.
        for (const UI::UIElementMonoSystem<GameEntity>* list :
             {static_cast<UI::UIElementMonoSystem<GameEntity>*>(&markers),
              static_cast<UI::UIElementMonoSystem<GameEntity>*>(&prices)}) {
            for (GameEntity* site : list->LinkedEntities()) {
                check(*list, site, list->FindLink(site)->Element.get()->gameObject());
            }
        }
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases run in this order on one shared state, each changing a single input. The later
    // ones come in pairs that undo each other: the flag set and cleared, a placement made and
    // destroyed, the point exchanged and given back.
    const Case cases[] = {
        {"the rank raised to the site's", [&] { player->ReplaceRank(2); }},
        {"the price of what the site builds",
         [&] { variant.PriceAmount = Core::Types::CurrencyNumber(1500); }},
        {"the number format",
         [] {
             // Changes how amounts are written while every price stays the same, so a marker that
             // watched only the price would keep the old text.
             Core::Types::NumberFormat::SetCurrent({",", "-"});
         }},
        {"the site's lock flag set", [&] { terrace->isLock(true); }},
        {"the site's lock flag cleared", [&] { terrace->isLock(false); }},
        {"the rank lowered below the site's", [&] { player->ReplaceRank(1); }},
        {"the currency of what the site builds", [&] { variant.PriceCurrency = gems; }},
        {"one more placement of what the site builds",
         [&] {
             // The entity gets nothing but the asset, so no site is built on and the change is
             // limited to the placements the price formula is given.
             built = contexts().placement().CreateEntity();
             built->AddAsset(&variant);
         }},
        {"that placement gone", [&] { built->Destroy(); }},
        {"the site given another point", [&] { terrace->ReplacePlacementPoint(backRoomPoint); }},
        {"the site given its point back", [&] { terrace->ReplacePlacementPoint(terracePoint); }},
    };
    // Checks the untouched state first, so a failure inside the loop belongs to the change named
    // in the trace.
    Frames(1);
    checkAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frames(1);
        checkAll();
    }

    // A marker taken for another site: the back room is open and shows its price, unlike the
    // terrace at rank 1.
    GameEntity* backRoom = Site("point.table_3");
    const auto* link = markers.FindLink(terrace);
    ASSERT_NE(link, nullptr);
    auto* element = link->Element.get();
    // No frame runs between Setup and the check: the element has to show its new site when the
    // call returns, and the old one again after the second call.
    element->Setup(link->UiEntity, backRoom);
    check(markers, backRoom, element->gameObject());
    element->Setup(link->UiEntity, terrace);
    check(markers, terrace, element->gameObject());
    // Puts back the format and the asset's two values, so that nothing changed here leaks into
    // what runs later.
    Core::Types::NumberFormat::SetCurrent(format);
    variant.PriceAmount = price;
    variant.PriceCurrency = currency;
}

// A marker's widget taken away leaves its other widgets following the site: none of them is
// written from another.
TEST_F(TavernScreensTest, AMarkerWithoutItsPriceStillShowsTheLockOfItsSite) {
    Start();
    GameEntity* terrace = Site("point.terrace");  // needs player rank 2
    PlayerEntity* player = contexts().player().localEntity();
    auto& markers = Get<UI::UINextBuilding>("Lists/BuildMarkers");
    auto& variant = const_cast<PlacementScriptableEntity&>(
        *terrace->placementPoint()->Value->Variants().front());
    const Core::Types::CurrencyNumber price = variant.PriceAmount;
    // With the flag off and rank 1, the terrace is locked by its rank alone, so the first case can
    // open it by raising the rank.
    terrace->isLock(false);
    player->ReplaceRank(1);
    Frames(1);
    const auto* link = markers.FindLink(terrace);
    ASSERT_NE(link, nullptr);
    engine::GameObject& marker = link->Element.get()->gameObject();
    // Takes the price with its text and icon out of this one marker; the frame after it lets the
    // removal finish before anything else changes.
    engine::Destroy(Below(marker, "Price"));
    Frames(1);
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool locked;
    };
    // Run in order on one state. The price case changes something this marker has no widget for
    // any more: the lock must stay as it was, and the cases after it must still show.
    const Case cases[] = {
        {"the rank raised to the site's", [&] { player->ReplaceRank(2); }, false},
        {"the price of what the site builds",
         [&] { variant.PriceAmount = Core::Types::CurrencyNumber(1500); }, false},
        {"the site's lock flag set", [&] { terrace->isLock(true); }, true},
        {"the site's lock flag cleared", [&] { terrace->isLock(false); }, false},
        {"the rank lowered below the site's", [&] { player->ReplaceRank(1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frames(1);
        // The same link means the same marker. Had the list made a new one, it would have its
        // price again and marker would refer to the old object.
        ASSERT_EQ(markers.FindLink(terrace), link);
        EXPECT_EQ(Below(marker, "Locker").activeSelf(), c.locked);
        EXPECT_EQ(Below(marker, "Locker/Rank").activeSelf(), c.locked);
    }
    variant.PriceAmount = price;
}

TEST_F(TavernScreensTest, TheGaugeAndTheLadderFollowTheRankAndTheRewards) {
    Start();
    PlayerEntity* player = contexts().player().localEntity();
    InventoryEntity* reviews =
        host_->container().Resolve<Core::Services::ICurrencyProvider>().ReviewsCurrencyItem();
    // The gauge fills from the last price to the next: with 100, 200 and 150 reviews, (150 - 100)
    // / (200 - 100) = 0.5. The text shows the plain count against the next price, "150/200".
    player->ReplaceLastPrice(Core::Types::CurrencyNumber(100));
    player->ReplacePrice(Core::Types::CurrencyNumber(200), reviews->asset()->Value);
    reviews->ReplaceCurrency(Core::Types::CurrencyNumber(150));
    Frames(1);
    EXPECT_EQ(TextAt("RateView/Value"), "150/200");
    EXPECT_FLOAT_EQ(Get<ui::Image>("RateView/Fill").fillAmount, 0.5F);

    // Leaves the 2 as the one reward still to be taken; the states expected below are those of the
    // ladder at rank 4.
    player->ReplaceRankRewards({2}, 4);
    player->ReplaceRank(4);
    ASSERT_TRUE(Driver().Click(std::string(kScreens) + "/NavBar/Rank").ok());
    Frames(2);
    EXPECT_EQ(TextAt("RateView/Rank"), "4");
    auto& ladder = Get<UI::UIPlayer>("RankPanel");
    ASSERT_GE(ladder.Items().size(), 4U);
    using State = UI::UIPlayerRankRewardItem::State;
    // The ladder lists the highest index first, so position i holds index 3 - i. The pending 2
    // counts from one and is index 1, at position 2, the only one NotTaked; index 3 is still
    // Disabled.
    const State expected[] = {State::Disabled, State::Taked, State::NotTaked, State::Taked};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ladder.Items()[static_cast<std::size_t>(i)]->Index(), 3 - i);
        EXPECT_EQ(ladder.Items()[static_cast<std::size_t>(i)]->CurrentState(), expected[i]) << i;
    }
    EXPECT_TRUE(Shown("NavBar/Rank/Marker"));
    // Position 2 holds the only reward waiting, so taking it also puts out the marker on the
    // navigation bar.
    ladder.Items()[2]->Take();
    Frames(2);
    EXPECT_EQ(ladder.Items()[2]->CurrentState(), State::Taked);
    EXPECT_FALSE(Shown("NavBar/Rank/Marker"));

    // A load rebuilds the wallet and the player: the gauge follows the new ones.
    host_->Quit();
    host_.reset();
    Start();
    InventoryEntity* rebuilt =
        host_->container().Resolve<Core::Services::ICurrencyProvider>().ReviewsCurrencyItem();
    PlayerEntity* loaded = contexts().player().localEntity();
    // One more than the loaded last price, whatever that is, gives a count that can be told apart
    // from the price and worked out for the expected text.
    rebuilt->ReplaceCurrency(Core::Types::CurrencyNumber(loaded->lastPrice()->Amount.Value() + 1));
    Frames(1);
    EXPECT_EQ(TextAt("RateView/Value"),
              Core::Types::CurrencyNumber(loaded->lastPrice()->Amount.Value() + 1).ToShortString() +
                  "/" + loaded->price()->Amount.ToShortString());
    loaded->ReplaceRank(7);
    Frames(1);
    EXPECT_EQ(TextAt("RateView/Rank"), "7");
}

TEST_F(TavernScreensTest, AwayTimesReadInTotalHoursAndFillUpToTheCap) {
    Start();
    host_->Quit();
    host_.reset();
    struct Case {
        long long away;
        const char* text;
        float fill;
    };
    // 190989 seconds are 2 * 86400 + 18189, so the days get a field of their own: "2:05:03:09".
    // Exactly 86400 still reads as 24 hours. Both exceed the cap of 28800 and fill the bar to 1,
    // while 3600 fills an eighth.
    const Case cases[] = {
        {86400, "You were away 24:00:00", 1.0F},
        {190989, "You were away 2:05:03:09", 1.0F},
        {3600, "You were away 01:00:00", 3600.0F / 28800.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // Each load reads the same save: the clock alone moves.
        clock_.Set(Storage::Testing::At(c.away));
        Start();
        ASSERT_TRUE(Shown("OfflineRevenue/Popup"));
        EXPECT_EQ(TextAt("OfflineRevenue/Popup/Time"), c.text);
        EXPECT_FLOAT_EQ(Get<ui::Image>("OfflineRevenue/Popup/Fill").fillAmount, c.fill);
        // Dropped without Quit, so this run does not replace the save that the next case loads.
        host_.reset();
    }
}

TEST_F(TavernScreensTest, ABonusGivesTheOfflineAmountsAgainTimesItsMultiplierLessOne) {
    Start();
    host_->Quit();
    host_.reset();
    clock_.Advance(std::chrono::hours(2));
    struct Case {
        float multiplier;
        double extra;  // times the offline primary amount
    };
    // The extra is the multiplier less one, but never below zero: 2 adds the primary amount once
    // more, 1 adds nothing, and 0.5 also adds nothing instead of taking half away.
    const Case cases[] = {{1, 0}, {2, 1}, {0.5F, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        Start();
        ASSERT_TRUE(Shown("OfflineRevenue/Popup"));
        const double waiting = WaitingRevenue();
        // Read off the popup's text, which works as long as the amount is written as a plain
        // number: stod would read "1.25K" as 1.25. The text may be rounded, hence the tolerance of
        // 0.01 below.
        const double primary = std::stod(
            Below(Object("OfflineRevenue/Popup/Primary"), "Count").GetComponent<ui::Text>()->text);
        const double before = Gold();
        // Called directly, so a multiplier can be tried that no button offers; the waiting revenue
        // is paid out along with the bonus.
        Get<UI::UIAFKRevenue>("OfflineRevenue").AddRevenueIncomeBonus(c.multiplier);
        Frames(2);
        EXPECT_NEAR(Gold(), before + waiting + c.extra * primary, 0.01);
        host_.reset();
    }
}

TEST_F(TavernScreensTest, TheHardBonusIsBoughtThroughTheShop) {
    Start();
    host_->Quit();
    host_.reset();
    clock_.Advance(std::chrono::hours(2));
    Start();
    auto& currencies = host_->container().Resolve<Core::Services::ICurrencyProvider>();
    // A known amount to pay from: the bonus costs 20, so 80 must be left.
    currencies.HardCurrencyItem()->ReplaceCurrency(Core::Types::CurrencyNumber(100));
    const double waiting = WaitingRevenue();
    const double primary = std::stod(
        Below(Object("OfflineRevenue/Popup/Primary"), "Count").GetComponent<ui::Text>()->text);
    EXPECT_EQ(TextAt("OfflineRevenue/Popup/Price/Text"), "20");
    const double before = Gold();
    ASSERT_TRUE(Driver().Click(std::string(kScreens) + "/OfflineRevenue/Popup/Bonus").ok());
    Frames(2);
    EXPECT_DOUBLE_EQ(currencies.HardCurrencyItem()->currency()->Value.Value(), 80);
    // Three times the offline amount is the waiting revenue itself plus the primary amount twice
    // more.
    EXPECT_NEAR(Gold(), before + waiting + 2 * primary, 0.01) << "x3";
}

// The popup's amounts are given once: a tap on the hard bonus after they were given, in the
// same frame or while the popup closes, is no second purchase.
TEST_F(TavernScreensTest, ATapOnTheHardBonusAfterTheAmountsWereGivenChargesNothing) {
    Start();
    host_->Quit();
    host_.reset();
    clock_.Advance(std::chrono::hours(2));
    struct Case {
        const char* first;
        int framesBetween;  // 0: both taps in one frame
        double gems;        // of 100
        double extra;       // times the offline primary amount
    };
    // The first tap decides the outcome: Bonus costs 20 of 100 and adds the amount twice more,
    // Collect costs nothing and adds nothing. A second purchase would show as 60 in the first two
    // rows and as 80 in the others.
    const Case cases[] = {
        {"Bonus", 0, 80, 2},
        {"Bonus", 1, 80, 2},
        {"Collect", 0, 100, 0},
        {"Collect", 1, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + ", then Bonus " + std::to_string(c.framesBetween) +
                     " frames later");
        Start();
        ASSERT_TRUE(Shown("OfflineRevenue/Popup"));
        auto& currencies = host_->container().Resolve<Core::Services::ICurrencyProvider>();
        currencies.HardCurrencyItem()->ReplaceCurrency(Core::Types::CurrencyNumber(100));
        const double waiting = WaitingRevenue();
        const double primary = std::stod(
            Below(Object("OfflineRevenue/Popup/Primary"), "Count").GetComponent<ui::Text>()->text);
        const double before = Gold();
        const std::string popup = std::string(kScreens) + "/OfflineRevenue/Popup/";
        ASSERT_TRUE(Driver().Click(popup + c.first).ok());
        Frames(c.framesBetween);
        // This tap has to succeed. If it missed the popup, the unchanged gems would say nothing
        // about whether the popup refuses a second purchase.
        const ui::TapResult again = Driver().Click(popup + "Bonus");
        Frames(2);
        EXPECT_TRUE(again.ok()) << "the popup still takes taps: " << again.message;
        EXPECT_DOUBLE_EQ(currencies.HardCurrencyItem()->currency()->Value.Value(), c.gems);
        EXPECT_NEAR(Gold(), before + waiting + c.extra * primary, 0.01);
        host_.reset();
    }
}

TEST_F(TavernScreensTest, MakingSlotsOfAPlacementRebuiltByALoadAreMadeAgain) {
    Start();
    // Saves and loads within one running host, so the scene stays while the entities behind it are
    // replaced.
    auto& save = host_->container().Resolve<Storage::ContextsToSaveModelService>();
    save.Persist();
    PlacementEntity* kitchen = Placement("placement.kitchen");
    // Kept as a number because kitchen refers to the placement from before the load and must not
    // be used after it.
    const int slots = static_cast<int>(kitchen->itemMaking()->Cooldowns.size());
    const auto count = [&] {
        int made = 0;
        for (engine::Transform* child :
             Driver().Find("Canvas/Strategy/Snap")->transform().children()) {
            // Destroyed objects are left out, since a child may still be listed after it was
            // destroyed; counting it would make the old buttons look like surplus ones.
            made += child->gameObject().GetComponent<UI::UIMakingItemView>() != nullptr &&
                            !child->gameObject().isDestroyed()
                        ? 1
                        : 0;
        }
        return made;
    };
    ASSERT_EQ(count(), slots);
    ASSERT_TRUE(save.Load());
    Frames(15);
    PlacementEntity* loaded = Placement("placement.kitchen");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(count(), slots) << "the old buttons went with their placement";
    auto& list = Get<UI::UIMakingItems>("Lists/MakingSlots");
    for (int i = 0; i < slots; ++i) {
        // The count alone would also fit the old buttons left in place, so each one is checked to
        // belong to the new kitchen.
        UI::UIMakingItemView* button = list.Button(loaded, i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->TargetEntity(), loaded);
    }
}

// Every text the tavern's and the meta screens look up is in the shipped table.
TEST_F(TavernScreensTest, TheScreensFindEveryTextTheyAskFor) {
    Start();
    const auto& texts = host_->container().Resolve<l10n::LocalisationTable>();
    std::vector<std::string> keys = {"label.open", "text.out_time", "text.out_time_max"};
    for (GameEntity* site : contexts().game().GetEntities()) {
        // A site may have no variants, and front() on an empty list is undefined, so that is ruled
        // out first. The first variant's name is the one the build panel shows.
        if (site->hasPlacementPoint() && !site->placementPoint()->Value->Variants().empty()) {
            keys.push_back(site->placementPoint()->Value->Variants().front()->ViewNameId());
        }
    }
    // The meta screens' own texts, and the names and descriptions they build from the shipped
    // items, rarities, abilities and products they show.
    for (const char* key : {"label.level", "label.level_short", "templates.ability.descr",
                            "text.few_puzzles", "label.warning", "text.more_gems"}) {
        keys.emplace_back(key);
    }
    // Covers all shipped assets of these types, not just those on screen, so a new item without
    // its text is caught here.
    const engine::AssetDatabase& assets = host_->engine().assets();
    for (const auto* item : assets.FindAll<InventoryScriptableEntity>()) {
        keys.push_back(item->ViewNameId());
    }
    for (const auto* rarity : assets.FindAll<RarityType>()) {
        keys.push_back(rarity->ViewNameId());
    }
    for (const auto* ability : assets.FindAll<Ability>()) {
        keys.push_back(ability->ViewNameId());
        keys.push_back(ability->ViewDescriptionId());
    }
    for (const auto* product : assets.FindAll<Meta::ProductItem>()) {
        keys.push_back(product->ViewNameId());
        keys.push_back(product->ViewDescriptionId());
    }
    // An expectation and not an assertion, so one run names all the missing keys.
    for (const std::string& key : keys) {
        EXPECT_TRUE(texts.GetText(key).has_value()) << key;
    }
    // The screens put their values in place of these marks, so a text that lacks one would
    // silently drop a number or a name. A missing key is treated as empty text and fails the same
    // way.
    for (const auto& [key, tags] :
         {std::pair<const char*, std::vector<const char*>>{"label.level", {"<VALUE>", "<MAX>"}},
          {"label.level_short", {"<VALUE>"}},
          {"templates.ability.descr", {"<NAME>", "<LVL1>", "<LVL2>", "<DESCR1>", "<DESCR2>"}},
          {"text.few_puzzles", {"<NUM>"}}}) {
        for (const char* tag : tags) {
            EXPECT_NE(texts.GetText(key).value_or("").find(tag), std::string::npos)
                << key << " " << tag;
        }
    }
    EXPECT_NE(texts.GetText("text.out_time")->find("<TIME>"), std::string::npos);
    EXPECT_NE(texts.GetText("text.out_time_max")->find("<TIME>"), std::string::npos);
}

// A load rebuilds the sites: the panel of the one selected closes, and Build does nothing.
TEST_F(TavernScreensTest, ALoadClosesTheBuildPanelOfItsSite) {
    Start();
    Select(Site("point.table_3"));
    Frames(1);
    ASSERT_TRUE(Shown("BuildPanel/Panel"));
    auto& save = host_->container().Resolve<Storage::ContextsToSaveModelService>();
    save.Persist();
    // Counted before the load, as the number the save holds; both the load and the click on Build
    // have to leave it unchanged.
    const int placements = contexts().placement().count();
    ASSERT_TRUE(save.Load());
    Frames(15);
    EXPECT_FALSE(Shown("BuildPanel/Panel"));
    // Called on the component because a closed panel cannot be tapped. It must not build on the
    // site that was selected before the load, whose entity is gone.
    Get<UI::UIChooseBuilding>("BuildPanel").ClickBuild();
    Frames(2);
    EXPECT_EQ(contexts().placement().count(), placements);
}

}  // namespace
}  // namespace tavern::app
