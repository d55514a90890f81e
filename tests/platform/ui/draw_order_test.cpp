/*
 * Scenes of nested and root canvases are built, and the order in which their objects are drawn is
 * compared with the expected list. DrawOrder walks the hierarchy and gives each active object with
 * its depth, graphic and rectangle. It keeps findings from one walk to the next, so the later
 * tests walk once, change something and walk again, expecting the change to show at once. The
 * cases of a test share one scene and must therefore clear the canvas children left by the case
 * before.
 */
#include "platform/ui/draw_order.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

class DrawOrderTest : public UiTest {};

// Turns each entry into name@depth, so one comparison covers both the order and the depth.
std::vector<std::string> Names(const std::vector<DrawnObject>& order) {
    std::vector<std::string> names;
    for (const DrawnObject& drawn : order) {
        names.push_back(drawn.object->name() + "@" + std::to_string(drawn.depth));
    }
    return names;
}

// Root canvases draw by their order, ties in the engine's order; a nested canvas that
// overrides sorting takes its subtree out of its root's run and draws it among the roots.
TEST_F(DrawOrderTest, NestedCanvasesThatOverrideSortingDrawAmongTheRoots) {
    canvas().sortingOrder = 1;
    engine::GameObject& a = Element("A", nullptr, {100, 100}, {50, 50});
    engine::GameObject& popup = Element("Popup", &a, {10, 10}, {20, 20});
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    popupCanvas.overrideSorting = true;
    // Above the 2 of the second root, so the popup and its item come last. Their depths stay 2 and
    // 3, counted from the hierarchy and not from the canvas that lifts them.
    popupCanvas.sortingOrder = 3;
    Element("PopupItem", &popup, {5, 5}, {5, 5});
    engine::GameObject& inherits = Element("Inherits", &a, {20, 20}, {20, 20});
    inherits.AddComponent<Canvas>().sortingOrder = -5;  // not overriding: drawn with its root
    Element("After", nullptr, {200, 200}, {50, 50});
    // Inactive, so it must be missing from the expected order.
    Element("Hidden", nullptr, {200, 200}, {50, 50}).SetActive(false);

    engine::GameObject& second = scene().CreateGameObject("Second");
    second.AddComponent<RectTransform>();
    second.AddComponent<Canvas>().sortingOrder = 2;
    scene().CreateGameObject("SecondItem", &second.transform()).AddComponent<RectTransform>();
    engine::GameObject& tie = scene().CreateGameObject("Tie");
    tie.AddComponent<RectTransform>();
    // The same order as the fixture's canvas, so it follows that canvas's whole run and still
    // comes before Second, which was created earlier but sorts at 2.
    tie.AddComponent<Canvas>().sortingOrder = 1;

    const std::vector<std::string> expected{"Canvas@0",     "A@1",     "Inherits@2",
                                            "After@1",      "Tie@0",   "Second@0",
                                            "SecondItem@1", "Popup@2", "PopupItem@3"};
    EXPECT_EQ(Names(DrawOrder(engine())), expected);

    // Asked again into a list that held more, and after the nested canvas drops its own order.
    std::vector<DrawnObject> order(20);
    // The list starts with 20 entries and the scene gives 9, so the call has to drop the surplus
    // as well as overwrite the rest.
    DrawOrder(engine(), order);
    EXPECT_EQ(Names(order), expected);
    // Without the override the popup returns to its place in the hierarchy, right after A and
    // before its sibling Inherits, and its order of 3 no longer counts.
    popupCanvas.overrideSorting = false;
    DrawOrder(engine(), order);
    EXPECT_EQ(Names(order),
              (std::vector<std::string>{"Canvas@0", "A@1", "Popup@2", "PopupItem@3", "Inherits@2",
                                        "After@1", "Tie@0", "Second@0", "SecondItem@1"}));
}

// What the walk found on each object is kept for the next: a component gained or lost, or an
// object made in the place of one gone, must show in the very next order.
TEST_F(DrawOrderTest, EachObjectsComponentsFollowItsChanges) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> change;
        // Whether the object should have a graphic, and below a rectangle, once the change is
        // made.
        bool graphic;
        bool rect;
        // Drawn after "After", its root canvas's last child, on the canvas it gained.
        bool lifted;
    };
    const Case cases[] = {
        {"nothing changed", [](engine::GameObject&) {}, false, true, false},
        {"a graphic gained", [](engine::GameObject& plain) { plain.AddComponent<Image>(); }, true,
         true, false},
        {"its rectangle lost",
         [this](engine::GameObject& plain) {
             engine::Destroy(*plain.GetComponent<RectTransform>());
             // A frame passes after the destroy, so the component is gone before the order is
             // asked for.
             Frame();
         },
         false, false, false},
        {"a canvas drawn above the rest gained",
         [](engine::GameObject& plain) {
             Canvas& lifted = plain.AddComponent<Canvas>();
             lifted.overrideSorting = true;
             lifted.sortingOrder = 5;
         },
         false, true, true},
        {"made anew in its place",
         [this](engine::GameObject& plain) {
             engine::Destroy(plain);
             Frame();
             // The replacement has to be the first child again; behind After it would land at
             // index 2, and the checks below would read the wrong object.
             Element("Plain", nullptr, {10, 10}, {10, 10}, false).transform().SetAsFirstSibling();
         },
         false, true, false},
        {"made anew in its place with a graphic",
         [this](engine::GameObject& plain) {
             engine::Destroy(plain);
             Frame();
             Element("Plain", nullptr, {10, 10}, {10, 10}).transform().SetAsFirstSibling();
         },
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::Transform* child : canvasObject().transform().children()) {
            engine::Destroy(child->gameObject());
        }
        Frame();
        Element("Plain", nullptr, {10, 10}, {10, 10}, false);
        Element("After", nullptr, {20, 20}, {10, 10});
        // The result is dropped: this walk is there to fill what is kept, so that the change has
        // something old to contradict.
        DrawOrder(engine());

        // Plain was created first, so it is child 0 of the canvas.
        c.change(canvasObject().transform().GetChild(0).gameObject());
        const std::vector<DrawnObject> order = DrawOrder(engine());
        // Canvas, Plain and After. Even an object without a rectangle keeps its entry, with a null
        // rect.
        ASSERT_EQ(order.size(), 3u);
        // Normally Plain comes straight after the canvas at index 1; with a canvas of order 5 it
        // moves behind After to index 2.
        const DrawnObject& plain = order[c.lifted ? 2 : 1];
        EXPECT_EQ(plain.object->name(), "Plain");
        // Compared with what the object holds now, so a pointer kept from before the change would
        // be noticed.
        EXPECT_EQ(plain.graphic, plain.object->GetComponent<Graphic>());
        EXPECT_EQ(plain.graphic != nullptr, c.graphic);
        EXPECT_EQ(plain.rect, plain.object->GetComponent<RectTransform>());
        EXPECT_EQ(plain.rect != nullptr, c.rect);
    }
}

// A walk copies from the last one every subtree without a canvas that did not change since:
// each change below must show in the very next order, with the components then on each object.
TEST_F(DrawOrderTest, AChangeDeepInACanvasShowsInTheNextOrder) {
    // The objects a change may touch. They are rebuilt for every case, so the pointers are good
    // for one pass of the loop.
    struct Scenery {
        engine::GameObject* panel;
        engine::GameObject* list;  // with a canvas that draws with its root
        engine::GameObject* item1;
        engine::GameObject* item2;  // without a graphic
        engine::GameObject* label;  // on the second item
        engine::GameObject* other;  // on the second root canvas
    };
    struct Case {
        const char* name;
        std::function<void(Scenery&)> change;
        std::vector<std::string> order;
    };
    // Each order lists both root canvases in full. Moving an object also changes the depths below
    // it: with the panel under Other at depth 1, Panel goes from 1 to 2 and Label from 4 to 5.
    // Lifting an object by a canvas changes its place but not its depth, so Label stays at 4 when
    // it is drawn last.
    const Case cases[] = {
        {"nothing changed",
         [](Scenery&) {},
         {"Canvas@0", "Panel@1", "List@2", "Item1@3", "Item2@3", "Label@4", "Second@0", "Other@1"}},
        {"the label switched off",
         [](Scenery& s) { s.label->SetActive(false); },
         {"Canvas@0", "Panel@1", "List@2", "Item1@3", "Item2@3", "Second@0", "Other@1"}},
        {"the second item put first",
         [](Scenery& s) { s.item2->transform().SetAsFirstSibling(); },
         {"Canvas@0", "Panel@1", "List@2", "Item2@3", "Label@4", "Item1@3", "Second@0", "Other@1"}},
        {"the label moved under the first item",
         [](Scenery& s) { s.label->transform().SetParent(&s.item1->transform(), false); },
         {"Canvas@0", "Panel@1", "List@2", "Item1@3", "Label@4", "Item2@3", "Second@0", "Other@1"}},
        {"the second item gained a graphic",
         [](Scenery& s) { s.item2->AddComponent<Image>(); },
         {"Canvas@0", "Panel@1", "List@2", "Item1@3", "Item2@3", "Label@4", "Second@0", "Other@1"}},
        {"the label lifted by a canvas of its own",
         [](Scenery& s) {
             Canvas& lifted = s.label->AddComponent<Canvas>();
             lifted.overrideSorting = true;
             // Above the second root's 1, so the label leaves its place after Item2 and is drawn
             // after Other.
             lifted.sortingOrder = 5;
         },
         {"Canvas@0", "Panel@1", "List@2", "Item1@3", "Item2@3", "Second@0", "Other@1", "Label@4"}},
        {"the list's canvas turned to draw by its own order",
         [](Scenery& s) {
             Canvas& canvas = *s.list->GetComponent<Canvas>();
             canvas.overrideSorting = true;
             // The list's whole subtree moves with it, so both items and the label follow it
             // behind the second canvas.
             canvas.sortingOrder = 5;
         },
         {"Canvas@0", "Panel@1", "Second@0", "Other@1", "List@2", "Item1@3", "Item2@3", "Label@4"}},
        {"the panel moved onto the second canvas",
         [](Scenery& s) { s.panel->transform().SetParent(&s.other->transform(), false); },
         {"Canvas@0", "Second@0", "Other@1", "Panel@2", "List@3", "Item1@4", "Item2@4", "Label@5"}},
    };
    engine::GameObject& second = scene().CreateGameObject("Second");
    second.AddComponent<RectTransform>();
    // Draws the second root after the fixture's canvas, as every expected order assumes.
    second.AddComponent<Canvas>().sortingOrder = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both roots are emptied, since a case may have moved the panel from one to the other.
        for (engine::GameObject* root : {&canvasObject(), &second}) {
            for (engine::Transform* child : root->transform().children()) {
                engine::Destroy(child->gameObject());
            }
        }
        Frame();
        Scenery s;
        s.panel = &Element("Panel", nullptr, {100, 100}, {50, 50});
        s.list = &Element("List", s.panel, {10, 10}, {40, 40});
        // Overrides nothing, so the list is still drawn in its root's run; the subtrees below it
        // hold no canvas and can be copied.
        s.list->AddComponent<Canvas>();
        s.item1 = &Element("Item1", s.list, {5, 5}, {5, 5});
        // Starts without a graphic so that one case can add it. That change leaves names and
        // depths as they were, and only the component checks at the end can show it.
        s.item2 = &Element("Item2", s.list, {5, 15}, {5, 5}, false);
        s.label = &Element("Label", s.item2, {1, 1}, {2, 2});
        s.other = &Element("Other", &second, {300, 300}, {50, 50});
        // The second walk copies what the first found.
        DrawOrder(engine());
        DrawOrder(engine());

        // No frame runs between the change and the next walk, so the walk itself has to notice
        // what changed.
        c.change(s);
        const std::vector<DrawnObject> order = DrawOrder(engine());
        EXPECT_EQ(Names(order), c.order);
        for (const DrawnObject& drawn : order) {
            // Names alone would not reveal a copied entry that still holds old component pointers,
            // so each entry is checked against its object.
            EXPECT_EQ(drawn.graphic, drawn.object->GetComponent<Graphic>()) << drawn.object->name();
            EXPECT_EQ(drawn.rect, drawn.object->GetComponent<RectTransform>())
                << drawn.object->name();
        }
    }
}

}  // namespace
}  // namespace ui::testing
