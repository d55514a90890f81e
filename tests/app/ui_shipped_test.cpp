// The interface as the shipped game carries it: the main scene's canvas read and driven
// through the inspection API, a panel that could not close refused at load, and ten minutes
// of autoplay with the interface installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app_error.hpp"
#include "frame/notify_signal.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_command.hpp"
#include "run_observer.hpp"
#include "run_options.hpp"
#include "tests/app/follow_tutorial.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, which goes again with the fixture; the host's data and the edited
// copy of the assets both live inside it.
class ShippedUITest : public ::testing::Test {
protected:
    ShippedUITest() : data_(TestFolder("tavern_shipped_ui_")) {}
    ~ShippedUITest() override {
        // The error_code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    // Puts the host's data folder under data_, where the destructor removes it. The refusal test
    // passes its own asset folder, data_/assets, which goes the same way.
    HostSettings Settings(const fs::path& assets = TAVERN_DEFAULT_ASSETS_DIR) const {
        HostSettings settings;
        settings.assets = assets;
        settings.data = data_ / "data";
        return settings;
    }

    fs::path data_;
};

TEST_F(ShippedUITest, AMainNoticeIsReadAndClosedThroughTheInspectionAPI) {
    GameHost host(Settings());
    FollowTutorialToItsEnd(host, [&] { host.Frame(1.0f / 30); });
    ui::UiDriver driver(host.engine());
    // Asserted, because the lines below dereference what Find returns.
    ASSERT_NE(driver.Find("Canvas/Strategy/Notice"), nullptr);
    EXPECT_FALSE(driver.Find("Canvas/Strategy/Notice")->activeSelf()) << "hidden until a notice";
    EXPECT_FALSE(driver.Find("Canvas/Battle")->activeSelf());

    Core::Signals::NotifySignal signal;
    signal.Title = "Not enough gold";
    signal.ViewText = "Come back when the tavern has earned it.";
    signal.SuccessText = "OK";
    int closed = 0;
    // A counter rather than a flag, so a callback run twice for one tap would show.
    signal.SuccessCallback = [&] { ++closed; };
    // No frame runs between this call and the reads below, so the notice has to be filled and
    // shown within Publish itself.
    host.container().Resolve<rx::MessageBroker>().Publish(signal);

    EXPECT_EQ(driver.Find("Canvas/Strategy/Notice/Title")->GetComponent<ui::Text>()->text,
              "Not enough gold");
    EXPECT_FALSE(driver.Find("Canvas/Battle/Notice")->activeSelf()) << "a Main notice only";
    const std::string shown = driver.Describe();
    EXPECT_NE(shown.find("Title \"Not enough gold\""), std::string::npos) << shown;
    const ui::TapResult tap = driver.Click("Canvas/Strategy/Notice/Success");
    ASSERT_TRUE(tap.ok()) << tap.message;
    // Fifteen frames of 1/30 s give the close half a second before the callback count and the
    // hidden panel are read.
    for (int i = 0; i < 15; ++i) {
        host.Frame(1.0f / 30);
    }
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(driver.Find("Canvas/Strategy/Notice")->activeSelf());
}

TEST_F(ShippedUITest, APanelWhoseCloseDoesNotHideItIsRefusedAtLoad) {
    const fs::path assets = data_ / "assets";
    fs::create_directories(assets);
    // The edit below is made on a copy, since the other tests load the shipped assets.
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path panels = assets / "content" / "ui" / "panels.json";
    std::stringstream text;
    text << std::ifstream(panels).rdbuf();
    std::string json = text.str();
    const std::string hide = R"(, "activations": [{"time": 1, "path": "", "active": false}])";
    // The text has to match panels.json character for character, spaces included. If it were
    // absent, find would give npos and erase would throw std::out_of_range.
    ASSERT_NE(json.find(hide), std::string::npos);
    json.erase(json.find(hide), hide.size());
    // The temporary stream is closed at the end of this statement, so the whole text is written
    // out before the host reads it.
    std::ofstream(panels, std::ios::trunc) << json;

    try {
        GameHost host(Settings(assets));
        FAIL() << "the scene loaded";
    } catch (const AppError& error) {
        // Every panel shares the controller: the first one the scene injects is named.
        const std::string what = error.what();
        // rfind from position 0 can match at the start alone, which makes this a prefix test; the
        // rest of the panel's name is left open.
        EXPECT_EQ(what.rfind("bad scene: panel Canvas/Strategy/", 0), 0u) << what;
        EXPECT_NE(what.find(": its \"Close\" state does not hide Canvas/Strategy/"),
                  std::string::npos)
            << what;
    }
}

// Follows the interface's roots while the autoplayer plays.
class UIProbe : public RunObserver {
public:
    void AfterFrame(GameHost& host) override {
        ui::UiDriver driver(host.engine());
        const engine::GameObject* strategy = driver.Find("Canvas/Strategy");
        // The autoplayed dungeon run may hold a battle on, which the battle screen shows.
        const GameEntity* game = host.contexts().game().localEntity();
        // Outside combat the value is overwritten on each frame, so the test reads the state at
        // the last such frame, not whether the canvas was ever shown. Combat frames leave it as it
        // was.
        if (game == nullptr || !game->hasCombat()) {
            strategyShown = strategy != nullptr && strategy->activeSelf();
        }
        ++frames;
    }
    bool strategyShown = false;
    long frames = 0;
};

TEST_F(ShippedUITest, TenAutoplayedMinutesWithTheInterfaceLogNoGameError) {
    RunOptions options;
    options.minutes = 10;
    options.autoplay = true;
    options.assets = TAVERN_DEFAULT_ASSETS_DIR;
    options.data = data_ / "data";
    std::ostringstream out;
    std::ostringstream err;
    UIProbe probe;
    ASSERT_EQ(RunGame(options, out, err, &probe), 0) << out.str() << err.str();
    EXPECT_EQ(err.str().find("game error"), std::string::npos) << err.str();
    // Proves that the probe was called at all.
    EXPECT_GT(probe.frames, 0);
    EXPECT_TRUE(probe.strategyShown);
}

}  // namespace
}  // namespace tavern::app
