// The tutorial overlay and its tasks: the marker's orientation, dialogs that wait for a tap
// or a time (on unscaled time, so also while paused), finding list items, and a tap on a
// catching marker that reaches the marked element.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/transform.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tutorial/marker_orientation_rule.hpp"
#include "tutorial/tutorial_values.hpp"
#include "tutorial/ui_tutorial.hpp"
#include "tutorial_fixture.hpp"

namespace tavern::testing {
namespace {

using Tutorial::MarkerOrientationType;

// Checks the marker's orientation rule with plain numbers, then drives the overlay through graph
// tasks in a small canvas. The fixture wires one overlay to a tap handler, a label and a marker
// image, and Run starts a task on the shared graph owner. Tests then call the overlay's click
// methods in place of real taps and use Frames to let time pass and the graph move on. As the
// overlay and owner are shared by all rows of a test, a finished task has to leave them ready for
// the next.
struct MarkerCase {
    glm::vec2 position;
    MarkerOrientationType type;
};

TEST(MarkerOrientationRuleTest, TurnsAwayFromTheRightAndBottomEdges) {
    // Taking positions from the parent's centre, its right edge is at x = 500 and its bottom at y
    // = -400. The positions 450 and -380 are 50 and 20 away from them, less than the marker's 100
    // by 50, so those rows turn; (0, 0) is far from both and stays Default.
    const glm::vec2 marker(100, 50);
    const glm::vec2 parent(1000, 800);
    // LeftToRight appears twice, with 90 and 45, to show that the first match wins. Default is
    // left out to show the fallback of 0.
    const std::vector<Tutorial::MarkerOrientation> table = {
        {MarkerOrientationType::LeftToRight, 90},
        {MarkerOrientationType::UpperToDown, 180},
        {MarkerOrientationType::RightDown, 135},
        {MarkerOrientationType::LeftToRight, 45}};
    for (const MarkerCase& c : {MarkerCase{{450, 0}, MarkerOrientationType::LeftToRight},
                                MarkerCase{{0, -380}, MarkerOrientationType::UpperToDown},
                                MarkerCase{{450, -380}, MarkerOrientationType::RightDown},
                                MarkerCase{{0, 0}, MarkerOrientationType::Default}}) {
        SCOPED_TRACE(::testing::Message() << c.position.x << ", " << c.position.y);
        EXPECT_EQ(Tutorial::MarkerOrientationFor(marker, c.position, parent), c.type);
    }
    EXPECT_EQ(Tutorial::MarkerRotationFor(table, MarkerOrientationType::LeftToRight), 90)
        << "the first entry of the type";
    EXPECT_EQ(Tutorial::MarkerRotationFor(table, MarkerOrientationType::Default), 0)
        << "no entry: no rotation";
}

// Counts the clicks an element takes.
class ClickCounter : public engine::Component, public ui::IPointerClickHandler {
public:
    // The event data is ignored, as the tests only need to know that a click arrived and how
    // often.
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

class OverlayTest : public TutorialFixture {
protected:
    OverlayTest() {
        engine::GameObject& canvas = scene().CreateGameObject("Canvas");
        objects.push_back(&canvas);
        canvas.AddComponent<ui::RectTransform>();
        engine::GameObject& items = Child(canvas, "List");
        list = items.GetComponent<ui::RectTransform>();
        // The order of creation is the order of the list, so A, B and C have the indices 0, 1 and
        // 2 that the index test counts on.
        for (const char* name : {"A", "B", "C"}) {
            engine::GameObject& item = Child(items, name);
            // Only B takes clicks, which makes it the target of the tap test.
            if (item.name() == "B") {
                button = &item.AddComponent<ClickCounter>();
            }
        }
        handler = &Child(canvas, "Handler");
        label = &Child(canvas, "Label");
        marker = Child(canvas, "MarkerRoot").GetComponent<ui::RectTransform>();
        // The image has to be on the object before the overlay's weak reference to it is taken
        // below.
        marker->gameObject().AddComponent<ui::Image>();
        auto [graphOwner, tutorial] = Owner<Tutorial::UITutorial>("Tutorial");
        owner = graphOwner;
        overlay = tutorial;
        // The overlay gets weak references only; the objects belong to the scene.
        overlay->_handler = engine::WeakRef<engine::GameObject>(handler);
        overlay->_markerRoot =
            engine::WeakRef<ui::Image>(marker->gameObject().GetComponent<ui::Image>());
        // The item has to be in the list before Inject, because one added later would be missing
        // from the dialog table.
        Tutorial::TutorialDialogItem item;
        item.ClickLabel = engine::WeakRef<engine::GameObject>(label);
        overlay->_dialogItems = {item};
        container.Inject(*overlay);  // builds its dialog table from the items
    }

    // Gives every child a RectTransform, which the constructor fetches from some of them straight
    // away, and parents it so that paths such as "Canvas/List/B" can be resolved.
    engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        engine::GameObject& child = scene().CreateGameObject(name, &parent.transform());
        child.AddComponent<ui::RectTransform>();
        return child;
    }

    void Run(const std::string& actions, const std::string& variables = "{}") {
        RunActions(*owner, actions, variables);
    }

    ui::RectTransform* list = nullptr;
    ClickCounter* button = nullptr;
    engine::GameObject* handler = nullptr;
    engine::GameObject* label = nullptr;
    ui::RectTransform* marker = nullptr;
    graph::FSMOwner* owner = nullptr;
    Tutorial::UITutorial* overlay = nullptr;
};

// The two dialog parameters and what must follow from them. The tap is offered at once only when a
// click is wanted without waiting for the end; the dialog ends at once only when neither is
// wanted. endsWhenTimeIsUp is not read for the row whose tap is shown at once, as that row
// finishes early.
struct DialogCase {
    bool waitForClick;
    bool waitForEnd;
    bool tapShownAtOnce;
    bool endsAtOnce;
    bool endsWhenTimeIsUp;
};

TEST_F(OverlayTest, ADialogWaitsForItsTapItsTimeOrBothEvenWhilePaused) {
    // Stays at 0 for all rows, so a dialog that counted scaled time would never reach its
    // Duration.
    engine->time().SetTimeScale(0);
    for (const DialogCase& c :
         {DialogCase{true, true, false, false, false}, DialogCase{true, false, true, false, false},
          DialogCase{false, true, false, false, true},
          DialogCase{false, false, false, true, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "WaitForClick " << c.waitForClick << ", WaitForEnd " << c.waitForEnd);
        Run(std::string(R"({"task": "ShowDialogAction", "params": {"TextId": "tutorial.x",
                "Duration": 2, "WaitForClick": )") +
            (c.waitForClick ? "true" : "false") + R"(, "WaitForEnd": )" +
            (c.waitForEnd ? "true" : "false") + "}}");
        // Checked before any frame, so the start of the task alone sets the visibility. The second
        // row ends with the tap showing, so the third also proves that it was hidden again.
        EXPECT_EQ(handler->activeSelf(), c.tapShownAtOnce);
        EXPECT_EQ(label->activeSelf(), c.tapShownAtOnce);
        Frames(1, 0.5F);
        EXPECT_EQ(owner->currentStateName() == "Done", c.endsAtOnce);
        overlay->HandleClick();  // before the time is up: ignored unless the tap was shown
        Frames(1, 0.5F);
        if (c.tapShownAtOnce) {
            EXPECT_EQ(owner->currentStateName(), "Done") << "the tap ended it";
            continue;
        }
        // Two frames of 0.5 s have passed, so these three bring the total to 2.5 s, past the
        // Duration of 2.
        Frames(3, 0.5F);
        EXPECT_EQ(owner->currentStateName() == "Done", c.endsWhenTimeIsUp);
        // With both waits set, the earlier tap was ignored and running out of time only brings up
        // the tap label; a second tap is needed to finish.
        if (c.waitForClick) {
            EXPECT_TRUE(handler->activeSelf()) << "time up: the tap label shows";
            overlay->HandleClick();
            Frames(1, 0.5F);
            EXPECT_EQ(owner->currentStateName(), "Done");
        }
    }
    // Started over mid-wait: the stopped dialog leaves nothing subscribed.
    Run(R"({"task": "ShowDialogAction", "params": {"WaitForClick": true}})");
    // Restart stops a waiting dialog and starts it again, so a subscription left behind by the
    // first start would still be in OnClick after ClearGraph.
    owner->Restart();
    Frames(1);
    owner->ClearGraph();
    EXPECT_TRUE(overlay->OnClick.empty());
}

struct IndexCase {
    int index;
    bool fromLast;
    const char* found;  // null: the empty value
};

// With three items, index 0 from the last is C and index 3 is past the end from either side. A
// negative index must give the empty value too, and not wrap round to the end.
TEST_F(OverlayTest, FindItemByIndexCountsFromEitherEndAndGivesEmptyPastIt) {
    for (const IndexCase& c : {IndexCase{0, false, "A"}, IndexCase{0, true, "C"},
                               IndexCase{2, false, "C"}, IndexCase{3, false, nullptr},
                               IndexCase{3, true, nullptr}, IndexCase{-1, false, nullptr}}) {
        SCOPED_TRACE(::testing::Message() << c.index << (c.fromLast ? " from last" : ""));
        // Something there before: the task itself writes the empty value.
        owner->blackboard().Set<Tutorial::RectValue>("Found", Tutorial::RectValue(list));
        Run(R"({"task": "FindItemByIndex", "params": {"Parent": {"path": "Canvas/List"},
                "Index": )" +
                std::to_string(c.index) + R"(, "FromLast": )" + (c.fromLast ? "true" : "false") +
                R"(, "Out": {"bind": "Found"}}})",
            R"({"Found": {"type": "Rect"}})");
        // value_or turns a variable without a value into an empty RectValue, so both read as null
        // here. The raw pointer stays usable because the scene object owns the transform.
        ui::RectTransform* found = owner->blackboard()
                                       .Get<Tutorial::RectValue>("Found")
                                       .value_or(Tutorial::RectValue())
                                       .get();
        if (c.found == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->gameObject().name(), c.found);
        }
    }
}

TEST_F(OverlayTest, ATapOnTheCatchingMarkerReachesTheElementAndEndsTheWait) {
    Run(R"({"task": "WaitForClickTarget", "params": {"Target": {"path": "Canvas/List/B"}}})");
    // No frame has run yet, so the task must have marked its target as it started.
    ASSERT_NE(overlay->markedTarget(), nullptr);
    EXPECT_EQ(overlay->markedTarget()->gameObject().name(), "B");
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_TRUE(marker->gameObject().GetComponent<ui::Image>()->raycastTarget)
        << "a catching marker blocks taps";
    const auto info = LogLines(engine::LogType::Info);
    EXPECT_NE(std::find(info.begin(), info.end(), "WaitForClickTarget: Canvas/List/B"), info.end());

    // Stands for a tap on the marker image, which covers the element. The overlay has to pass the
    // click on to B exactly once and also end the task's wait.
    overlay->HandleClickMarkedItem();
    // The graph needs a frame to go from the finished task to "Done".
    Frames(1);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(owner->currentStateName(), "Done");
    // Ending the wait has to undo all it set up: the marked target, the visible marker and the
    // click subscription. A marker left active would go on blocking taps.
    EXPECT_EQ(overlay->markedTarget(), nullptr);
    EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_TRUE(overlay->OnClickMarkedItem.empty());
}

}  // namespace
}  // namespace tavern::testing
