/*
 * Sends taps, presses, drags and scrolls through the fixture's driver, or asks the event system
 * for the top hit directly, and checks who gets them. Recorder and small local components append
 * to a Journal owned by the test, so one comparison covers both which handlers ran and in what
 * order. Taps wait in a queue, which is why a Frame comes before the journal is compared. The
 * tables share one fixture across their rows, so a loop that builds objects for a row destroys
 * them and runs a frame before the next. The hit test tables ask before a change and again after
 * it, so an answer wrongly kept from the first question shows up as a wrong name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/selectable.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

using Journal = std::vector<std::string>;

class RoutingTest : public UiTest {};

// A click sound on a button's object: it hears every click, whatever the button does with it.
class ClickSound : public engine::Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++heard; }
    // Never reset, so a test that taps more than once compares it with the count taken before the
    // tap.
    int heard = 0;
};

// Two rules meet here. Label has no handler, so its tap climbs to Panel, its parent. Cover is
// Panel's sibling and not its child, so a tap that lands on Cover climbs past Panel and Panel
// hears nothing.
TEST_F(RoutingTest, ATapGoesToTheFirstHandlerUpTheChainUnlessSomethingCoversIt) {
    struct Case {
        const char* name;
        bool coverOnTop;
        const char* clicked;
        Journal expected;
    };
    const Case cases[] = {
        {"a child without a handler",
         false,
         "Canvas/Panel/Label",
         {"Panel down", "Panel up", "Panel click"}},
        {"a graphic drawn on top",
         true,
         "Canvas/Panel/Label",
         {"Cover down", "Cover up", "Cover click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        engine::GameObject& panel = Element("Panel", nullptr, {500, 500}, {200, 200});
        panel.AddComponent<Recorder>(&journal);
        // Positions count from the parent's lower left corner: Panel is 200 wide around {500,
        // 500}, so its corner is {400, 400} and Label's {100, 100} lands on {500, 500}, the point
        // tapped.
        Element("Label", &panel, {100, 100}, {50, 50});
        if (c.coverOnTop) {
            // Made after Panel under the same parent, so it is drawn later and lies on top.
            Element("Cover", nullptr, {500, 500}, {400, 400}).AddComponent<Recorder>(&journal);
        }
        driver().Tap(glm::vec2{500, 500});
        EXPECT_TRUE(journal.empty()) << "input waits for the next frame";
        Frame();
        EXPECT_EQ(journal, c.expected);
        engine::Destroy(panel);
        if (auto* cover = driver().Find("Canvas/Cover")) {
            engine::Destroy(*cover);
        }
        // Lets the destruction finish, so that the next row's lookups by path cannot meet this
        // row's Panel or Cover.
        Frame();
    }
}

// Popup has no handler and still stops the click: what covers a button is decided by the graphic
// on top, not by whether anything there listens. The result carries the path of the coverer both
// as a field and inside the message.
TEST_F(RoutingTest, ClickThroughTheDriverNamesWhatCoversTheElement) {
    Element("Button", nullptr, {500, 500}, {200, 100}).AddComponent<Button>();
    Element("Popup", nullptr, {500, 500}, {600, 600});
    const TapResult covered = driver().Click("Canvas/Button");
    EXPECT_FALSE(covered.ok());
    EXPECT_EQ(covered.took, "Canvas/Popup");
    EXPECT_EQ(covered.message, "Canvas/Button is covered: the tap goes to Canvas/Popup");

    // Popup stays where it is and is still drawn. Just its part in hit tests ends, and that is
    // enough for the button to be reached.
    driver().Find("Canvas/Popup")->GetComponent<Image>()->raycastTarget = false;
    EXPECT_TRUE(driver().Click("Canvas/Button").ok()) << "a graphic that takes no taps blocks none";
}

// Separates three things a tap result can say: the tap was delivered, the button was interactable,
// and onClick ran. A button that is not interactable holds back onClick alone, while a second
// click handler on the same object still runs.
TEST_F(RoutingTest, ANonInteractableButtonGivesNoClickButItsObjectStillHearsTheTap) {
    engine::GameObject& object = Element("Button", nullptr, {300, 300}, {200, 100});
    auto& button = object.AddComponent<Button>();
    auto& sound = object.AddComponent<ClickSound>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // False must come first: clicks is never reset, so the expected totals are 0 after the first
    // pass and 1 after the second.
    for (const bool interactable : {false, true}) {
        SCOPED_TRACE(interactable);
        button.interactable = interactable;
        const int heardBefore = sound.heard;
        const TapResult result = driver().Click("Canvas/Button");
        EXPECT_TRUE(result.delivered);
        EXPECT_EQ(result.interactable, interactable);
        EXPECT_EQ(result.message, interactable ? "" : "Canvas/Button is not interactable");
        Frame();
        EXPECT_EQ(sound.heard, heardBefore + 1);
        EXPECT_EQ(clicks, interactable ? 1 : 0);
    }
}

// Pins the order at release: up comes first, then click if the pointer is still over the pressed
// object, then end drag. A drag that stays over its object therefore still clicks when the same
// object takes both the press and the drag.
TEST_F(RoutingTest, ReleaseEndsPressesAndDragsInOrder) {
    struct Case {
        const char* name;
        glm::vec2 to;
        int steps;
        bool dragOnParent;
        Journal expected;
    };
    // Surface spans 350 to 650 on both axes. Moving to {560, 500} in 3 steps goes 20 at a time,
    // and the first step already begins the drag; a move of 5 does not. {900, 900} is outside, so
    // up and end drag arrive without a click.
    const Case cases[] = {
        {"a drag past the threshold over the pressed object",
         {560, 500},
         3,
         false,
         {"Surface down", "Surface begin drag", "Surface drag", "Surface drag", "Surface drag",
          "Surface up", "Surface click", "Surface end drag"}},
        {"a move under the threshold is no drag",
         {505, 500},
         1,
         false,
         {"Surface down", "Surface up", "Surface click"}},
        {"a release off the pressed object gives no click",
         {900, 900},
         1,
         false,
         {"Surface down", "Surface begin drag", "Surface drag", "Surface up", "Surface end drag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        engine::GameObject& surface = Element("Surface", nullptr, {500, 500}, {300, 300});
        surface.AddComponent<Recorder>(&journal);
        driver().Drag({500, 500}, c.to, c.steps);
        // Runs one frame more than there are steps, so 4 frames for 3 steps, which leaves room for
        // the press and the release around the moves.
        for (int i = 0; i <= c.steps; ++i) {
            Frame();
        }
        EXPECT_EQ(journal, c.expected);
        engine::Destroy(surface);
        Frame();
    }
}

// A pointer pressed again while still down (its release was never seen) ends its first press
// before the second begins: what was held hears its release, so a hold that repeats stops.
TEST_F(RoutingTest, ASecondPressOfAPointerStillDownEndsTheFirst) {
    Journal journal;
    engine::GameObject& surface = Element("Surface", nullptr, {500, 500}, {300, 300});
    surface.AddComponent<Recorder>(&journal);
    driver().Press({500, 500});
    // Delivers the first press by itself, so the pointer is already down when the second press
    // arrives.
    Frame();
    driver().Press({500, 500});
    // Just one release is sent, yet the journal holds two full clicks: the second press makes the
    // first one's up and click, since the pointer is still over Surface, and the release ends the
    // second.
    driver().Release({500, 500});
    Frame();
    EXPECT_EQ(journal, (Journal{"Surface down", "Surface up", "Surface click", "Surface down",
                                "Surface up", "Surface click"}));
}

// Where each graphic lies on the screen may be kept between hit tests: a change to the layout
// of a rectangle above it must move it at the next test, even when the test before looked only
// at a sibling drawn above it.
TEST_F(RoutingTest, AHitTestAfterAChangeToWhereAGraphicLiesSeesIt) {
    // Panel is 400 wide around {500, 500}, so its corner is {300, 300}. A at {100, 200} in it is
    // centred on {400, 500} and B at {300, 200} on {600, 500}, each 100 wide. The points in the
    // rows follow from these numbers.
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& panel)> change;
        // Tested first after the change, where "B" lies then: "B" is drawn above "A".
        std::optional<glm::vec2> probe;
        glm::vec2 point;
        // Name of the graphic expected at the point after the change.
        const char* top;  // nullptr: nothing
    };
    const auto rectOf = [](engine::GameObject& object) -> RectTransform& {
        return *object.GetComponent<RectTransform>();
    };
    // Sits on the fixture's canvas, which outlives the rows, so the loop puts its factor back to 1
    // after each of them.
    CanvasScaler& scaler = canvasObject().AddComponent<CanvasScaler>();
    const Case cases[] = {
        {"nothing changed", [](engine::GameObject&) {}, std::nullopt, {400, 500}, "A"},
        {"the panel moved by its field",
         [&](engine::GameObject& panel) {
             // Writes the field directly instead of calling a setter, so the hit test has to
             // notice the new value without being told. The panel's corner goes to {700, 300} and
             // A to {800, 500}, which leaves {400, 500} empty.
             rectOf(panel).anchoredPosition = {900, 500};
         },
         std::nullopt,
         {400, 500},
         nullptr},
        {"the panel moved, a sibling above tested first",
         [&](engine::GameObject& panel) {
             // The same move as the row before, but B is asked for first at its new place, {1000,
             // 500}. That question can be answered without looking at A, so A's old place must not
             // count as up to date afterwards.
             rectOf(panel).anchoredPosition = {900, 500};
         },
         glm::vec2{1000, 500},
         {800, 500},
         "A"},
        {"the panel resized by its field",
         [&](engine::GameObject& panel) {
             // The corner moves in to {400, 400} while the centre stays, so A's centre goes to
             // {500, 600}. A then covers 450 to 550 across and 550 to 650 up, and misses {400,
             // 500}.
             rectOf(panel).sizeDelta = {200, 200};
         },
         std::nullopt,
         {400, 500},
         nullptr},
        {"the panel scaled",
         [](engine::GameObject& panel) {
             // Scaled about its centre, the panel draws A in to {450, 500} at half size. A then
             // covers 425 to 475 across, and 400 lies outside.
             panel.transform().SetLocalScale({0.5f, 0.5f, 1});
         },
         std::nullopt,
         {400, 500},
         nullptr},
        {"the panel turned half round",
         [&](engine::GameObject& panel) { rectOf(panel).SetZAngle(180); },
         std::nullopt,
         {400, 500},
         "B"},
        {"the canvas scaled up",
         [&](engine::GameObject&) { scaler.scaleFactor = 2; },
         std::nullopt,
         {400, 500},
         nullptr},
        {"the graphic moved to another panel, its own change the latest",
         [this](engine::GameObject& panel) {
             // Far's corner is {1300, 300}, which puts C on {1500, 500}. The loop destroys the
             // row's panel but not Far, so Far, C and the A moved below it outlive this row, which
             // stands last.
             engine::GameObject& far = Element("Far", nullptr, {1500, 500}, {400, 400}, false);
             Element("C", &far, {200, 200}, {100, 100});
             EventSystem& system = *EventSystem::current(engine());
             // Asks about both places before the move, so that whatever may be kept for Far and
             // for A is in place when the parent changes.
             ASSERT_EQ(system.Top({1500, 500}).gameObject->name(), "C");
             engine::GameObject& a = panel.transform().GetChild(0).gameObject();
             a.GetComponent<RectTransform>()->sizeDelta = {120, 120};
             ASSERT_EQ(system.Top({400, 500}).gameObject->name(), "A");
             // With false, A keeps its own offsets and goes to {1400, 500}. None of its own layout
             // values change in this step, so the new place has to be noticed from the change of
             // parent.
             a.transform().SetParent(&far.transform(), false);
         },
         std::nullopt,
         {400, 500},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& panel = Element("Panel", nullptr, {500, 500}, {400, 400}, false);
        Element("A", &panel, {100, 200}, {100, 100});
        Element("B", &panel, {300, 200}, {100, 100});
        EventSystem& system = *EventSystem::current(engine());
        // Besides checking the starting layout, these two questions give a hit test the chance to
        // keep where A and B lie before the change.
        ASSERT_EQ(system.Top({400, 500}).gameObject->name(), "A");
        ASSERT_EQ(system.Top({600, 500}).gameObject->name(), "B");

        c.change(panel);
        if (c.probe) {
            const RaycastResult probed = system.Top(*c.probe);
            ASSERT_TRUE(probed.isValid());
            // Each row with a probe aims it at B, so the name is fixed here and not in the table.
            EXPECT_EQ(probed.gameObject->name(), "B");
        }
        const RaycastResult top = system.Top(c.point);
        if (c.top == nullptr) {
            // The name is put in the message for a failure, where there is an object to name. When
            // nothing is hit, the streamed part is not evaluated.
            EXPECT_FALSE(top.isValid()) << top.gameObject->name();
        } else {
            ASSERT_TRUE(top.isValid());
            EXPECT_EQ(top.gameObject->name(), c.top);
        }
        scaler.scaleFactor = 1;
        engine::Destroy(panel);
        Frame();
    }
}

// The release of a tap is routed by what lies under its point then: a press heard by nobody
// changes nothing, but a down handler may move what was pressed, and so may a scroll delivered
// between the press and the release.
TEST_F(RoutingTest, AReleaseSeesWhatThePressChanged) {
    // Hears clicks but not presses, so a press on it runs no handler. The journal pointer is
    // protected because the two classes derived from it write to the same journal.
    class Taps : public engine::Component, public IPointerClickHandler {
    public:
        explicit Taps(Journal* journal) : journal_(journal) {}
        void OnPointerClick(PointerEventData&) override {
            journal_->push_back(gameObject().name() + " click");
        }

    protected:
        Journal* journal_;
    };
    class MovesAway : public Taps, public IPointerDownHandler {
    public:
        using Taps::Taps;
        void OnPointerDown(PointerEventData&) override {
            journal_->push_back(gameObject().name() + " down");
            // Runs while the press is being delivered, before the release queued behind it is
            // routed. By then the point {500, 500} lies over Below.
            GetComponent<RectTransform>()->anchoredPosition = {1500, 900};
        }
    };
    class ScrollsAway : public Taps, public IScrollHandler {
    public:
        using Taps::Taps;
        void OnScroll(PointerEventData&) override {
            journal_->push_back(gameObject().name() + " scroll");
            GetComponent<RectTransform>()->anchoredPosition = {1500, 900};
        }
    };
    // Chooses which of the three components Top gets, and whether a scroll is sent between the
    // press and the release.
    enum class Moves { Never, OnDown, OnScroll };
    struct Case {
        const char* name;
        Moves moves;
        Journal expected;
    };
    // Below listens for clicks in every row and yet never appears. Once Top has gone, the release
    // lands on Below, but the press began on Top, so neither of them gets a click.
    const Case cases[] = {
        {"a press nobody hears", Moves::Never, {"Top click"}},
        {"a press that moves the pressed element away", Moves::OnDown, {"Top down"}},
        {"a scroll that moves it away before the release", Moves::OnScroll, {"Top scroll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        engine::GameObject& below = Element("Below", nullptr, {500, 500}, {300, 300});
        below.AddComponent<Taps>(&journal);
        engine::GameObject& top = Element("Top", nullptr, {500, 500}, {100, 100});
        switch (c.moves) {
            case Moves::Never:
                top.AddComponent<Taps>(&journal);
                break;
            case Moves::OnDown:
                top.AddComponent<MovesAway>(&journal);
                break;
            case Moves::OnScroll:
                top.AddComponent<ScrollsAway>(&journal);
                break;
        }
        // Press, scroll and release are queued together and delivered by the one Frame that
        // follows, so the release must be routed after the handlers before it have run and not
        // when it was queued.
        driver().Press(glm::vec2{500, 500});
        if (c.moves == Moves::OnScroll) {
            driver().Scroll(glm::vec2{500, 500}, {0, 1});
        }
        driver().Release(glm::vec2{500, 500});
        Frame();
        EXPECT_EQ(journal, c.expected);
        engine::Destroy(below);
        engine::Destroy(top);
        Frame();
    }
}

// Item takes the press and List the drag. When the drag begins, Item hears its up at once and
// loses its click, unlike a single object that handles both, which still gets its click at
// release.
TEST_F(RoutingTest, ADragTakenByAnAncestorEndsTheChildsPressWithoutAClick) {
    // A list that scrolls under a button: dragging the list must not press the button.
    class DragOnly : public engine::Component, public IDragHandler, public IBeginDragHandler {
    public:
        explicit DragOnly(Journal* journal = nullptr) : journal_(journal) {}
        void OnBeginDrag(PointerEventData&) override { journal_->push_back("List begin drag"); }
        // Empty on purpose for the journal: the drag steps are not part of the order checked here.
        void OnDrag(PointerEventData&) override {}

    private:
        Journal* journal_;
    };
    class PressOnly : public engine::Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    public:
        explicit PressOnly(Journal* journal = nullptr) : journal_(journal) {}
        void OnPointerDown(PointerEventData&) override { journal_->push_back("Item down"); }
        void OnPointerUp(PointerEventData&) override { journal_->push_back("Item up"); }
        void OnPointerClick(PointerEventData&) override { journal_->push_back("Item click"); }

    private:
        Journal* journal_;
    };
    Journal journal;
    engine::GameObject& list = Element("List", nullptr, {500, 500}, {600, 600});
    list.AddComponent<DragOnly>(&journal);
    Element("Item", &list, {300, 300}, {200, 200}).AddComponent<PressOnly>(&journal);
    // Moves up by 60 in 2 steps of 30. Item covers 400 to 600 on both axes, so {500, 560} is still
    // over it, and the missing click comes from the drag and not from leaving the item.
    driver().Drag({500, 500}, {500, 560}, 2);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(journal, (Journal{"Item down", "List begin drag", "Item up"}));
}

TEST_F(RoutingTest, CanvasesDrawBySortingOrderAndGroupsStopTaps) {
    Journal journal;
    Element("Low", nullptr, {500, 500}, {200, 200}).AddComponent<Recorder>(&journal);
    engine::GameObject& overlay = scene().CreateGameObject("Overlay");
    overlay.AddComponent<RectTransform>();
    overlay.AddComponent<Canvas>().sortingOrder = 5;
    // Made after the overlay, but drawn below it: the overlay sorts higher.
    engine::GameObject& high = scene().CreateGameObject("High", &overlay.transform());
    high.AddComponent<RectTransform>().sizeDelta = {200, 200};
    // High is built by hand, and its anchors are set to the lower left corner so that {500, 500}
    // means the same point as for Low.
    high.GetComponent<RectTransform>()->anchorMin =
        high.GetComponent<RectTransform>()->anchorMax = {0, 0};
    high.GetComponent<RectTransform>()->SetAnchoredPosition({500, 500});
    high.AddComponent<Image>();
    high.AddComponent<Recorder>(&journal);
    // Still lower than the overlay's 5, so High must take the tap although both graphics lie on
    // the point.
    canvas().sortingOrder = 1;

    driver().Tap(glm::vec2{500, 500});
    Frame();
    EXPECT_EQ(journal, (Journal{"High down", "High up", "High click"}));

    journal.clear();
    // Put on the canvas object, the group reaches down to High below it. High stays drawn, and the
    // tap falls through to the other canvas.
    overlay.AddComponent<CanvasGroup>().blocksRaycasts = false;
    driver().Tap(glm::vec2{500, 500});
    Frame();
    EXPECT_EQ(journal, (Journal{"Low down", "Low up", "Low click"}));
}

// Top must agree with the first entry of RaycastAll in object, module and distance, so that a
// shortcut to the top hit cannot drift from the full list. The scene mixes graphics with colliders
// to check the order across both kinds.
TEST_F(RoutingTest, TheTopHitIsTheFirstOfEverythingUnderThePoint) {
    // Two crates in the world behind the canvas, the far one made first.
    engine::GameObject& cameraObject = scene().CreateGameObject("Camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<PhysicsRaycaster>();
    cameraObject.transform().SetPosition({0, 0, -10});
    // The camera stands at z -10, so the crates' centres are 15 and 10 away. Making the far one
    // first means that an answer in order of creation would name the wrong crate.
    for (const float z : {5.0f, 0.0f}) {
        engine::GameObject& crate = scene().CreateGameObject(z > 0 ? "FarCrate" : "NearCrate");
        crate.AddComponent<engine::BoxCollider>();
        crate.transform().SetPosition({0, 0, z});
    }
    Element("Back", nullptr, {400, 540}, {400, 400});
    engine::GameObject& front = Element("Front", nullptr, {400, 540}, {200, 200});
    // Glass lies on {400, 540}, the same centre as Front, and is drawn above it, so Front is found
    // there just because Glass takes no taps.
    Element("Glass", &front, {100, 100}, {200, 200}).GetComponent<Image>()->raycastTarget = false;
    // Over the crates, in a group that lets taps through.
    Element("Veil", nullptr, {960, 540}, {100, 100}).AddComponent<CanvasGroup>().blocksRaycasts =
        false;
    Frame();

    struct Case {
        const char* name;
        glm::vec2 point;
        const char* top;
    };
    // Back reaches from 340 to 740 in height and Front from 440 to 640, so {400, 700} is on Back
    // alone.
    const Case cases[] = {
        {"the graphic drawn last, under one that takes no taps", {400, 540}, "Front"},
        {"the one below where the last does not reach", {400, 700}, "Back"},
        {"the nearest collider where no graphic takes taps", {960, 540}, "NearCrate"},
        {"nothing", {1800, 1000}, nullptr},
    };
    EventSystem& system = *EventSystem::current(engine());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RaycastResult> all = system.RaycastAll(c.point);
        const RaycastResult top = system.Top(c.point);
        if (all.empty()) {
            EXPECT_FALSE(top.isValid());
            continue;
        }
        EXPECT_EQ(top.gameObject, all.front().gameObject);
        EXPECT_EQ(top.module, all.front().module);
        EXPECT_EQ(top.distance, all.front().distance);
        // A hit at a point meant to be empty stops here, before a null pointer is compared with a
        // string.
        ASSERT_NE(c.top, nullptr);
        EXPECT_EQ(top.gameObject->name(), c.top);
    }
}

// What a hit test found about the drawn graphics may be kept between tests: each change below
// must reach the next test at once, with no frame between unless the change needs one.
TEST_F(RoutingTest, AHitTestAfterAChangeToWhatIsDrawnSeesIt) {
    // What a row may change. The loop builds it anew for each row, since the changes move, hide or
    // destroy its parts.
    struct Scenery {
        engine::GameObject* low;
        engine::GameObject* high;
        engine::GameObject* overlay;          // a second root canvas drawn above, holding "Top"
        engine::GameObject* extra = nullptr;  // a root a case made, to be destroyed after it
    };
    struct Case {
        const char* name;
        std::function<void(Scenery&)> change;
        const char* top;
    };
    const glm::vec2 point{500, 500};
    // Taking a component away needs a frame to finish, so the rows that use this are the ones
    // where a frame runs before the hit test. Destroying the whole overlay, by contrast, is
    // expected to show with no frame.
    const auto removeComponent = [&](engine::Component& component) {
        engine::Destroy(component);
        Frame();
    };
    const Case cases[] = {
        {"nothing changed", [](Scenery&) {}, "Top"},
        {"the overlay switched off", [](Scenery& s) { s.overlay->SetActive(false); }, "High"},
        {"the overlay's order dropped below",
         [](Scenery& s) { s.overlay->GetComponent<Canvas>()->sortingOrder = -1; }, "High"},
        {"the overlay's top graphic stops taking taps",
         [](Scenery& s) {
             s.overlay->transform().GetChild(0).gameObject().GetComponent<Image>()->raycastTarget =
                 false;
         },
         "High"},
        {"the overlay asked to go", [](Scenery& s) { engine::Destroy(*s.overlay); }, "High"},
        {"the overlay's graphic removed",
         [&](Scenery& s) {
             removeComponent(
                 *s.overlay->transform().GetChild(0).gameObject().GetComponent<Image>());
         },
         "High"},
        {"the overlay's graphic moved away by its field",
         [](Scenery& s) {
             s.overlay->transform()
                 .GetChild(0)
                 .gameObject()
                 .GetComponent<RectTransform>()
                 ->anchoredPosition = {1500, 900};
         },
         "High"},
        {"the overlay's graphic moved under the low one",
         [](Scenery& s) {
             s.overlay->transform().GetChild(0).SetParent(&s.low->transform(), false);
         },
         "High"},
        {"the high one put first among its siblings, under the low one",
         [](Scenery& s) {
             // The overlay is hidden first so that the fixture's canvas decides the answer. With
             // High put first, Low is drawn after it and covers it.
             s.overlay->SetActive(false);
             s.high->transform().SetAsFirstSibling();
         },
         "Low"},
        {"a nested canvas lifting the low one above the overlay",
         [](Scenery& s) {
             Canvas& lifted = s.low->AddComponent<Canvas>();
             // A nested canvas with its own order of 9 beats the overlay's 1, even though the
             // canvas around it sorts lower than the overlay.
             lifted.overrideSorting = true;
             lifted.sortingOrder = 9;
         },
         "Low"},
        {"a new graphic on the overlay",
         [&](Scenery& s) {
             Element("Newest", s.overlay, {500, 500}, {50, 50});
         },
         "Newest"},
        {"a group letting taps through put on the overlay",
         [](Scenery& s) { s.overlay->AddComponent<CanvasGroup>().blocksRaycasts = false; }, "High"},
        {"the overlay's group turned to let taps through",
         [&](Scenery& s) {
             CanvasGroup& group = s.overlay->AddComponent<CanvasGroup>();
             // Asks while the group still blocks, so the change that follows is to a field of a
             // group already seen by a hit test.
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             group.blocksRaycasts = false;
         },
         "High"},
        {"the group letting taps through removed",
         [&](Scenery& s) {
             CanvasGroup& group = s.overlay->AddComponent<CanvasGroup>();
             group.blocksRaycasts = false;
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "High");
             removeComponent(group);
         },
         "Top"},
        {"the overlay's top graphic moved under a group letting taps through",
         [&](Scenery& s) {
             engine::GameObject& veil = scene().CreateGameObject("Veil", &s.overlay->transform());
             veil.AddComponent<RectTransform>();
             veil.AddComponent<CanvasGroup>().blocksRaycasts = false;
             // The empty Veil must change nothing yet. The group starts to matter when Top is
             // moved below it in the next step.
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             s.overlay->transform().GetChild(0).SetParent(&veil.transform(), false);
         },
         "High"},
        // Changes to the hierarchy outside every canvas's subtree leave the drawn graphics as
        // they are, unless they change which canvases are drawn, or how.
        {"an object outside every canvas made as the overlay's order dropped",
         [&](Scenery& s) {
             // Two changes reach one hit test: a new object that has nothing to do with the
             // canvases, and an order that does. Skipping over the first must not hide the second.
             s.extra = &scene().CreateGameObject("World");
             s.overlay->GetComponent<Canvas>()->sortingOrder = -1;
         },
         "High"},
        {"an object above the overlay switched off",
         [&](Scenery& s) {
             s.extra = &scene().CreateGameObject("Holder");
             s.overlay->transform().SetParent(&s.extra->transform(), false);
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             // Holder has no canvas of its own, but switching it off hides the overlay below it.
             s.extra->SetActive(false);
         },
         "High"},
        {"a canvas put above the overlay, drawing it below the others",
         [&](Scenery& s) {
             s.extra = &scene().CreateGameObject("Holder");
             s.extra->AddComponent<RectTransform>();
             auto& overlayRect = *s.overlay->GetComponent<RectTransform>();
             // Stretches the overlay over its parent, so that it keeps filling Holder once Holder
             // becomes the outer canvas and Top stays under the point.
             overlayRect.anchorMin = {0, 0};
             overlayRect.anchorMax = {1, 1};
             overlayRect.sizeDelta = {0, 0};
             s.overlay->transform().SetParent(&s.extra->transform(), false);
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             // The overlay is now nested and does not override sorting, so its own order of 1 no
             // longer counts and it is drawn with Holder at -1.
             s.extra->AddComponent<Canvas>().sortingOrder = -1;
             // Still under the point, below the others.
             const std::vector<RaycastResult> all =
                 EventSystem::current(engine())->RaycastAll(point);
             ASSERT_EQ(all.size(), 3u);
             EXPECT_EQ(all.back().gameObject->name(), "Top");
         },
         "High"},
        {"the overlay's graphic taken out of every canvas",
         [&](Scenery& s) {
             engine::GameObject& loose = Element("Loose", s.overlay, {500, 500}, {300, 300});
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject, &loose);
             loose.transform().SetParent(nullptr, false);
             // Loose is no longer below the overlay, so destroying the overlay would leave it
             // behind. Storing it here lets the loop destroy it.
             s.extra = &loose;
         },
         "Top"},
        {"a graphic outside every canvas put on the overlay",
         [&](Scenery& s) {
             engine::GameObject& loose = Element("Loose", s.overlay, {500, 500}, {300, 300});
             loose.transform().SetParent(nullptr, false);
             // Confirms that Loose, larger than Top, takes no taps while it has no canvas above
             // it, before it is put back.
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             loose.transform().SetParent(&s.overlay->transform(), false);
         },
         "Loose"},
        {"a hidden canvas raised while hidden, then shown",
         [&](Scenery& s) {
             s.extra = &scene().CreateGameObject("Hidden");
             s.extra->AddComponent<RectTransform>();
             Canvas& hidden = s.extra->AddComponent<Canvas>();
             Element("Peek", s.extra, {500, 500}, {100, 100});
             s.extra->SetActive(false);
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             // Raised above the overlay's 1 while switched off: the answer must stay Top now, yet
             // the new order must count as soon as the canvas is shown.
             hidden.sortingOrder = 5;
             ASSERT_EQ(EventSystem::current(engine())->Top(point).gameObject->name(), "Top");
             s.extra->SetActive(true);
         },
         "Peek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenery s;
        s.low = &Element("Low", nullptr, {500, 500}, {200, 200});
        s.high = &Element("High", nullptr, {500, 500}, {100, 100});
        s.overlay = &scene().CreateGameObject("Overlay");
        s.overlay->AddComponent<RectTransform>();
        s.overlay->AddComponent<Canvas>().sortingOrder = 1;
        Element("Top", s.overlay, {500, 500}, {100, 100});
        EventSystem& system = *EventSystem::current(engine());
        // Checks the starting order and gives the hit test something to keep before the change.
        ASSERT_EQ(system.Top(point).gameObject->name(), "Top");

        c.change(s);
        const RaycastResult top = system.Top(point);
        ASSERT_TRUE(top.isValid());
        EXPECT_EQ(top.gameObject->name(), c.top);
        EXPECT_EQ(system.RaycastAll(point).front().gameObject, top.gameObject);

        // No row frees these objects, so the pointers still hold here, even for the overlay a row
        // has already asked to go. The frame after the loop finishes the destruction before the
        // next row uses the same names.
        for (engine::GameObject* made : {s.low, s.high, s.overlay, s.extra}) {
            if (made != nullptr) {
                engine::Destroy(*made);
            }
        }
        Frame();
    }

    // A scene that goes takes its canvas out of the hit tests.
    engine::Scene& popups = engine().CreateScene("Popups");
    engine::GameObject& popupCanvas = popups.CreateGameObject("PopupCanvas");
    popupCanvas.AddComponent<RectTransform>();
    // Sorts above the fixture's canvas, so Popup covers Below while its scene is loaded.
    popupCanvas.AddComponent<Canvas>().sortingOrder = 4;
    engine::GameObject& popup = popups.CreateGameObject("Popup", &popupCanvas.transform());
    popup.AddComponent<RectTransform>().sizeDelta = {300, 300};
    popup.AddComponent<Image>();
    Element("Below", nullptr, {960, 540}, {100, 100});
    EventSystem& system = *EventSystem::current(engine());
    EXPECT_EQ(system.Top({960, 540}).gameObject, &popup);
    // Nothing may use popups, popupCanvas or popup after this: their scene is gone, and the checks
    // that follow look for Below alone.
    engine().UnloadScene(popups);
    Frame();
    ASSERT_TRUE(system.Top({960, 540}).isValid());
    EXPECT_EQ(system.Top({960, 540}).gameObject->name(), "Below");
}

}  // namespace
}  // namespace ui::testing
