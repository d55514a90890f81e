/*
 * Click handlers here change the scene while taps are still being handled. Each test gives the
 * driver two taps on one spot before a single frame, so the second must be aimed at the scene as
 * the first click left it. Recorder components write what they receive into a journal, which shows
 * who got each tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/selectable.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

using ClickReentryTest = UiTest;

// A click handler may take its button, the button's panel or the whole canvas away; a second
// tap on the same spot in the same frame then reaches what lies there after the first.
TEST_F(ClickReentryTest, AClickThatRemovesWhatWasClickedLeavesTheNextTapToWhatIsLeft) {
    struct Case {
        const char* name;
        // Picks which of the three objects the handler takes away, so one handler body serves all
        // the cases.
        std::function<engine::GameObject&(engine::GameObject& button, engine::GameObject& panel,
                                          engine::GameObject& canvas)>
            gone;
        bool destroy;
        // Taps expected to reach the backdrop behind the panel: none once the whole canvas is
        // gone, since the backdrop goes with it.
        int backdropTaps;
    };
    const std::vector<Case> cases = {
        {"destroys its button", [](auto& button, auto&, auto&) -> auto& {return button;
}
, true, 1
}  // namespace
, {"destroys its panel", [](auto&, auto& panel, auto&) -> auto& {return panel;
}  // namespace ui::testing
, true, 1
}
, {"destroys the canvas", [](auto&, auto&, auto& canvas) -> auto& {return canvas;
}
, true, 0
}
, {"hides its panel", [](auto&, auto& panel, auto&) -> auto& {return panel;
}
, false, 1
}
,
}
;
for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& canvas = scene().CreateGameObject("Overlay");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    engine::GameObject& backdrop = Element("Backdrop", &canvas, {300, 300}, {600, 600});
    std::vector<std::string> journal;
    backdrop.AddComponent<Recorder>(&journal);
    // Made without a graphic, so once the button is gone a tap at the same spot falls through the
    // panel to the backdrop.
    engine::GameObject& panel = Element("Panel", &canvas, {300, 300}, {400, 400}, false);
    engine::GameObject& object = Element("Button", &panel, {200, 200}, {200, 100});
    int clicks = 0;
    object.AddComponent<Button>().onClick.AddListener([&] {
        ++clicks;
        engine::GameObject& gone = c.gone(object, panel, canvas);
        if (c.destroy) {
            engine::Destroy(gone);
        } else {
            gone.SetActive(false);
        }
    });
    // Worked out before the taps, while all three objects still exist to be referred to.
    const bool takesCanvas = c.destroy && &c.gone(object, panel, canvas) == &canvas;
    Frame();

    driver().Tap({300, 300});
    driver().Tap({300, 300});
    Frame();
    EXPECT_EQ(clicks, 1);
    // A tap leaves three entries in the journal: down, up and click.
    EXPECT_EQ(static_cast<int>(journal.size()), 3 * c.backdropTaps);
    Frame();
    // The cases share one scene, so this overlay must go before the next is built, unless the
    // click already destroyed it.
    if (!takesCanvas) {
        engine::Destroy(canvas);
        Frame();
    }
}
}

// A click that opens a panel under the pointer: the next tap of the same frame goes to it.
TEST_F(ClickReentryTest, APanelOpenedByAClickTakesTheNextTapOfTheSameFrame) {
    std::vector<std::string> journal;
    engine::GameObject& opener = Element("Opener", nullptr, {300, 300}, {200, 100});
    opener.AddComponent<Recorder>(&journal);
    engine::GameObject& popup = Element("Popup", nullptr, {300, 300}, {400, 400});
    popup.AddComponent<Recorder>(&journal);
    // Hidden at first, so the first tap reaches the opener although the larger popup covers the
    // same point.
    popup.SetActive(false);
    opener.AddComponent<Button>().onClick.AddListener([&] { popup.SetActive(true); });
    Frame();

    driver().Tap({300, 300});
    driver().Tap({300, 300});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Opener down", "Opener up", "Opener click",
                                                 "Popup down", "Popup up", "Popup click"}));
}

}  // namespace
}  // namespace ui::testing
