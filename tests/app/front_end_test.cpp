// The front-end core on the shipped game: the snapshot of the canvas, and clicks, slides and
// taps that reach the game only through the UI's pointer routing and the main camera.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/notify_signal.hpp"
#include "fresh_run.hpp"
#include "front_end/front_end.hpp"
#include "front_end/play_command.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/ui.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/template_asset.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_driver.hpp"
#include "starting_cards.hpp"
#include "status_line.hpp"
#include "tests/app/follow_tutorial.hpp"
#include "ui/menu/ui_nav_menu.hpp"
#include "ui/units/ui_unit_mood_view.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

class FrontEndTest : public ::testing::Test {
protected:
    FrontEndTest() : data_(TestFolder("tavern_front_end_")) {}
    ~FrontEndTest() override {
        front_.reset();
        host_.reset();
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    // The shipped game in a fresh folder, begun and settled, with the screen read.
    FrontEnd& Start(const std::string& folder = "data") {
        front_.reset();
        host_.reset();
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = data_ / folder;
        host_ = std::make_unique<GameHost>(settings);
        FollowTutorialToItsEnd(*host_, [this] { host_->Frame(1.0F / 30); });
        front_ = std::make_unique<FrontEnd>(
            *host_,
            [this] { return StatusLine(host_->contexts(), host_->engine().time().time(), 0); },
            [] { return true; });
        front_->Wait(1.0);
        front_->Look();
        return *front_;
    }

    const PanelView* Panel(const std::string& name) const {
        for (const PanelView& panel : front_->last().panels) {
            if (panel.name == name) {
                return &panel;
            }
        }
        return nullptr;
    }
    // The number of the control whose path ends so, 0 when the screen shows none.
    long Number(const std::string& pathEnd) const {
        for (const ControlView& control : front_->last().controls) {
            if (control.path.size() >= pathEnd.size() &&
                control.path.compare(control.path.size() - pathEnd.size(), pathEnd.size(),
                                     pathEnd) == 0) {
                return control.number;
            }
        }
        return 0;
    }
    bool InWorld(const std::string& name) const {
        const auto& world = front_->last().world;
        return std::any_of(world.begin(), world.end(),
                           [&](const WorldView& object) { return object.name == name; });
    }

    fs::path data_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<FrontEnd> front_;
};

// A text or label of several lines (the card panel's ability description is one) keeps each of
// its lines inside its panel's block, under where it began; any other control character shows
// as '?', so that no text drives the terminal.
TEST(CanvasSnapshotTest, ATextOfSeveralLinesStaysInsideItsPanel) {
    CanvasSnapshot snapshot;
    PanelView panel;
    panel.name = "Meta/Cards/CardPanel";
    panel.texts = {"Barmaid\x1b[2J", "Thick Skin\nLv. 1: Armour +2.\nLv. 2: Armour +3."};
    panel.controls = {0, 1};
    snapshot.panels.push_back(panel);
    ControlView ability;
    ability.number = 9;
    ability.label = "Thick\nSkin\r (Lv. 1)";
    ControlView close;
    close.number = 10;
    close.label = "X";
    snapshot.controls = {ability, close};
    snapshot.status = "[0:01] rank 1";
    EXPECT_EQ(snapshot.Render(),
              "== Meta/Cards/CardPanel\n"
              "   Barmaid?[2J | Thick Skin\n"
              "   Lv. 1: Armour +2.\n"
              "   Lv. 2: Armour +3.\n"
              "   [9] Thick\n"
              "       Skin? (Lv. 1)\n"
              "   [10] X\n"
              "world: nothing\n"
              "[0:01] rank 1\n");
}

TEST_F(FrontEndTest, TheSnapshotNumbersTheShownControlsAndReadsTheSameInEveryRun) {
    FrontEnd& front = Start();
    const CanvasSnapshot& shown = front.last();
    ASSERT_FALSE(shown.controls.empty());
    for (std::size_t i = 0; i < shown.controls.size(); ++i) {
        EXPECT_EQ(shown.controls[i].number, static_cast<int>(i) + 1);
        EXPECT_FALSE(shown.controls[i].label.empty()) << shown.controls[i].path;
    }
    // Every control is listed under exactly one panel, in the order of the numbers.
    std::vector<std::size_t> listed;
    for (const PanelView& panel : shown.panels) {
        listed.insert(listed.end(), panel.controls.begin(), panel.controls.end());
    }
    ASSERT_EQ(listed.size(), shown.controls.size());
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_NE(Panel("TavernScreens/NavBar"), nullptr) << shown.Render();
    EXPECT_NE(Panel("TavernScreens/RateView"), nullptr) << shown.Render();
    EXPECT_EQ(Panel("TavernScreens/OptionsPanel"), nullptr) << "closed panels are not shown";
    EXPECT_TRUE(InWorld("Table #2")) << "the tutorial's table: " << shown.Render();
    EXPECT_TRUE(InWorld("Bar")) << "a placement by its localised name: " << shown.Render();
    const std::string first = shown.Render();
    // The game clock, past the tutorial's first seconds.
    EXPECT_EQ(first.substr(first.rfind("\n", first.size() - 2) + 1, 3), "[0:") << first;
    EXPECT_EQ(first.find("0x"), std::string::npos) << first;

    FrontEnd& again = Start("again");
    EXPECT_EQ(again.last().Render(), first);
}

TEST_F(FrontEndTest, AClickAndASlideReachTheirControlsThroughThePointerRouting) {
    FrontEnd& front = Start();
    ASSERT_TRUE(front.Click(Number("NavBar/Options")).done);
    front.Look();
    ASSERT_NE(Panel("TavernScreens/OptionsPanel"), nullptr) << front.last().Render();
    const long music = Number("OptionsPanel/Music");
    ASSERT_NE(music, 0);
    const ControlView& slider = *front.last().Control(static_cast<int>(music));
    EXPECT_TRUE(slider.slider);
    EXPECT_NE(front.last().Render().find("Music = 0.8 (0 to 1)"), std::string::npos)
        << front.last().Render();

    const ActionOutcome slid = front.Slide(music, 0.25);
    ASSERT_TRUE(slid.done) << slid.message;
    front.Look();
    EXPECT_NEAR(front.last().Control(static_cast<int>(music))->value, 0.25, 0.01);

    // Refused, the screen unchanged: each names what is wrong.
    const long close = Number("NavBar/Tavern");
    const long count = static_cast<long>(front.last().controls.size());
    const struct {
        ActionOutcome outcome;
        std::string message;
    } refusals[] = {
        {front.Click(count + 1), "no control " + std::to_string(count + 1) +
                                     ": the screen shows 1 to " + std::to_string(count)},
        {front.Click(0), "no control 0: the screen shows 1 to " + std::to_string(count)},
        {front.Click(-1), "no control -1: the screen shows 1 to " + std::to_string(count)},
        {front.Click(music), "control " + std::to_string(music) + " is a slider: slide " +
                                 std::to_string(music) + " V"},
        {front.Slide(close, 0.5),
         "control " + std::to_string(close) + " is a button: click " + std::to_string(close)},
        {front.Slide(music, 5),
         "control " + std::to_string(music) + " takes a value from 0 to 1, not 5"},
        {front.Slide(music, -0.5),
         "control " + std::to_string(music) + " takes a value from 0 to 1, not -0.5"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_FALSE(refusal.outcome.done) << refusal.message;
        EXPECT_EQ(refusal.outcome.message, refusal.message);
    }
    front.Look();
    EXPECT_NEAR(front.last().Control(static_cast<int>(music))->value, 0.25, 0.01);
}

// A save plays a frame without printing the screen again, so the next command may name a
// control that frame took away (a guest's mood bubble that ended): it is refused, not pressed.
TEST_F(FrontEndTest, AControlGoneSinceTheScreenWasReadIsRefused) {
    FrontEnd& front = Start();
    ASSERT_TRUE(front.Click(Number("NavBar/Options")).done);
    front.Look();
    const long options = Number("NavBar/Options");
    const long music = Number("OptionsPanel/Music");
    ASSERT_NE(options, 0);
    ASSERT_NE(music, 0) << front.last().Render();
    for (const long number : {options, music}) {
        engine::Destroy(*ui::UiDriver(host_->engine())
                             .Find(front.last().Control(static_cast<int>(number))->path));
    }
    front.Wait(kFrameStep);

    const struct {
        ActionOutcome outcome;
        long number;
    } refusals[] = {{front.Click(options), options}, {front.Slide(music, 0.5), music}};
    for (const auto& refusal : refusals) {
        EXPECT_FALSE(refusal.outcome.done);
        EXPECT_EQ(refusal.outcome.message,
                  "control " + std::to_string(refusal.number) + " is no longer on the screen");
    }
    front.Look();
    EXPECT_EQ(Number("OptionsPanel/Music"), 0) << front.last().Render();
}

TEST_F(FrontEndTest, ATapReachesTheWorldObjectThroughTheMainCamera) {
    FrontEnd& front = Start();
    EXPECT_FALSE(host_->contexts().uI().hasSelection());
    // The table the tutorial built, by its localised name.
    const ActionOutcome tapped = front.Tap("table #2");
    ASSERT_TRUE(tapped.done) << tapped.message;
    front.Look();
    ASSERT_TRUE(host_->contexts().uI().hasSelection()) << "the tap selected the table";
    const PanelView* panel = Panel("Tavern/Placement/Panel");
    ASSERT_NE(panel, nullptr) << front.last().Render();
    EXPECT_NE(std::find(panel->texts.begin(), panel->texts.end(), "Table"), panel->texts.end())
        << front.last().Render();

    std::string names;
    for (const WorldView& object : front.last().world) {
        names += (names.empty() ? "" : ", ") + object.name;
    }
    const ActionOutcome nowhere = front.Tap("Nowhere");
    EXPECT_FALSE(nowhere.done);
    EXPECT_EQ(nowhere.message, "nothing called \"Nowhere\" in view: " + names);
}

// A world object reads by the name the screen shows, and is tapped by typing it: the command
// line folds blanks (its words are joined with one space), so a name with two in a row or one
// at its end is still reached, in any case; a control character (which no command line holds)
// shows as '?', so the name never drives the terminal and is typed with the '?'.
TEST_F(FrontEndTest, AWorldNameIsTappedByWhatTheScreenShows) {
    FrontEnd& front = Start();
    std::ifstream file(fs::path(TAVERN_DEFAULT_ASSETS_DIR) / "localisation" / "en.json");
    const nlohmann::json shipped = nlohmann::json::parse(file);
    const struct {
        std::string text;
        std::string shown;
        std::vector<std::string> typed;
    } cases[] = {
        {"Bar  Counter ", "Bar  Counter ", {"Bar  Counter ", "bar counter", "BAR \tCOUNTER"}},
        {"\x1b[2JBar\nCounter", "?[2JBar?Counter", {"?[2JBar?Counter", "?[2jbar?counter"}},
    };
    for (const auto& c : cases) {
        nlohmann::json texts = shipped;
        texts["placement.bar.name"] = c.text;
        host_->container().Resolve<l10n::LocalisationTable>() =
            l10n::LocalisationTable::Parse(texts.dump(), "en.json with another bar name");
        front.Look();
        ASSERT_TRUE(InWorld(c.shown)) << front.last().Render();
        for (const std::string& typed : c.typed) {
            const ParsedLine line = ParsePlayLine("tap " + typed);
            ASSERT_TRUE(line.command) << line.error;
            const ActionOutcome tapped = front.Tap(line.command->name);
            EXPECT_TRUE(tapped.done) << typed << ": " << tapped.message;
            front.Look();
        }
        EXPECT_FALSE(front.Tap("Bar Counter 2").done);
    }
}

TEST_F(FrontEndTest, ANoticeCoversTheControlsBelowItUntilItIsAnswered) {
    FrontEnd& front = Start();
    bool answered = false;
    Core::Signals::NotifySignal notice;
    notice.Title = "Leave?";
    notice.ViewText = "The run ends here";
    notice.SuccessText = "Leave";
    notice.CancelText = "Stay";
    notice.SuccessCallback = [&answered] { answered = true; };
    notice.CancelCallback = [] {};
    host_->container().Resolve<rx::MessageBroker>().Publish(notice);
    front.Wait(kSettleSeconds);
    front.Look();
    const PanelView* box = Panel("Notice");
    ASSERT_NE(box, nullptr) << front.last().Render();
    EXPECT_TRUE(box->notice);
    EXPECT_NE(front.last().Render().find("== Notice (notice)\n   Leave? | The run ends here"),
              std::string::npos)
        << front.last().Render();

    const long options = Number("NavBar/Options");
    ASSERT_NE(options, 0);
    const ActionOutcome covered = front.Click(options);
    EXPECT_FALSE(covered.done);
    EXPECT_EQ(covered.message, "control " + std::to_string(options) + " is covered by the notice");

    ASSERT_TRUE(front.Click(Number("Notice/Success")).done);
    EXPECT_TRUE(answered);
    front.Look();
    EXPECT_EQ(Panel("Notice"), nullptr) << front.last().Render();
    EXPECT_TRUE(front.Click(Number("NavBar/Options")).done);
}

TEST_F(FrontEndTest, ALockedButtonHearsTheClickAndNothingChanges) {
    FrontEnd& front = Start();
    engine::GameObject* bar =
        ui::UiDriver(host_->engine()).Find("Canvas/Strategy/TavernScreens/NavBar");
    ASSERT_NE(bar, nullptr);
    bar->GetComponent<UI::UINavMenu>()->LockItem(1);
    front.Wait(kSettleSeconds);
    front.Look();
    const long rank = Number("NavBar/Rank");
    ASSERT_NE(rank, 0);
    EXPECT_TRUE(front.last().Control(static_cast<int>(rank))->locked);
    EXPECT_NE(front.last().Render().find("] Rank (locked)"), std::string::npos)
        << front.last().Render();
    const ActionOutcome click = front.Click(rank);
    EXPECT_TRUE(click.done) << "delivered, not an error: " << click.message;
    front.Look();
    EXPECT_EQ(Panel("TavernScreens/RankPanel"), nullptr) << front.last().Render();
}

TEST_F(FrontEndTest, AGuestsBubbleReadsServedOnceItsOrderIsServed) {
    FrontEnd& front = Start();
    // A guest at its seat waiting for its order, as its bubble reads.
    const engine::GameObject* bubble = nullptr;
    std::string item;
    long number = 0;
    for (int second = 0; second < 60 && bubble == nullptr; ++second) {
        front.Wait(1.0);
        front.Look();
        for (const ControlView& control : front.last().controls) {
            const engine::GameObject* object = control.object.get();
            const auto* view =
                object != nullptr ? object->GetComponent<UI::UIUnitMoodView>() : nullptr;
            const UnitEntity* guest = view != nullptr ? view->TargetEntity() : nullptr;
            if (guest != nullptr && guest->hasPlacement() &&
                control.label.rfind("Serve ", 0) == 0) {
                bubble = control.object.get();
                item = control.label.substr(6);
                number = control.number;
                break;
            }
        }
    }
    ASSERT_NE(bubble, nullptr) << front.last().Render();
    const UnitEntity* guest = bubble->GetComponent<UI::UIUnitMoodView>()->TargetEntity();
    ASSERT_TRUE(front.Click(number).done);
    EXPECT_TRUE(guest->isOrderComplete());
    front.Look();
    const auto shown =
        std::find_if(front.last().controls.begin(), front.last().controls.end(),
                     [&](const ControlView& control) { return control.object.get() == bubble; });
    ASSERT_NE(shown, front.last().controls.end()) << front.last().Render();
    // The guest still waits and its bubble still shows the item, which no tap serves again.
    ASSERT_TRUE(guest->hasMood());
    EXPECT_EQ(guest->mood()->Value, Core::Components::Unit::MoodType::Wait);
    EXPECT_EQ(shown->label, "Served " + item) << front.last().Render();
}

// The name a control prints before what it shows in brackets.
std::string Bare(const std::string& label) {
    return label.substr(0, label.find(" ("));
}

TEST_F(FrontEndTest, EveryControlOfTheShippedScreensReadsByWhatItShowsOrDoes) {
    FrontEnd& front = Start();
    // Names that say what kind of object a control is, not what it is or does: the roots of the
    // shipped interface templates (a list element's own object) and a few generic parts.
    std::set<std::string> bare = {"Panel", "Root", "Button", "Image", "Icon", "Text"};
    for (const engine::Template* made : host_->engine().assets().FindAll<engine::Template>()) {
        if (made->root().GetComponent<ui::RectTransform>() != nullptr) {
            bare.insert(made->root().name());
        }
    }
    ASSERT_TRUE(bare.count("Node") != 0 && bare.count("CardTile") != 0);

    const auto click = [&](const std::string& pathEnd) {
        front.Look();
        const long number = Number(pathEnd);
        ASSERT_NE(number, 0) << pathEnd << " not shown:\n" << front.last().Render();
        const ActionOutcome clicked = front.Click(number);
        ASSERT_TRUE(clicked.done) << pathEnd << ": " << clicked.message;
    };
    // The labels of the controls under one panel.
    const auto labelsUnder = [&](const std::string& panel) {
        std::vector<std::string> labels;
        if (const PanelView* view = Panel(panel)) {
            for (std::size_t index : view->controls) {
                labels.push_back(front.last().controls[index].label);
            }
        }
        return labels;
    };
    const std::regex node(R"([A-Z][^()]* \((open|current|done|locked)\))");
    // The card put into the dungeon's party, those put to work at the bar and in service.
    std::string member;
    std::string worker;
    std::string servant;
    const struct {
        const char* screen;
        std::function<void()> open;
        // What the screen shows once opened, checked on its printout.
        std::function<void()> check;
    } screens[] = {
        {"the new card reveal",
         [&] {
             // What `run` and `play` hand a new player.
             PlayerEntity* player = host_->contexts().player().localEntity();
             ASSERT_NE(player, nullptr);
             host_->startingCards().Give(host_->contexts(), *player);
             front.Wait(kSettleSeconds);
         },
         [&] {
             const std::vector<std::string> shown = labelsUnder("Meta/NewCardReveal/Panel");
             ASSERT_EQ(shown.size(), 1u) << front.last().Render();
             EXPECT_EQ(shown[0].rfind("Next (", 0), 0u) << shown[0];
         }},
        {"the tavern world",
         [&] {
             while (Panel("Meta/NewCardReveal/Panel") != nullptr) {
                 click("NewCardReveal/Panel");
                 front.Look();
             }
         },
         [&] {
             // A revenue bubble by its placement, a price by the site it prices.
             EXPECT_EQ(labelsUnder("Snap/Bubble at Bar"), std::vector<std::string>{"Bar"});
             EXPECT_NE(Panel("Snap/PointPrice at Bar"), nullptr) << front.last().Render();
             // (The tutorial built on the first open site; the next one is priced.)
             EXPECT_NE(Panel("Snap/PointPrice at Site Table 3"), nullptr) << front.last().Render();
             EXPECT_EQ(Panel("Snap/PointPrice at Marker"), nullptr);
         }},
        {"the shop", [&] { click("NavBar/Shop"); },
         [&] {
             // Every offer shows alike: its buttons read by the offer, the price with the
             // currency its icon shows.
             EXPECT_EQ(
                 labelsUnder("Meta/Shop/Panel"),
                 (std::vector<std::string>{
                     "Buy Wooden chest (10 Gems)", "Wooden chest i", "Buy Iron chest (200 Gold)",
                     "Iron chest i", "Buy Starter bundle (10 Gems)", "Starter bundle i", "X"}))
                 << front.last().Render();
         }},
        {"a placement's workers",
         [&] {
             click("Shop/Panel/Close");
             front.Wait(1.0);
             front.Look();
             const ActionOutcome tapped = front.Tap("Bar");
             ASSERT_TRUE(tapped.done) << tapped.message << "\n" << front.last().Render();
             // A card into the placement's workers, another into the service workers.
             for (auto [add, chosen] : {std::pair{"Workers/WorkerAdd", &worker},
                                        std::pair{"ServiceWorkers/ServiceAdd", &servant}}) {
                 click(add);
                 front.Look();
                 for (const ControlView& control : front.last().controls) {
                     const std::string card = Bare(control.label);
                     if (control.path.find("ChooseUnit/Root/Cards/") != std::string::npos &&
                         card != worker) {
                         *chosen = card;
                         ASSERT_TRUE(front.Click(control.number).done);
                         break;
                     }
                 }
                 ASSERT_FALSE(chosen->empty()) << front.last().Render();
                 front.Wait(1.0);
             }
         },
         [&] {
             // A filled slot reads by who is in it; the free one adds a worker, as before.
             const auto labelAt = [&](const std::string& pathEnd) {
                 const long number = Number(pathEnd);
                 return number != 0 ? front.last().controls[number - 1].label : std::string();
             };
             EXPECT_EQ(labelAt("Workers/Worker0"), worker) << front.last().Render();
             EXPECT_EQ(labelAt("ServiceWorkers/Service0"), servant) << front.last().Render();
             EXPECT_EQ(labelAt("ServiceWorkers/ServiceAdd"), "ServiceAdd") << front.last().Render();
         }},
        {"the cards screen",
         [&] {
             click("Placement/Panel/Close");
             click("NavBar/Cards");
         },
         [&] {
             const std::string shown = front.last().Render();
             EXPECT_NE(shown.find("] Barmaid ("), std::string::npos) << shown;
             EXPECT_NE(shown.find("] Cook ("), std::string::npos) << shown;
         }},
        {"a card's panel",
         [&] {
             click("Cards/Panel/Grid/CardTile");
             front.Wait(1.0);
         },
         [&] {
             // Each ability tile shows only a level: it reads by its ability, so that two
             // abilities of one level can be told apart.
             std::vector<std::string> abilities;
             for (const ControlView& control : front.last().controls) {
                 if (control.path.find("CardPanel/Abilities/") != std::string::npos) {
                     abilities.push_back(control.label);
                 }
             }
             ASSERT_GE(abilities.size(), 2u) << front.last().Render();
             const std::regex ability(R"([A-Z][a-z][^()]* \(Lv\. \d+\))");
             for (const std::string& label : abilities) {
                 EXPECT_TRUE(std::regex_match(label, ability)) << label;
             }
             EXPECT_EQ(std::set<std::string>(abilities.begin(), abilities.end()).size(),
                       abilities.size())
                 << front.last().Render();
         }},
        {"the dungeon's character chooser",
         [&] {
             click("CardPanel/Close");
             click("Cards/Panel/Close");
             click("DungeonUI/DungeonTab");
             click("Dungeon/Zones/Zone0");
             click("Dungeon/Units/Slots/Add");
         },
         [&] {
             // The chooser's Close is its own, apart from the dungeon panel's.
             EXPECT_EQ(labelsUnder("DungeonUI/Dungeon/Chooser/Root"),
                       std::vector<std::string>{"Close"})
                 << front.last().Render();
             const std::vector<std::string> dungeon = labelsUnder("DungeonUI/Dungeon");
             EXPECT_EQ(std::count(dungeon.begin(), dungeon.end(), "Close"), 1)
                 << front.last().Render();
         }},
        {"the dungeon map",
         [&] {
             front.Look();
             for (const ControlView& control : front.last().controls) {
                 if (control.path.find("Dungeon/Chooser/Root/Cards/") != std::string::npos) {
                     member = Bare(control.label);
                     ASSERT_TRUE(front.Click(control.number).done);
                     break;
                 }
             }
             click("Dungeon/Units/Play");
             front.Wait(1.0);
         },
         [&] {
             std::vector<std::string> nodes;
             for (const std::string& label : labelsUnder("DungeonUI/Dungeon")) {
                 if (std::regex_match(label, node)) {
                     nodes.push_back(label);
                 }
             }
             ASSERT_GE(nodes.size(), 2u) << front.last().Render();
             EXPECT_NE(nodes[0].find(" (current)"), std::string::npos) << nodes[0];
             EXPECT_NE(nodes[1].find(" (open)"), std::string::npos) << nodes[1];
         }},
        {"the battle",
         [&] {
             // The entry level, then the first fight of the next line.
             for (const char* state : {" (current)", " (open)"}) {
                 front.Look();
                 const auto& controls = front.last().controls;
                 const auto node = std::find_if(
                     controls.begin(), controls.end(), [&](const ControlView& control) {
                         return control.path.find("Dungeon/Map/") != std::string::npos &&
                                control.label.find(state) != std::string::npos;
                     });
                 ASSERT_NE(node, controls.end()) << state << "\n" << front.last().Render();
                 ASSERT_TRUE(front.Click(node->number).done);
                 front.Wait(1.0);
             }
         },
         [&] {
             // The party's unit by its card, in the world and over its health bar.
             ASSERT_FALSE(member.empty());
             EXPECT_TRUE(InWorld(member)) << member << "\n" << front.last().Render();
             EXPECT_NE(Panel("Screen/HealthBars/HealthBar at " + member), nullptr)
                 << front.last().Render();
             // A tap on the battlefield reaches the battle only, never a building site of the
             // tavern in the battle camera's view (its build panel opened behind the battle).
             for (const WorldView& object : front.last().world) {
                 EXPECT_NE(object.name.rfind("Site ", 0), 0u) << front.last().Render();
             }
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.screen);
        screen.open();
        front.Look();
        screen.check();
        for (const ControlView& control : front.last().controls) {
            EXPECT_EQ(bare.count(Bare(control.label)), 0u)
                << control.path << " reads \"" << control.label << "\"\n"
                << front.last().Render();
        }
    }
}

}  // namespace
}  // namespace tavern::app
