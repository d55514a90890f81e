// What the tavern's autoplay taps away first: whatever covers the screen, seen the moment it
// shows, whichever way it came to show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "autoplay/tavern_autoplay.hpp"
#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

class TavernAutoplayTest : public ::testing::Test {
protected:
    TavernAutoplayTest()
        : folder_(fs::temp_directory_path() /
                  ("tavern_autoplay_test_" + std::to_string(::getpid()))),
          engine_(std::make_unique<engine::Engine>(folder_)) {
        engine_->screen() = {1920, 1080};
        scene_ = &engine_->CreateScene("Test");
        scene_->CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
        engine::GameObject& canvas = Element("Canvas", nullptr);
        canvas.AddComponent<ui::Canvas>();
        strategy_ = &Element("Strategy", &canvas);
    }
    ~TavernAutoplayTest() override {
        engine_.reset();
        fs::remove_all(folder_);
    }

    // An element spanning its parent.
    engine::GameObject& Element(const std::string& name, engine::GameObject* parent) {
        engine::GameObject& object =
            scene_->CreateGameObject(name, parent == nullptr ? nullptr : &parent->transform());
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return object;
    }
    // A notice with its success button, hidden or shown.
    engine::GameObject& Notice(const std::string& name, bool shown) {
        engine::GameObject& notice = Element(name, strategy_);
        engine::GameObject& success = Element("Success", &notice);
        success.AddComponent<ui::Image>();
        success.AddComponent<ui::Button>();
        notice.SetActive(shown);
        return notice;
    }

    fs::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Scene* scene_ = nullptr;
    engine::GameObject* strategy_ = nullptr;
};

TEST_F(TavernAutoplayTest, ACoverIsTappedAwayTheFirstStepItShows) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& hidden, engine::GameObject& other)> show;
    };
    const Case cases[] = {
        {"shown by its own switch",
         [](engine::GameObject& hidden, engine::GameObject&) { hidden.SetActive(true); }},
        {"another object renamed to it",
         [](engine::GameObject& hidden, engine::GameObject& other) {
             hidden.SetName("Gone");
             other.SetName("Notice");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawn below the hidden one, which takes the tap once shown.
        engine::GameObject& other = Notice("Other", true);
        engine::GameObject& hidden = Notice("Notice", false);
        Contexts contexts;
        TavernAutoplay autoplay(contexts, *engine_);
        engine_->Frame(1.0f / 60);
        EXPECT_EQ(autoplay.ClearScreen(), 0);
        engine_->Frame(1.0f / 60);
        EXPECT_EQ(autoplay.ClearScreen(), 0) << "still nothing covers the screen";

        c.show(hidden, other);
        EXPECT_EQ(autoplay.ClearScreen(), 1);
        EXPECT_TRUE(autoplay.Clearing());
        engine::Destroy(hidden);
        engine::Destroy(other);
        engine_->Frame(1.0f / 60);
    }
}

// A rank reward holding a lootbox shows its items popup and, over it, the lootbox's reveal: the
// popup's Close is covered, so the reveal is what gets tapped, and then the popup.
TEST_F(TavernAutoplayTest, ACoverUnderAnotherWaitsWhileTheOneOnTopIsTapped) {
    engine::GameObject& popup = Element("Panel", &Element("ItemsPopup", strategy_));
    engine::GameObject& close = Element("Close", &popup);
    close.AddComponent<ui::Image>();
    int closed = 0;
    close.AddComponent<ui::Button>().onClick.AddListener([&] { ++closed; });
    engine::GameObject& reveal =
        Element("Panel", &Element("LootboxReveal", &Element("Meta", strategy_)));
    reveal.AddComponent<ui::Image>();
    int revealed = 0;
    reveal.AddComponent<ui::Button>().onClick.AddListener([&] {
        ++revealed;
        reveal.SetActive(false);
    });
    Contexts contexts;
    TavernAutoplay autoplay(contexts, *engine_);
    engine_->Frame(1.0f / 60);

    // A tap reaches its control in the frame after it.
    EXPECT_EQ(autoplay.ClearScreen(), 1);
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(revealed, 1);
    EXPECT_EQ(closed, 0);
    while (autoplay.Clearing()) {
        EXPECT_EQ(autoplay.ClearScreen(), 0);
        engine_->Frame(1.0f / 60);
    }
    EXPECT_EQ(autoplay.ClearScreen(), 1);
    engine_->Frame(1.0f / 60);
    EXPECT_EQ(closed, 1) << "the popup, uncovered, is closed next";
}

}  // namespace
}  // namespace tavern::app
