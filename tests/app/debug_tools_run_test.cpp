// `tavern run --debug-tools`: the developer's debug objects join the shipped game's scene on
// a fresh folder, and stay out of it without the flag; their buttons leave the game's own
// controls free.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "fresh_run.hpp"
#include "front_end/front_end.hpp"
#include "game_host.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_observer.hpp"
#include "status_line.hpp"
#include "tests/app/follow_tutorial.hpp"
#include "tutorial/debug/mono_entity_loader.hpp"

namespace tavern::app {
namespace {

// Taps the gift button once the game has begun and notes what the items popup showed.
class GiftTapper : public RunObserver {
public:
    void Started(GameHost& host) override {
        // Counted before the first frame, so the test without the flag needs hardly any play to
        // get its answer.
        loaders = host.engine().FindObjectsOfType<Tutorial::Debug::MonoEntityLoader>(true).size();
        driver = std::make_unique<ui::UiDriver>(host.engine());
    }
    void AfterFrame(GameHost& /*host*/) override {
        // The equality makes this a single tap: frame 120 comes once, and `tapped` keeps whether
        // the click worked.
        if (++frame == 120) {
            tapped = driver->Click("DebugCanvas/GiveItems").ok();
        }
        const engine::GameObject* panel = driver->Find("Canvas/Strategy/ItemsPopup/Panel");
        if (tapped && panel != nullptr && panel->activeInHierarchy()) {
            // Stays true once set, as the popup may have closed again by the end of the run.
            popupShown = true;
        }
    }
    // Reads the final state while the host still exists; the test looks at the collected numbers
    // after RunGame has returned.
    void Stopped(GameHost& host) override {
        for (InventoryEntity* item : host.contexts().inventory().GetEntities()) {
            if (item->hasAsset() && item->hasPlayer() &&
                item->asset()->Value->name() == "item.piece.cook") {
                // One entry for each matching entity, not a sum, so the test can tell one item
                // with a count of 1 from several.
                cookPieces.push_back(item->count()->Value);
            }
        }
        for (GameEntity* site : host.contexts().game().GetEntities()) {
            if (site->hasPlacementPoint()) {
                ++sites;
                locked += site->isLock() ? 1 : 0;
            }
        }
        // The driver was built on the host's engine, and this observer outlives the host, so it is
        // let go here.
        driver.reset();
    }

    std::unique_ptr<ui::UiDriver> driver;
    int frame = 0;
    std::size_t loaders = 0;
    bool tapped = false;
    bool popupShown = false;
    std::vector<int> cookPieces;
    int sites = 0;
    int locked = 0;
};

TEST(DebugToolsRunTest, AMinuteWithTheDebugToolsLoadsThePresetsUnlocksEverySiteAndGivesAGift) {
    RunOptions options = FreshRun("debug_tools_run", 1, false);
    options.debugTools = true;
    GiftTapper watch;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(options, out, err, &watch), 0) << err.str();

    EXPECT_EQ(watch.loaders, 1U);
    // The whole list is compared: {1} means exactly one entity of cook pieces, with a count of
    // one. A second entity or a larger count would fail.
    EXPECT_EQ(watch.cookPieces, std::vector<int>{1}) << "a preset of Count 0 gives one";
    // Zero locked sites would also be the result if no site had been found, so this has to hold
    // for the next check to mean anything.
    EXPECT_GT(watch.sites, 0);
    EXPECT_EQ(watch.locked, 0) << "every site unlocked after the load";
    EXPECT_TRUE(watch.tapped);
    EXPECT_TRUE(watch.popupShown) << "the gift shows in the items popup";
    std::filesystem::remove_all(options.data);
}

TEST(DebugToolsRunTest, WithoutTheFlagNoDebugObjectExists) {
    // A sixtieth of a minute, one second of game time.
    RunOptions options = FreshRun("debug_tools_off", 1.0 / 60, false);
    GiftTapper watch;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(options, out, err, &watch), 0) << err.str();
    EXPECT_EQ(watch.loaders, 0U);
    std::filesystem::remove_all(options.data);
}

// A test's data folder, removed when the test is done, also when an assertion ends it early.
struct RemovedAtEnd {
    std::filesystem::path folder;
    // The error code keeps remove_all from throwing on a failed removal; an exception leaving a
    // destructor would end the test program.
    ~RemovedAtEnd() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// The gift buttons lie over the main screen: each screen a player opens keeps every control
// of its own where a tap reaches it, as the front end taps it, at its centre.
TEST(DebugToolsRunTest, TheGiftButtonsCoverNoControlOfTheScreensAPlayerOpens) {
    HostSettings settings;
    settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
    settings.data = TestFolder("debug_tools_cover_");
    settings.debugTools = true;
    // Made before the host, so it goes after it, whatever the host writes when it goes.
    const RemovedAtEnd removed{settings.data};
    GameHost host(settings);
    // Steps the host by frames of a thirtieth of a second until the tutorial is over.
    FollowTutorialToItsEnd(host, [&] { host.Frame(1.0F / 30); });
    // The status function holds the host by reference, so the host is declared first and outlives
    // the front end.
    FrontEnd front(
        host, [&] { return StatusLine(host.contexts(), host.engine().time().time(), 0); },
        [] { return true; });
    front.Wait(1.0);

    // The buttons' screen rectangles are read once, before any screen is opened, and serve for all
    // the checks below.
    std::vector<std::pair<std::string, ui::Rect>> gifts;
    for (const char* path : {"DebugCanvas/GiveItems", "DebugCanvas/RandomGiveItems"}) {
        const engine::GameObject* button = ui::UiDriver::Search(host.engine(), path);
        ASSERT_NE(button, nullptr) << path;
        gifts.emplace_back(path, button->GetComponent<ui::RectTransform>()->screenRect());
    }
    // Checks the screen that is open at the moment. Look comes first because the controls are
    // taken from the last look, which would otherwise still describe the screen before.
    const auto expectUncovered = [&](const std::string& screen) {
        SCOPED_TRACE(screen);
        front.Look();
        int checked = 0;
        for (const ControlView& control : front.last().controls) {
            const engine::GameObject* object = control.object.get();
            // A control without a live object has no rectangle to test, and the debug buttons are
            // skipped because each would lie under itself.
            if (object == nullptr || control.path.rfind("DebugCanvas/", 0) == 0) {
                continue;
            }
            const ui::Rect shown = object->GetComponent<ui::RectTransform>()->screenRect();
            // The lower corner plus half the size: a control from 100 with a width of 50 has its
            // centre at 125. A control may overlap a gift button at its edge and still pass, since
            // only the centre is tapped.
            const glm::vec2 centre = shown.min() + shown.size() * 0.5F;
            for (const auto& [gift, rect] : gifts) {
                // The borders count as inside: a button at x 10 with a width of 80 covers 10 to
                // 90, so a centre at 90 is covered and one at 91 is free.
                const bool inside = centre.x >= rect.x && centre.x <= rect.x + rect.width &&
                                    centre.y >= rect.y && centre.y <= rect.y + rect.height;
                EXPECT_FALSE(inside) << control.path << " lies under " << gift;
            }
            ++checked;
        }
        // A screen that showed no control of its own would pass the loop without a single check.
        EXPECT_GT(checked, 0) << front.last().Render();
    };
    // Taps the first control whose path ends in `pathEnd`. Numbers belong to the latest look, so
    // it looks again before choosing one.
    const auto click = [&](const std::string& pathEnd) {
        front.Look();
        for (const ControlView& control : front.last().controls) {
            // The length is tested first; with a shorter path the unsigned subtraction below would
            // wrap round to a huge position.
            if (control.path.size() >= pathEnd.size() &&
                control.path.compare(control.path.size() - pathEnd.size(), pathEnd.size(),
                                     pathEnd) == 0) {
                const ActionOutcome clicked = front.Click(control.number);
                ASSERT_TRUE(clicked.done) << pathEnd << ": " << clicked.message;
                return;
            }
        }
        FAIL() << pathEnd << " not shown:\n" << front.last().Render();
    };

    expectUncovered("the tavern");
    // The dungeon's tab both opens and closes its screen; the others are closed by a button of
    // their own.
    const struct {
        const char* screen;
        const char* open;
        const char* close;
    } screens[] = {
        {"the dungeon", "DungeonUI/DungeonTab", "DungeonUI/DungeonTab"},
        {"the quests", "DungeonUI/ObjectivesTab", "Objectives/Close"},
        {"the shop", "NavBar/Shop", "Shop/Panel/Close"},
        {"the cards", "NavBar/Cards", "Cards/Panel/Close"},
    };
    for (const auto& screen : screens) {
        click(screen.open);
        expectUncovered(screen.screen);
        // Closed before the next turn, so that the loop starts again from the main screen, where
        // the next control to open is looked for.
        click(screen.close);
    }
    front.Wait(1.0);
    // Checks the main screen a second time, in case opening and closing the others left a control
    // under a gift button.
    expectUncovered("the tavern again");
}

}  // namespace
}  // namespace tavern::app
