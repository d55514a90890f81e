#include <gtest/gtest.h>

#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/placement/level_fills.hpp"
#include "ui/widgets/ui_grade_button.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

TEST(LevelFillsTest, FillsShowTheWayThroughTheRankNowAndAfterTheUpgrade) {
    struct Case {
        int level;
        int nextLevel;
        int levelsPerRank;
        int rank;
        float fill;
        float nextFill;
    };
    const Case cases[] = {
        {19, 20, 10, 2, 0.9f, 1.0f},                               // the upgrade ends the rank
        {14, 15, 10, 2, 0.4f, 0.5f}, {14, 14, 10, 2, 0.4f, 0.4f},  // buy-max buys nothing
        {12, 25, 10, 2, 0.2f, 1.0f},                               // buy-max past the rank's end
        {5, 6, 0, 1, 0.0f, 0.0f},                                  // one endless rank
        {5, 6, -3, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " -> " << c.nextLevel << ", L "
                                          << c.levelsPerRank << ", rank " << c.rank);
        const UI::LevelFills fills =
            UI::GetLevelFills(c.level, c.nextLevel, c.levelsPerRank, c.rank);
        EXPECT_FLOAT_EQ(fills.Level, c.fill);
        EXPECT_FLOAT_EQ(fills.NextLevel, c.nextFill);
    }
}

class GradeButtonTest : public UITest {};

TEST_F(GradeButtonTest, ATapUpgradesOnceAndAHoldRepeatsTenTimesASecondAfterTheFirst) {
    struct Case {
        const char* name;
        int heldFrames;  // at 60 frames a second
        bool disableWhileHeld;
        int upgrades;
        int fingers = 1;
    };
    // Two fingers on the button: each tap counts, and the second press starts the wait for
    // the repeat again, so that their releases leave no repeat running.
    const Case cases[] = {{"0.95 s", 57, false, 1},
                          {"1.55 s", 93, false, 6},
                          {"disabled at 1.25 s", 75, true, 2},
                          {"two fingers for 0.95 s", 57, false, 2, 2}};
    Start();
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::RectTransform& rect = Rect("Upgrade", {200, 100});
        rect.gameObject().AddComponent<ui::Image>();
        auto& button = Injected(rect.gameObject().AddComponent<UI::UIGradeButton>());
        int upgrades = 0;
        button._gradeHandler.AddListener([&] { ++upgrades; });
        const glm::vec2 centre = rect.screenRect().center();
        // Game time runs slow: the button counts unscaled time.
        engine->time().SetTimeScale(0.5f);
        for (int finger = 0; finger < c.fingers; ++finger) {
            driver.Press(centre, finger);
        }
        Frames(c.heldFrames);
        if (c.disableWhileHeld) {
            rect.gameObject().SetActive(false);
        }
        for (int finger = 0; finger < c.fingers; ++finger) {
            driver.Release(centre, finger);
        }
        Frames(30);
        EXPECT_EQ(upgrades, c.upgrades);
        EXPECT_FALSE(button.IsRepeating());
        engine->time().SetTimeScale(1);
        scene().Destroy(rect.gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace ui_testing
