/*
 * Checks how a RectTransform turns its anchors, pivot, size and the objects above it into a size
 * and a place on screen, and that no read gives a stale result. The first tests compare with
 * numbers worked out by hand. The later ones read an element, change something on or above it and
 * read it again, either against fixed numbers or against an equal tree that was changed before its
 * first read. Objects and scalers made for one case are destroyed, and a frame is run, before the
 * next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

class RectTransformTest : public UiTest {
protected:
    // A 1000x500 parent centred at (600, 450) and a child stretched over it.
    RectTransform& FillingChild() {
        // The parent covers (100, 200) to (1100, 700) on screen. The child's anchors sit on its
        // corners and its size delta is zero, so it takes the same rectangle until a test changes
        // something.
        engine::GameObject& parent = Element("Parent", nullptr, {600, 450}, {1000, 500});
        engine::GameObject& child = scene().CreateGameObject("Child", &parent.transform());
        auto& rect = child.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return rect;
    }
};

// Compares each axis with a tolerance of 1e-3, for values that have gone through several float
// steps.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, SizesAndPlacesFromAnchorsPivotAndSizeDelta) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        glm::vec2 size;
        glm::vec2 screenMin;
    };
    // Inside a 1000x500 parent whose lower left corner is at (100, 200) on screen.
    const Case cases[] = {
        {"fixed size at the lower left",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {50, 60},
         {50, 60},
         {110, 220}},
        {"centred pivot in the middle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {100, 100},
         {550, 400}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {980, 460},
         {110, 220}},
        {"stretched across, fixed height at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 80},
         {1000, 80},
         {100, 610}},
    };
    engine::GameObject& parent = Element("Parent", nullptr, {600, 450}, {1000, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& child = scene().CreateGameObject("Child", &parent.transform());
        auto& rect = child.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(rect.size(), c.size);
        ExpectNear(rect.screenRect().min(), c.screenMin);
        // Going to the screen and back must return the same local point, whatever the anchors and
        // pivot are.
        ExpectNear(rect.InverseTransformPoint(rect.TransformPoint({3, 4})), {3, 4});
        engine::Destroy(child);
        Frame();
    }
}

TEST_F(RectTransformTest, ASizeSetKeepsTheAnchorsAndALocalPositionSetsTheAnchoredOne) {
    engine::GameObject& parent = Element("Parent", nullptr, {500, 250}, {1000, 500});
    auto& rect =
        scene().CreateGameObject("Child", &parent.transform()).AddComponent<RectTransform>();
    // The anchors span the parent's width but no height, so the two axes below need different size
    // deltas for the size asked for.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    // Axis 0 is the width and axis 1 the height. The anchors already give 1000 across, so a width
    // of 300 needs a delta of 300 - 1000 = -700; they give no height, so there the delta is the
    // height itself, 40.
    rect.SetSizeWithCurrentAnchors(0, 300);
    rect.SetSizeWithCurrentAnchors(1, 40);
    ExpectNear(rect.size(), {300, 40});
    ExpectNear(rect.sizeDelta, {-700, 40});
    EXPECT_EQ(rect.anchorMax, glm::vec2(1, 0));

    rect.SetLocalPosition({0, 0, 0});  // the parent's pivot, its centre
    ExpectNear(rect.screenRect().center(), {500, 250});
    EXPECT_EQ(rect.transform().localPosition(), glm::vec3(0, 0, 0));
}

TEST_F(RectTransformTest, ScaleRotationAndTheCanvasScalerReachScreenPoints) {
    auto& scaler = canvasObject().AddComponent<CanvasScaler>();
    // The screen is twice the reference on both axes, 1920 / 960 and 1080 / 540, so the factor is
    // 2 wherever the match value lies between width and height. The canvas then measures 960x540
    // in its own units.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {960, 540};
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2.0f);
    ExpectNear(canvasObject().GetComponent<RectTransform>()->size(), {960, 540});

    engine::GameObject& box = Element("Box", nullptr, {480, 270}, {100, 50});
    auto& rect = *box.GetComponent<RectTransform>();
    // At factor 2 the centre (480, 270) lands on (960, 540) and the 100x50 box covers 200x100
    // pixels, which puts its lower left corner at (860, 490).
    ExpectNear(rect.screenRect().min(), {860, 490});
    box.transform().SetLocalScale({2, 1, 1});
    // The element's own scale is multiplied by the canvas factor on each axis: 2 * 2 and 1 * 2.
    ExpectNear(rect.worldScale(), {4, 2});
    rect.SetZAngle(90);
    EXPECT_NEAR(rect.zAngle(), 90, 1e-3f);
    // Turned a quarter: the box is now 100 wide and 400 tall on screen, about the same centre.
    const Rect turned = rect.screenRect();
    EXPECT_NEAR(turned.width, 100, 1e-2f);
    EXPECT_NEAR(turned.height, 400, 1e-2f);
    // Both points tell the turned box from the unturned one. (960, 700) is 160 above the centre,
    // within the half height of 200 after the turn but beyond 50 before it; (1100, 540) is 140 to
    // the right, which was inside before and is outside now.
    EXPECT_TRUE(rect.ContainsScreenPoint({960, 700}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1100, 540}));
}

// What an element finds walking up (its rect parent, the canvases, the root's scaler) is kept
// between reads: each change below must reach the next read.
TEST_F(RectTransformTest, ARectangleReadAgainFollowsTheHierarchyAndTheComponentsAboveIt) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& parent, engine::GameObject& child)> change;
        glm::vec2 size;
        glm::vec2 screenMin;
    };
    // Collects what a change adds to the scene, so that the clean-up below can destroy it. The
    // lambdas hold it by reference, so it is declared ahead of them.
    std::vector<engine::GameObject*> made;
    // Without a rect transform on its parent, the child fills the canvas, 1920x1080 from the
    // origin. A scale factor of 2 leaves the size at 1000x500, as that is in canvas units, but
    // doubles the corner on screen from (100, 200) to (200, 400), whether the scaler is on the old
    // root canvas or on a new one.
    const Case cases[] = {
        {"moved under another parent",
         [&](engine::GameObject&, engine::GameObject& child) {
             engine::GameObject& other = Element("Other", nullptr, {300, 200}, {200, 100});
             made.push_back(&other);
             child.transform().SetParent(&other.transform(), false);
         },
         {200, 100},
         {200, 150}},
        {"the parent's rect transform removed",
         [&](engine::GameObject& parent, engine::GameObject&) {
             engine::Destroy(*parent.GetComponent<RectTransform>());
             Frame();
         },
         {1920, 1080},
         {0, 0}},
        {"a scaler on the root canvas",
         [&](engine::GameObject&, engine::GameObject&) {
             canvasObject().AddComponent<CanvasScaler>().scaleFactor = 2;
         },
         {1000, 500},
         {200, 400}},
        {"the parent moved under another root canvas, scaled",
         [&](engine::GameObject& parent, engine::GameObject&) {
             engine::GameObject& nested = scene().CreateGameObject("Nested");
             made.push_back(&nested);
             nested.AddComponent<RectTransform>();
             nested.AddComponent<Canvas>();
             nested.AddComponent<CanvasScaler>().scaleFactor = 2;
             parent.transform().SetParent(&nested.transform(), false);
         },
         {1000, 500},
         {200, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = FillingChild();
        engine::GameObject& child = rect.gameObject();
        engine::GameObject& parent = child.transform().parent()->gameObject();
        // These reads come before the change on purpose: they give the element something to keep,
        // which the reads after the change must not return.
        rect.SetAnchoredPosition({0, 0});
        ExpectNear(rect.size(), {1000, 500});
        ExpectNear(rect.screenRect().min(), {100, 200});

        c.change(parent, child);
        // Setting the same position again makes the setter look up the hierarchy as well, so it
        // too has to see the new one.
        rect.SetAnchoredPosition({0, 0});
        ExpectNear(rect.size(), c.size);
        ExpectNear(rect.screenRect().min(), c.screenMin);

        // The parent joins the list after whatever the change made. In the first case the child
        // has left it for "Other", which is in the list already.
        made.push_back(&parent);
        for (engine::GameObject* object : made) {
            engine::Destroy(*object);
        }
        made.clear();
        // The canvas object is shared by the cases, so a scaler added to it would otherwise scale
        // the next one.
        if (auto* scaler = canvasObject().GetComponent<CanvasScaler>()) {
            engine::Destroy(*scaler);
        }
        Frame();
    }
}

// An element's own canvas is a root exactly while no canvas is above it, which changes with
// the objects above while the element and its parent keep their components: each read follows.
TEST_F(RectTransformTest, AnElementsOwnCanvasIsARootWhileNoCanvasIsAbove) {
    RectTransform& rect = FillingChild();
    engine::GameObject& child = rect.gameObject();
    child.AddComponent<Canvas>();
    struct Step {
        const char* name;
        std::function<void()> change;
        glm::vec2 size;
    };
    // The steps follow on from one another. As a root canvas the element spans the 1920x1080
    // screen and its anchors don't count; below another canvas, or without one of its own, it
    // fills its 1000x500 parent again.
    const Step steps[] = {
        {"nested under the root canvas", [] {}, {1000, 500}},
        {"the canvas above removed",
         [&] {
             engine::Destroy(*canvasObject().GetComponent<Canvas>());
             Frame();
         },
         {1920, 1080}},
        {"a canvas above again", [&] { canvasObject().AddComponent<Canvas>(); }, {1000, 500}},
        {"the canvas above removed again",
         [&] {
             engine::Destroy(*canvasObject().GetComponent<Canvas>());
             Frame();
         },
         {1920, 1080}},
        {"its own canvas removed",
         [&] {
             engine::Destroy(*child.GetComponent<Canvas>());
             Frame();
         },
         {1000, 500}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        rect.SetAnchoredPosition({0, 0});
        ExpectNear(rect.size(), step.size);
        // Read by a second route, so that size() and rect() can't disagree about whether the
        // element is a root.
        ExpectNear(rect.rect().size(), step.size);
    }
    // Gives the canvas object back the component that the steps took away.
    canvasObject().AddComponent<Canvas>();
}

// Reads may keep what they worked out for an element and the elements above it: every change
// below must reach the next read of a deep element, exactly as a hierarchy built with the
// change in place reads it.
// A run of reads in one thread (a hit test of one game) shares its placements; another game
// stepped meanwhile in another thread reads its own elements afresh, each read seeing the
// changes made before it.
TEST_F(RectTransformTest, AnotherThreadsRunOfSharedReadsLeavesThisThreadsReadsFresh) {
    RectTransform& rect = FillingChild();
    // The two promises fix the order: the other thread has opened its shared reads before this one
    // reads anything, and keeps them open until the last check is done.
    std::promise<void> opened;
    std::promise<void> done;
    std::thread other([&] {
        const RectTransform::SharedReads scope;
        opened.set_value();
        done.get_future().wait();
    });
    opened.get_future().wait();
    // This first read leaves a size that could be kept. After the delta is set, the next must give
    // 1000 - 200 = 800 by 500 - 100 = 400 around the same centre, with the corner at (600 - 400,
    // 450 - 200).
    ExpectNear(rect.size(), {1000, 500});
    rect.SetSizeDelta({-200, -100});
    ExpectNear(rect.size(), {800, 400});
    ExpectNear(rect.screenRect().min(), {200, 250});
    // Must be reached on every path: returning early would destroy a thread that hasn't been
    // joined, which ends the program. The checks above are EXPECTs, which carry on after a
    // failure.
    done.set_value();
    other.join();
}

// Builds the same tree twice for each case. The first is changed before anything reads it, which
// gives the expected values; the second is read, changed and read again. The second tree's last
// read must equal the first tree's only one.
TEST_F(RectTransformTest, AReadAfterAChangeAboveAnElementSeesIt) {
    // Points at the three levels below the canvas: the panel, the box inside it and the leaf,
    // which is the element read.
    struct Tree {
        engine::GameObject* panel;
        engine::GameObject* box;
        RectTransform* leaf;
    };
    struct Case {
        const char* name;
        std::function<void(engine::Engine&, Tree&)> change;
    };
    const auto rectOf = [](engine::GameObject* object) {
        return object->GetComponent<RectTransform>();
    };
    // Several of these write a public field directly, with no setter that could announce the
    // change, so a read has to notice it by itself.
    const Case cases[] = {
        {"the panel's size written",
         [&](engine::Engine&, Tree& t) {
             rectOf(t.panel)->sizeDelta = {700, 300};
         }},
        {"the panel's anchored position written",
         [&](engine::Engine&, Tree& t) {
             rectOf(t.panel)->anchoredPosition = {640, 300};
         }},
        {"the panel's anchors and pivot written",
         [&](engine::Engine&, Tree& t) {
             rectOf(t.panel)->anchorMax = {0.5f, 1};
             rectOf(t.panel)->pivot = {0, 1};
         }},
        {"the box scaled",
         [&](engine::Engine&, Tree& t) {
             t.box->transform().SetLocalScale({2, 0.5f, 1});
         }},
        {"the box turned", [&](engine::Engine&, Tree& t) { rectOf(t.box)->SetZAngle(30); }},
        {"the box moved to the canvas",
         [&](engine::Engine&, Tree& t) {
             t.box->transform().SetParent(&canvasObject().transform(), false);
         }},
        {"the leaf's own size",
         [&](engine::Engine&, Tree& t) {
             t.leaf->SetSizeDelta({-10, 30});
         }},
        {"a scaler on the root canvas",
         [&](engine::Engine&, Tree&) {
             canvasObject().AddComponent<CanvasScaler>().scaleFactor = 1.5f;
         }},
        {"the screen resized",
         [&](engine::Engine& e, Tree&) {
             e.screen() = {1280, 720};
         }},
    };
    const auto build = [&] {
        Tree t;
        t.panel = &Element("Panel", nullptr, {600, 450}, {1000, 500});
        // Anchored at the screen's centre, so that the screen's size moves it.
        rectOf(t.panel)->anchorMin = rectOf(t.panel)->anchorMax = {0.5f, 0.5f};
        // From the screen's centre (960, 540) this puts the panel's centre at (600, 450).
        rectOf(t.panel)->SetAnchoredPosition({-360, -90});
        t.box = &Element("Box", t.panel, {300, 200}, {400, 300});
        auto& leaf =
            scene().CreateGameObject("Leaf", &t.box->transform()).AddComponent<RectTransform>();
        // Uneven anchors, an off-centre pivot and a size delta make the leaf depend on both the
        // size and the place of the box. It measures 0.75 * 400 - 20 = 280 by 0.5 * 300 + 10 =
        // 160.
        leaf.anchorMin = {0.25f, 0};
        leaf.anchorMax = {1, 0.5f};
        leaf.pivot = {0, 0};
        leaf.sizeDelta = {-20, 10};
        leaf.SetAnchoredPosition({5, 7});
        t.leaf = &leaf;
        return t;
    };
    // Holds the results by value, so they can still be compared after the tree they came from is
    // destroyed.
    struct Read {
        glm::vec2 corners[4];
        Rect rect;
        Rect parentRect;
        bool contains;
    };
    // Before any change the leaf covers (305, 257) to (585, 417) on screen, so this point is just
    // outside its upper right corner.
    const glm::vec2 probe{640, 420};
    const auto read = [&](const Tree& t) {
        Read r;
        // The reads below share their placements until this goes out of scope on return. Changes
        // are made between two calls of read, never during one.
        const RectTransform::SharedReads shared;
        t.leaf->GetWorldCorners(r.corners);
        r.rect = t.leaf->rect();
        r.parentRect = t.leaf->parentRect();
        r.contains = t.leaf->ContainsScreenPoint(probe);
        return r;
    };
    const auto clear = [&](Tree& t) {
        engine::Destroy(*t.panel);
        // Destroyed on its own because one case moves the box out of the panel.
        engine::Destroy(*t.box);
        if (auto* scaler = canvasObject().GetComponent<CanvasScaler>()) {
            engine::Destroy(*scaler);
        }
        // Undoes the screen size and the scaler, which belong to the whole engine and would carry
        // over into the next tree.
        engine().screen() = {1920, 1080};
        Frame();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree fresh = build();
        c.change(engine(), fresh);
        const Read expected = read(fresh);
        clear(fresh);

        Tree kept = build();
        const Read before = read(kept);
        c.change(engine(), kept);
        const Read after = read(kept);
        clear(kept);

        // Guards the case: if the corners were the same with and without the change, a stale read
        // would pass below.
        EXPECT_NE(std::memcmp(&before.corners, &expected.corners, sizeof expected.corners), 0)
            << "the change moves the leaf";
        // Compared exactly, since both trees take the same steps to the same values and a kept
        // placement may not differ even by rounding.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(after.corners[i], expected.corners[i]) << "corner " << i;
        }
        EXPECT_EQ(after.rect.size(), expected.rect.size());
        EXPECT_EQ(after.rect.min(), expected.rect.min());
        EXPECT_EQ(after.parentRect.size(), expected.parentRect.size());
        EXPECT_EQ(after.contains, expected.contains);
    }
}

}  // namespace
}  // namespace ui::testing
