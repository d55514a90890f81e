/*
 * Drives small user interfaces through UiDriver and checks what it finds, lists and delivers. The
 * input tests ask the driver for a gesture, run Frame() to deliver it, then look at the component
 * or at a Recorder's journal. The look-up tests fill a kept driver or ObjectAtPath, change the
 * hierarchy and compare the kept answer with UiDriver::Search, which serves as the reference.
 * Later tests put two engines side by side, first in one thread and then in two, so that an answer
 * kept for one engine would show up if it leaked into the other.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "platform/ui/selectable.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

// Adds to the UI fixture a small hierarchy with two siblings of the same name, so that a path can
// match its first part in one place and its rest in another.
class DriverTest : public UiTest {
protected:
    // Below the canvas, in this order: "A" holding "C", then "A" holding "B"; what an earlier
    // case made goes first.
    void Reset() {
        // Clears whatever an earlier case left under the canvas, including objects it renamed or
        // moved there.
        for (engine::Transform* child : canvasObject().transform().children()) {
            scene().Destroy(child->gameObject());
        }
        // "Solo" is made as a root, so the loop over the canvas's children doesn't reach it. The
        // search gives null in the cases that never made one.
        if (engine::GameObject* solo = UiDriver::Search(engine(), "Solo")) {
            scene().Destroy(*solo);
        }
        // Runs a frame between destroying and building, so that the destroyed objects are dealt
        // with before their namesakes appear.
        Frame();
        // Creation order is sibling order here: "Canvas/A" means this first "A", while
        // "Canvas/A/B" has to pass over it, as it holds only "C", and go on to the second.
        first = &scene().CreateGameObject("A", &canvasObject().transform());
        firstC = &scene().CreateGameObject("C", &first->transform());
        second = &scene().CreateGameObject("A", &canvasObject().transform());
        secondB = &scene().CreateGameObject("B", &second->transform());
    }

    // Null until Reset() runs, and pointing at new objects after each call. A case may destroy
    // what one of them points at, so they hold good only from one Reset() to that change.
    engine::GameObject* first = nullptr;
    engine::GameObject* firstC = nullptr;
    engine::GameObject* second = nullptr;
    engine::GameObject* secondB = nullptr;
};

// Builds one panel with a text, a button, a slider and an inactive element, then checks the
// look-up by path, the list of visible nodes, the printed tree and the list of buttons against it.
TEST_F(DriverTest, FindsByPathAndListsWhatIsShownInDrawingOrder) {
    engine::GameObject& panel = Element("Panel", nullptr, {500, 500}, {400, 400});
    panel.GetComponent<Image>()->SetAlpha(0.5f);
    engine::GameObject& title = Element("Title", &panel, {200, 350}, {300, 50}, false);
    title.AddComponent<Text>().text = "Hello";
    engine::GameObject& ok = Element("Ok", &panel, {200, 100}, {200, 80});
    ok.AddComponent<Button>();
    Element("Label", &ok, {100, 40}, {100, 40}, false).AddComponent<Text>().text = "OK";
    engine::GameObject& volume = Element("Volume", &panel, {200, 200}, {300, 40});
    volume.AddComponent<Slider>().SetValueWithoutNotify(0.25f);
    engine::GameObject& hidden = Element("Hidden", &panel, {0, 0}, {10, 10});
    hidden.SetActive(false);

    // Asking twice in a row must give the same object, whether the second answer is searched for
    // or kept.
    EXPECT_EQ(driver().Find("Canvas/Panel/Ok/Label"), driver().Find("Canvas/Panel/Ok/Label"));
    EXPECT_EQ(driver().Find("Canvas/Panel/Hidden"), &hidden) << "inactive objects are found";
    EXPECT_EQ(driver().Find("Canvas/Panel/Nope"), nullptr);

    // The inactive "Hidden" is missing here although Find() returns it: the list holds what is
    // shown, while a path also reaches what is not. Parents come before their children, and
    // siblings follow in the order they were made.
    std::vector<std::string> paths;
    for (const VisibleNode& node : driver().VisibleTree()) {
        paths.push_back(node.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Panel", "Canvas/Panel/Title",
                                               "Canvas/Panel/Ok", "Canvas/Panel/Ok/Label",
                                               "Canvas/Panel/Volume"}));
    // One line per visible node, indented by two spaces a level. Elements made with the trailing
    // false print no "[]"; text is quoted, the panel's changed alpha is named and the slider's
    // value follows "=". The values 0.5 and 0.25 are exact in binary, so they print without
    // rounding digits.
    EXPECT_EQ(driver().Describe(),
              "Canvas\n"
              "  Panel [] alpha 0.5\n"
              "    Title \"Hello\"\n"
              "    Ok []\n"
              "      Label \"OK\"\n"
              "    Volume [] = 0.25\n");

    // A button that can't be used stays in the list and is marked as such. The slider is listed as
    // well, which makes two entries, in drawing order: "Ok", then "Volume".
    ok.GetComponent<Button>()->interactable = false;
    const std::vector<VisibleButton> buttons = driver().VisibleButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].path, "Canvas/Panel/Ok");
    EXPECT_EQ(buttons[0].label, "OK");
    EXPECT_FALSE(buttons[0].interactable);
    EXPECT_TRUE(buttons[1].slider);
}

TEST_F(DriverTest, SlideMovesASliderThroughTheRoutingAndRaisesOneChange) {
    engine::GameObject& object = Element("Volume", nullptr, {500, 500}, {400, 40});
    auto& slider = object.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });

    // Sets a start value other than the target without raising the event, so that whatever lands
    // in the list of changes comes from the slide alone.
    slider.SetValueWithoutNotify(2);
    EXPECT_TRUE(changes.empty());
    // Slide() only queues the gesture: the value stays 2 until the next frame. There 7.2 on the
    // range 0 to 10 becomes 7, because the slider takes whole numbers, and the list shows that the
    // whole gesture raised a single change.
    EXPECT_TRUE(driver().Slide("Canvas/Volume", 7.2f).ok());
    EXPECT_EQ(slider.value(), 2) << "delivered in the next frame";
    Frame();
    EXPECT_EQ(slider.value(), 7);
    EXPECT_EQ(changes, std::vector<float>{7});
}

TEST_F(DriverTest, ScrollMovesAScrollRectsContentWithinItsViewport) {
    // The content is 600 tall in a viewport of 200, so it can travel 400. Its position counts from
    // the viewport's lower left corner to the content's centre: at y = -100 its top is at -100 +
    // 300 = 200, the viewport's top, and at y = 300 its bottom is at 0.
    engine::GameObject& view = Element("View", nullptr, {500, 500}, {200, 200});
    engine::GameObject& content = Element("Content", &view, {100, 100}, {200, 600});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.viewport = engine::WeakRef<RectTransform>(view.GetComponent<RectTransform>());
    scroll.content = engine::WeakRef<RectTransform>(content.GetComponent<RectTransform>());
    auto& rect = *content.GetComponent<RectTransform>();
    // Start with the content's top at the viewport's top.
    rect.SetAnchoredPosition({100, -100});
    // Five steps down move the content up by 100, from -100 to 0, which is 20 a step.
    driver().Scroll({500, 500}, {0, -5});
    Frame();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0) << "moved up by 100";
    // At 20 a step, fifty steps would carry it 1000 further; the end of the content stops it at
    // 300.
    driver().Scroll({500, 500}, {0, -50});
    Frame();
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 300) << "stops with its bottom at the viewport's";
}

TEST_F(DriverTest, PinchHoldsTwoPointersDownAcrossFrames) {
    engine::GameObject& surface = Element("Surface", nullptr, {960, 540}, {1920, 1080});
    std::vector<std::string> journal;
    surface.AddComponent<Recorder>(&journal);
    EventSystem& system = *EventSystem::current(engine());
    // The gesture spreads from 100 to 300 apart and takes four frames in all: both pointers are
    // down after the first, they have reached 300 after the third and are still held, and the
    // fourth lets them go.
    driver().Pinch({960, 540}, 100, 300, 2);
    Frame();
    EXPECT_EQ(system.pointers().size(), 2u);
    Frame();
    Frame();
    // An ASSERT, because the lines below read pointers 0 and 1 with at(), which throws when a key
    // is missing.
    ASSERT_EQ(system.pointers().size(), 2u);
    EXPECT_FLOAT_EQ(
        glm::distance(system.pointers().at(0).position, system.pointers().at(1).position), 300);
    Frame();
    EXPECT_TRUE(system.pointers().empty());
}

TEST_F(DriverTest, WorldTapsReachTheColliderUnderThePointThroughAPhysicsRaycaster) {
    // The camera stands 10 units in front of the crate, which stays at the origin, so the middle
    // of the 1920x1080 screen looks straight at it.
    engine::GameObject& cameraObject = scene().CreateGameObject("Camera");
    cameraObject.AddComponent<engine::Camera>();
    auto& raycaster = cameraObject.AddComponent<PhysicsRaycaster>();
    cameraObject.transform().SetPosition({0, 0, -10});
    engine::GameObject& crate = scene().CreateGameObject("Crate");
    crate.AddComponent<engine::BoxCollider>();
    crate.SetLayer("Interact");
    std::vector<std::string> journal;
    crate.AddComponent<Recorder>(&journal);

    PointerEventData probe;
    probe.position = {960, 540};
    std::vector<RaycastResult> hits;
    // Casts directly first, without the event system, so that a failure here can be told from one
    // in the routing of the tap further down. The distance is less than 10 because it ends at the
    // box's surface instead of its centre.
    raycaster.Raycast(probe, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, &crate);
    EXPECT_EQ(hits[0].layer(), "Interact");
    EXPECT_NEAR(hits[0].distance, 9.2f, 1e-3f) << "from the near plane";

    // A mask that names other layers than the crate's hides it. Cleared again, the mask lets the
    // crate through, which the tap below depends on.
    raycaster.eventMask = {"Default"};
    hits.clear();
    raycaster.Raycast(probe, hits);
    EXPECT_TRUE(hits.empty());
    raycaster.eventMask.clear();

    // The tap is given the object instead of a screen point. Its events arrive with the frame, and
    // the journal fixes their order as down, up, click.
    ASSERT_TRUE(driver().Tap(crate));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Crate down", "Crate up", "Crate click"}));
}

// A driver kept between look-ups answers from what it found before: after each change, which
// alters what a search finds, it must answer as a fresh search does.
TEST_F(DriverTest, AKeptDriverFindsWhatAFreshSearchFindsAfterTheHierarchyChanges) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> change;
    };
    // The lambdas capture this, not the objects, because the pointers are still null when the
    // table is built; they are read when the change runs, after Reset(). The "Solo" case starts
    // from a look-up that finds nothing, so a kept "not found" has to give way as well.
    const Case cases[] = {
        {"the object found is destroyed", "Canvas/A/B", [this] { scene().Destroy(*secondB); }},
        {"an earlier parent gains a match", "Canvas/A/B",
         [this] { scene().CreateGameObject("B", &first->transform()); }},
        {"an object is moved into the path", "Canvas/A/C/B",
         [this] { secondB->transform().SetParent(&firstC->transform()); }},
        {"a root is made", "Solo", [this] { scene().CreateGameObject("Solo"); }},
        {"the object found is renamed", "Canvas/A/B", [this] { secondB->SetName("X"); }},
        {"an earlier object is renamed into the path", "Canvas/A/B",
         [this] { firstC->SetName("B"); }},
        {"a later match is moved before it", "Canvas/A",
         [this] { second->transform().SetSiblingIndex(0); }},
    };
    // Made once for the whole table, so what it keeps from one case is still there when Reset()
    // has replaced the objects for the next.
    const auto prefix = std::make_shared<const ObjectAtPath>("Canvas/A");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Also kept below a kept prefix, whose first match ("A" holding "C") need not hold the
        // rest: the look-up must go on to the second.
        const std::string path = c.path;
        // "Canvas/A/" has 9 characters, so "Canvas/A/C/B" leaves "C/B" to find below the prefix.
        // The paths "Canvas/A" and "Solo" have no such rest, and their look-up below the prefix is
        // never asked.
        const bool belowA = path.rfind("Canvas/A/", 0) == 0;
        const ObjectAtPath below(prefix, belowA ? path.substr(9) : "");
        // And chained: each object on the way kept, as the prefix of the one below it.
        std::shared_ptr<const ObjectAtPath> chained;
        // Without a further slash find() returns npos, which min() turns into the path's length,
        // so the last name is taken too. For "Canvas/A/B" the names start at 0, 7 and 9; the next
        // start, 11, is past the length of 10 and ends the loop.
        for (std::size_t from = 0; from <= path.size();) {
            const std::size_t end = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, end - from);
            chained = chained == nullptr ? std::make_shared<const ObjectAtPath>(name)
                                         : std::make_shared<const ObjectAtPath>(chained, name);
            from = end + 1;
        }
        // Fills the kept answers before the change; without this there would be nothing stale to
        // catch. The second call may already answer from what the first one kept.
        const engine::GameObject* before = driver().Find(path);
        EXPECT_EQ(driver().Find(path), before);
        EXPECT_EQ(chained->Find(engine()), before);
        if (belowA) {
            EXPECT_EQ(below.Find(engine()), before);
        }
        c.change();
        // Guards the case itself: if a fresh search gave the same object as before, a stale answer
        // would pass unnoticed.
        EXPECT_NE(UiDriver::Search(engine(), path), before) << "the change matters";
        // Asks right after the change and once more after a frame, since an answer may be right
        // while a destroyed object is still around and wrong once it is gone.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(driver().Find(path), UiDriver::Search(engine(), path)) << frame;
            EXPECT_EQ(chained->Find(engine()), UiDriver::Search(engine(), path)) << frame;
            if (belowA) {
                EXPECT_EQ(below.Find(engine()), UiDriver::Search(engine(), path)) << frame;
            }
            Frame();
        }
    }
}

// Look-ups from roots of the same name share what the last search of the roots found: each
// must still answer as a fresh search does once the roots change.
TEST_F(DriverTest, KeptLookUpsFromRootsOfOneNameAnswerAsAFreshSearch) {
    // Two roots are called "Menu", and "Item" is below the second. "Menu/Item" therefore has to go
    // past the first root, while "Menu" and "Menu/Other" stop at it. "Early/Item" finds nothing
    // until "Item" is moved there.
    engine::GameObject& early = scene().CreateGameObject("Early");
    engine::GameObject& firstMenu = scene().CreateGameObject("Menu");
    scene().CreateGameObject("Other", &firstMenu.transform());
    engine::GameObject& secondMenu = scene().CreateGameObject("Menu");
    engine::GameObject& item = scene().CreateGameObject("Item", &secondMenu.transform());
    const char* const paths[] = {"Menu", "Menu/Item", "Menu/Other", "Early/Item"};
    std::vector<ObjectAtPath> kept;
    for (const char* path : paths) {
        kept.emplace_back(path);
    }
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on one another and nothing is reset between them, so their order matters:
    // "Early" has its own name back before "Item" moves below it, and by the last step no "Menu"
    // is left in the first scene.
    const Case cases[] = {
        {"nothing changed", [] {}},
        {"the first root of the name is destroyed", [&] { scene().Destroy(firstMenu); }},
        {"an earlier root is renamed into the name", [&] { early.SetName("Menu"); }},
        {"it is renamed back", [&] { early.SetName("Early"); }},
        {"the rest is moved below an earlier root",
         [&] { item.transform().SetParent(&early.transform()); }},
        {"the last root of the name is destroyed", [&] { scene().Destroy(secondMenu); }},
        {"a root of the name is made in another scene",
         [&] { engine().CreateScene("Other").CreateGameObject("Menu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A search of the roots just before the change, from the name the kept look-ups ask
        // first after it.
        EXPECT_EQ(ObjectAtPath("Menu/Nothing").Find(engine()), nullptr);
        c.change();
        for (int frame = 0; frame < 2; ++frame) {
            // The kept look-ups outlive every step, so each one carries its answer from one change
            // to the next.
            for (std::size_t i = 0; i < kept.size(); ++i) {
                EXPECT_EQ(kept[i].Find(engine()), UiDriver::Search(engine(), paths[i]))
                    << paths[i] << " " << frame;
            }
            Frame();
        }
    }
}

TEST_F(DriverTest, AKeptLookUpLetsGoOfAnUnloadedScenesObjectsAndTellsEnginesApart) {
    engine::Scene& other = engine().CreateScene("Other");
    engine::GameObject& menu = other.CreateGameObject("Menu");
    engine::GameObject& item = other.CreateGameObject("Item", &menu.transform());
    const ObjectAtPath kept("Menu/Item");
    EXPECT_EQ(driver().Find("Menu/Item"), &item);
    EXPECT_TRUE(kept.Shown(engine()));
    // Asked again at once, without a frame in between: the objects must count as gone as soon as
    // the scene is unloaded.
    engine().UnloadScene(other);
    EXPECT_EQ(driver().Find("Menu/Item"), nullptr) << "destroyed with its scene";
    EXPECT_FALSE(kept.Shown(engine()));
    // Freed by now: what was kept must not be read.
    Frame();
    Frame();
    EXPECT_EQ(driver().Find("Menu/Item"), nullptr);
    EXPECT_EQ(kept.Find(engine()), nullptr);

    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tavern_ui_driver_second_engine_" + std::to_string(::getpid()));
    {
        // The inner block ends this engine before its folder is removed.
        engine::Engine second(folder);
        engine::GameObject& canvas = second.CreateScene("Second").CreateGameObject("Canvas");
        // One look-up is asked of two engines in turn, and both hold a root called "Canvas". An
        // answer kept without regard to the engine would give the first engine's canvas to the
        // second.
        const ObjectAtPath root("Canvas");
        EXPECT_EQ(root.Find(engine()), &canvasObject());
        EXPECT_EQ(root.Find(second), &canvas);
    }
    std::filesystem::remove_all(folder);
}

// Two games stepped at once in threads of their own: each finds, places and hit-tests its
// elements as a fresh look would, whatever the other does meanwhile.
TEST(DriverThreadsTest, TwoGamesInTwoThreadsEachAnswerAsAFreshLookWould) {
    constexpr int kRounds = 3000;
    // Plays one whole game, from building its engine to removing its folder. Faults go into a list
    // that belongs to this game alone, so the threads need no lock, and the main thread checks
    // both lists after the join.
    const auto play = [](int game, std::latch& start, std::vector<std::string>& faults) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("tavern_ui_driver_thread_" + std::to_string(::getpid()) + "_" + std::to_string(game));
        {
            engine::Engine engine(folder);
            engine.screen() = {1920, 1080};
            engine::Scene& scene = engine.CreateScene("Game");
            engine::GameObject& canvas = scene.CreateGameObject("Canvas");
            canvas.AddComponent<RectTransform>();
            canvas.AddComponent<Canvas>();
            const EventSystem& events =
                scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
            // A menu centred on the screen, and an item filling it.
            engine::GameObject& menu = scene.CreateGameObject("Menu", &canvas.transform());
            auto& menuRect = menu.AddComponent<RectTransform>();
            engine::GameObject& item = scene.CreateGameObject("Item", &menu.transform());
            auto& itemRect = item.AddComponent<RectTransform>();
            // Anchored to the menu's corners with nothing added, the item is as wide as the menu,
            // so a new menu width must show in the item at the next read.
            itemRect.anchorMin = {0, 0};
            itemRect.anchorMax = {1, 1};
            itemRect.sizeDelta = {0, 0};
            item.AddComponent<Image>();
            const ObjectAtPath kept("Canvas/Menu/Item");
            const auto fault = [&](int round, const std::string& what) {
                faults.push_back("round " + std::to_string(round) + ": " + what);
            };
            // Both games wait here until the other is built as well, so that their rounds overlap
            // instead of one running while the other is still setting up.
            start.arrive_and_wait();
            // Stops early once five faults are gathered; the round that gets there may add a few
            // more.
            for (int round = 0; round < kRounds && faults.size() < 5; ++round) {
                // In even rounds the path leads nowhere and in odd ones to the item, so the kept
                // answer is out of date in every round after the first look-up.
                item.SetName(round % 2 == 0 ? "Other" : "Item");
                if (kept.Find(engine) != UiDriver::Search(engine, "Canvas/Menu/Item")) {
                    fault(round, "the kept look-up");
                }
                // The width runs through 100 to 106. Whole numbers this small are exact in a
                // float, so the item's width can be compared without a tolerance.
                const float width = static_cast<float>(100 + round % 7);
                menuRect.SetSizeDelta({width, 50});
                if (itemRect.size().x != width) {
                    fault(round, "the item's width " + std::to_string(itemRect.size().x));
                }
                // Probes one unit on either side of the item's right edge. At a width of 100 the
                // edge is at 1010, so 1009 must hit and 1011 must not; a width kept from another
                // round, or taken from the other game, can put a probe on the wrong side.
                const std::vector<RaycastResult> inside =
                    events.RaycastAll({960 + width / 2 - 1, 540});
                if (inside.empty() || inside.front().gameObject != &item) {
                    fault(round, "nothing hit inside the item");
                }
                if (!events.RaycastAll({960 + width / 2 + 1, 540}).empty()) {
                    fault(round, "a hit beside the item");
                }
            }
        }
        std::filesystem::remove_all(folder);
    };
    std::latch start(2);
    std::vector<std::string> faults[2];
    // std::thread copies its arguments: std::ref hands over the shared latch, which can't be
    // copied, and the caller's own list, which would otherwise stay empty here.
    std::thread other(play, 1, std::ref(start), std::ref(faults[1]));
    play(0, start, faults[0]);
    other.join();
    // front() is evaluated only when the check fails, so it isn't called on an empty list.
    EXPECT_TRUE(faults[0].empty()) << faults[0].front();
    EXPECT_TRUE(faults[1].empty()) << faults[1].front();
}

}  // namespace
}  // namespace ui::testing
