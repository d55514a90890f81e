// `tavern run --debug-tools`: the developer's debug objects join the shipped game's scene on
// a fresh folder, and stay out of it without the flag.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_observer.hpp"
#include "tutorial/debug/mono_entity_loader.hpp"

namespace tavern::app {
namespace {

// Taps the gift button once the game has begun and notes what the items popup showed.
class GiftTapper : public RunObserver {
public:
    void Started(GameHost& host) override {
        loaders = host.engine().FindObjectsOfType<Tutorial::Debug::MonoEntityLoader>(true).size();
        driver = std::make_unique<ui::UiDriver>(host.engine());
    }
    void AfterFrame(GameHost& /*host*/) override {
        if (++frame == 120) {
            tapped = driver->Click("DebugCanvas/GiveItems").ok();
        }
        const engine::GameObject* panel = driver->Find("Canvas/Strategy/ItemsPopup/Panel");
        if (tapped && panel != nullptr && panel->activeInHierarchy()) {
            popupShown = true;
        }
    }
    void Stopped(GameHost& host) override {
        for (InventoryEntity* item : host.contexts().inventory().GetEntities()) {
            if (item->hasAsset() && item->hasPlayer() &&
                item->asset()->Value->name() == "item.piece.cook") {
                cookPieces.push_back(item->count()->Value);
            }
        }
        for (GameEntity* site : host.contexts().game().GetEntities()) {
            if (site->hasPlacementPoint()) {
                ++sites;
                locked += site->isLock() ? 1 : 0;
            }
        }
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
    EXPECT_EQ(watch.cookPieces, std::vector<int>{1}) << "a preset of Count 0 gives one";
    EXPECT_GT(watch.sites, 0);
    EXPECT_EQ(watch.locked, 0) << "every site unlocked after the load";
    EXPECT_TRUE(watch.tapped);
    EXPECT_TRUE(watch.popupShown) << "the gift shows in the items popup";
    std::filesystem::remove_all(options.data);
}

TEST(DebugToolsRunTest, WithoutTheFlagNoDebugObjectExists) {
    RunOptions options = FreshRun("debug_tools_off", 1.0 / 60, false);
    GiftTapper watch;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunGame(options, out, err, &watch), 0) << err.str();
    EXPECT_EQ(watch.loaders, 0U);
    std::filesystem::remove_all(options.data);
}

}  // namespace
}  // namespace tavern::app
