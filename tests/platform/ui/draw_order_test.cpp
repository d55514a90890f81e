#include "platform/ui/draw_order.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

class DrawOrderTest : public UiTest {};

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
    popupCanvas.sortingOrder = 3;
    Element("PopupItem", &popup, {5, 5}, {5, 5});
    engine::GameObject& inherits = Element("Inherits", &a, {20, 20}, {20, 20});
    inherits.AddComponent<Canvas>().sortingOrder = -5;  // not overriding: drawn with its root
    Element("After", nullptr, {200, 200}, {50, 50});
    Element("Hidden", nullptr, {200, 200}, {50, 50}).SetActive(false);

    engine::GameObject& second = scene().CreateGameObject("Second");
    second.AddComponent<RectTransform>();
    second.AddComponent<Canvas>().sortingOrder = 2;
    scene().CreateGameObject("SecondItem", &second.transform()).AddComponent<RectTransform>();
    engine::GameObject& tie = scene().CreateGameObject("Tie");
    tie.AddComponent<RectTransform>();
    tie.AddComponent<Canvas>().sortingOrder = 1;

    const std::vector<std::string> expected{"Canvas@0",     "A@1",     "Inherits@2",
                                            "After@1",      "Tie@0",   "Second@0",
                                            "SecondItem@1", "Popup@2", "PopupItem@3"};
    EXPECT_EQ(Names(DrawOrder(engine())), expected);

    // Asked again into a list that held more, and after the nested canvas drops its own order.
    std::vector<DrawnObject> order(20);
    DrawOrder(engine(), order);
    EXPECT_EQ(Names(order), expected);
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
        DrawOrder(engine());

        c.change(canvasObject().transform().GetChild(0).gameObject());
        const std::vector<DrawnObject> order = DrawOrder(engine());
        ASSERT_EQ(order.size(), 3u);
        const DrawnObject& plain = order[c.lifted ? 2 : 1];
        EXPECT_EQ(plain.object->name(), "Plain");
        EXPECT_EQ(plain.graphic, plain.object->GetComponent<Graphic>());
        EXPECT_EQ(plain.graphic != nullptr, c.graphic);
        EXPECT_EQ(plain.rect, plain.object->GetComponent<RectTransform>());
        EXPECT_EQ(plain.rect != nullptr, c.rect);
    }
}

}  // namespace
}  // namespace ui::testing
