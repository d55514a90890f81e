#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "ui/setup_ui_system.hpp"
#include "ui/ui_attach_to_target.hpp"
#include "ui/ui_feature.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

// What a case changes between two frames, given three rects.
using RectsChange = std::function<void(ui::RectTransform&, ui::RectTransform&, ui::RectTransform&)>;

class FrameTest : public UITest {
protected:
    // Starts the loop, a frame run, with a target standing at `at`.
    engine::GameObject& StartedWithTarget(glm::vec3 at) {
        engine::GameObject& target = scene().CreateGameObject("Target");
        target.transform().SetPosition(at);
        Start();
        Frames(1);
        return target;
    }
    // An element snapped to `target`; the next frame places it.
    UIEntity& SnappedTo(ui::RectTransform& element, engine::GameObject& target) {
        UIEntity* entity = contexts.uI().CreateEntity();
        entity->AddRect(engine::WeakRef<ui::RectTransform>(&element));
        entity->AddSnapTarget(engine::WeakRef<engine::GameObject>(&target));
        return *entity;
    }
};

void ExpectAt(const ui::RectTransform& rect, glm::vec3 expected) {
    const glm::vec3 at = rect.localPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-2f);
    EXPECT_NEAR(at.y, expected.y, 1e-2f);
    EXPECT_NEAR(at.z, expected.z, 1e-2f);
}

TEST_F(FrameTest, TheFeatureListsItsFiveSystemsInOrderInTheirLayers) {
    const std::vector<Core::SystemType> systems = UI::UIFeature().SupportedSystems();
    using Layer = Core::OrderingLayerType;
    std::vector<Layer> layers;
    for (const Core::SystemType& system : systems) {
        layers.push_back(system.layer);
    }
    EXPECT_EQ(layers, (std::vector<Layer>{Layer::Postprocessing, Layer::Postprocessing,
                                          Layer::Basic, Layer::Basic, Layer::Late}));
}

TEST_F(FrameTest, SnappedElementsFloatOverTheirTargetOrPointAndInstantSnapsPlaceOnce) {
    struct Case {
        const char* name;
        bool target;
        bool instant;
        bool followsAfterMove;
    };
    const Case cases[] = {{"a target", true, false, true},
                          {"a target, once", true, true, false},
                          {"a point", false, false, false},
                          {"a point, once", false, true, false}};
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    engine::GameObject& target =
        StartedWithTarget({0, 0, 10});  // pixel (960, 540): the screen's middle
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target.transform().SetPosition({0, 0, 10});
        ui::RectTransform& element = Rect("Element", {10, 10}, &parent.gameObject());
        UIEntity* entity = contexts.uI().CreateEntity();
        if (c.instant) {
            entity->isInstantSnap(true);
        }
        entity->AddRect(engine::WeakRef<ui::RectTransform>(&element));
        if (c.target) {
            entity->AddSnapTarget(engine::WeakRef<engine::GameObject>(&target));
        } else {
            entity->AddSnapPoint({0, 0, 10});
        }
        ExpectAt(element, {500, 250, 0});
        EXPECT_EQ(entity->hasSnapTarget() || entity->hasSnapPoint(), !c.instant);
        EXPECT_FALSE(entity->isInstantSnap());

        target.transform().SetPosition({2, 1, 10});
        Frames(1);
        const bool moved = std::abs(element.localPosition().x - 500) > 1;
        EXPECT_EQ(moved, c.followsAfterMove);
        entity->isDestroyed(true);
        Frames(1);
    }
}

// A pass takes the camera's view and a parent's rectangle once for the elements that follow:
// the next frame sees a camera that moved, a parent resized, an element under another parent,
// an element that something else moved.
TEST_F(FrameTest, SnappedElementsFollowTheCameraAndTheirParentFromFrameToFrame) {
    struct Case {
        const char* name;
        // On the element, its parent and another rect.
        RectsChange change;
        glm::vec3 elementAt;
        glm::vec3 siblingAt;
    };
    const Case cases[] = {
        {"the camera moved right by the half width seen at the target",
         [&](ui::RectTransform&, ui::RectTransform&, ui::RectTransform&) {
             const float halfWidth = 10 * std::tan(glm::radians(30.0f)) * camera->aspect();
             camera->transform().SetPosition({halfWidth, 0, 0});
         },
         {0, 250, 0},
         {0, 250, 0}},
        {"the parent resized",
         [](ui::RectTransform&, ui::RectTransform& parent, ui::RectTransform&) {
             parent.SetSizeDelta({400, 100});
         },
         {200, 50, 0},
         {200, 50, 0}},
        {"the element under another parent",
         [](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform& other) {
             element.transform().SetParent(&other.transform(), false);
         },
         {50, 30, 0},
         {500, 250, 0}},
        // An element whose inputs stand still is left alone, unless it no longer holds what
        // placing it wrote.
        {"the element moved elsewhere",
         [](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.SetAnchoredPosition({-300, 100});
         },
         {500, 250, 0},
         {500, 250, 0}},
        {"the element's own transform moved",
         [](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.transform().SetLocalPosition({1, 2, 3});
         },
         {500, 250, 0},
         {500, 250, 0}},
        {"the element's anchors and pivot changed",
         [](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.anchorMin = {0, 0};
             element.anchorMax = {0.5f, 1};
             element.pivot = {0, 1};
         },
         {500, 250, 0},
         {500, 250, 0}},
        // Each of an element's own layout values, written alone as a field: any one of them
        // that differs from what placing it wrote has it placed again. The anchors and pivot
        // start at the lower left; one only moves the element with the others set apart from
        // there, which a frame before does.
        {"the element's anchored position written as a field",
         [](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.anchoredPosition = {-300, 100};
         },
         {500, 250, 0},
         {500, 250, 0}},
        {"the element's lower anchor written as a field",
         [](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.anchorMin = {0.5f, 0.5f};
         },
         {500, 250, 0},
         {500, 250, 0}},
        {"the element's upper anchor written as a field, its pivot at the upper right",
         [&](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.pivot = {1, 1};
             Frames(1);
             element.anchorMax = {1, 1};
         },
         {500, 250, 0},
         {500, 250, 0}},
        {"the element's pivot written as a field, its anchors apart",
         [&](ui::RectTransform& element, ui::RectTransform&, ui::RectTransform&) {
             element.anchorMax = {1, 1};
             Frames(1);
             element.pivot = {1, 0.5f};
         },
         {500, 250, 0},
         {500, 250, 0}},
    };
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    ui::RectTransform& other = Rect("Other", {100, 60});
    engine::GameObject& target = StartedWithTarget({0, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition({0, 0, 0});
        parent.SetSizeDelta({1000, 500});
        ui::RectTransform& element = Rect("Element", {10, 10}, &parent.gameObject());
        ui::RectTransform& sibling = Rect("Sibling", {10, 10}, &parent.gameObject());
        std::vector<UIEntity*> entities;
        for (ui::RectTransform* rect : {&element, &sibling}) {
            UIEntity* entity = contexts.uI().CreateEntity();
            entity->AddRect(engine::WeakRef<ui::RectTransform>(rect));
            entity->AddSnapTarget(engine::WeakRef<engine::GameObject>(&target));
            entities.push_back(entity);
        }
        Frames(1);
        ExpectAt(element, {500, 250, 0});
        ExpectAt(sibling, {500, 250, 0});
        c.change(element, parent, other);
        Frames(1);
        ExpectAt(element, c.elementAt);
        ExpectAt(sibling, c.siblingAt);
        for (UIEntity* entity : entities) {
            entity->isDestroyed(true);
        }
        Frames(1);
    }
}

// The view an element is placed through is the main camera's placement, anywhere up its
// hierarchy, its settings and the screen: a change to any of them, plain field writes included,
// moves an element over a target off the middle of the view to where the camera now shows it.
TEST_F(FrameTest, ASnappedElementFollowsAChangeToHowTheCameraSees) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& rig)> change;
    };
    const Case cases[] = {
        {"the camera's parent moved",
         [](engine::GameObject& rig) {
             rig.transform().SetPosition({1, 0, 0});
         }},
        {"the field of view widened", [&](engine::GameObject&) { camera->fieldOfView = 90; }},
        {"the camera turned orthographic",
         [&](engine::GameObject&) { camera->orthographic = true; }},
        {"the orthographic size changed",
         [&](engine::GameObject&) {
             camera->orthographic = true;
             Frames(1);
             camera->orthographicSize = 2;
         }},
        {"the screen changed",
         [&](engine::GameObject&) {
             engine->screen() = {1080, 1080};
         }},
    };
    engine::GameObject& rig = scene().CreateGameObject("Rig");
    camera->transform().SetParent(&rig.transform(), false);
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    engine::GameObject& target = StartedWithTarget({2, 1, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.transform().SetPosition({0, 0, 0});
        camera->fieldOfView = 60;
        camera->orthographic = false;
        camera->orthographicSize = 5;
        engine->screen() = {1920, 1080};
        ui::RectTransform& element = Rect("Element", {10, 10}, &parent.gameObject());
        UIEntity& entity = SnappedTo(element, target);
        Frames(1);
        c.change(rig);
        Frames(1);
        const glm::vec3 seen = camera->WorldToScreenPoint(target.transform().position());
        const engine::Screen& screen = engine->screen();
        const glm::vec3 expected{seen.x * 1000 / static_cast<float>(screen.width),
                                 seen.y * 500 / static_cast<float>(screen.height), 0};
        ExpectAt(element, expected);
        entity.isDestroyed(true);
        Frames(1);
    }
}

// An element's parent's rectangle is worked out from every level above it up to the canvas, the
// canvas's scale and the screen: a change to any of them, setters or plain field writes, from one
// frame to the next, moves the element. The target stands at the middle of the view, so the
// element's local position is the middle of its parent's rectangle.
TEST_F(FrameTest, ASnappedElementFollowsAChangeAnywhereUpItsParentsRectangles) {
    struct Case {
        const char* name;
        // On the level above the parent, the parent and another rect.
        RectsChange change;
        glm::vec3 localAt;
        glm::vec2 anchoredAt;
    };
    ui::CanvasScaler& scaler = canvasObject->AddComponent<ui::CanvasScaler>();
    const Case cases[] = {
        {"the canvas scale changed",
         [&](ui::RectTransform&, ui::RectTransform&, ui::RectTransform&) {
             scaler.scaleFactor = 2;
         },
         {480, 270, 0},
         {480, 270}},
        {"the screen changed",
         [&](ui::RectTransform&, ui::RectTransform&, ui::RectTransform&) {
             engine->screen() = {960, 540};
         },
         {480, 270, 0},
         {480, 270}},
        {"the level above the parent resized",
         [](ui::RectTransform& middle, ui::RectTransform&, ui::RectTransform&) {
             middle.SetSizeDelta({-920, -580});
         },
         {500, 250, 0},
         {500, 250}},
        {"the level above the parent given a size by a field write",
         [](ui::RectTransform& middle, ui::RectTransform&, ui::RectTransform&) {
             middle.sizeDelta = {-1420, -880};
         },
         {250, 100, 0},
         {250, 100}},
        {"the parent's anchors changed by a field write",
         [](ui::RectTransform&, ui::RectTransform& parent, ui::RectTransform&) {
             parent.anchorMax = {0.5f, 1};
         },
         {480, 540, 0},
         {480, 540}},
        // The parent's pivot moves its rectangle, not its size: the element's anchored
        // position follows.
        {"the parent's pivot changed by a field write",
         [](ui::RectTransform&, ui::RectTransform& parent, ui::RectTransform&) {
             parent.pivot = {0.5f, 0.5f};
         },
         {960, 540, 0},
         {1920, 1080}},
        {"the parent moved under another object",
         [](ui::RectTransform&, ui::RectTransform& parent, ui::RectTransform& other) {
             parent.transform().SetParent(&other.transform(), false);
         },
         {50, 30, 0},
         {50, 30}},
        // Placed once under the resized level, which then loses its rect transform: the parent
        // is sized by the canvas again.
        {"the level above the parent lost its rect transform",
         [&](ui::RectTransform& middle, ui::RectTransform&, ui::RectTransform&) {
             middle.SetSizeDelta({-920, -580});
             Frames(1);
             engine::Destroy(middle);
             Frames(1);
         },
         {960, 540, 0},
         {960, 540}},
    };
    ui::RectTransform& other = Rect("Other", {100, 60});
    engine::GameObject& target = StartedWithTarget({0, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scaler.scaleFactor = 1;
        engine->screen() = {1920, 1080};
        // Both stretched over the level above: the parent spans the canvas.
        ui::RectTransform& middle = Rect("Middle", {0, 0});
        ui::RectTransform& parent = Rect("Parent", {0, 0}, &middle.gameObject());
        for (ui::RectTransform* stretched : {&middle, &parent}) {
            stretched->anchorMax = {1, 1};
        }
        ui::RectTransform& element = Rect("Element", {10, 10}, &parent.gameObject());
        UIEntity& entity = SnappedTo(element, target);
        Frames(1);
        ExpectAt(element, {960, 540, 0});
        c.change(middle, parent, other);
        Frames(1);
        ExpectAt(element, c.localAt);
        EXPECT_NEAR(element.anchoredPosition.x, c.anchoredAt.x, 1e-2f);
        EXPECT_NEAR(element.anchoredPosition.y, c.anchoredAt.y, 1e-2f);
        entity.isDestroyed(true);
        Frames(1);
    }
}

// A target's world point is its parents' placement applied to its own local position: a change
// to any of them, from one frame to the next, moves the element to where an element snapped
// afresh to the same target stands.
TEST_F(FrameTest, ASnappedElementFollowsAChangeAnywhereUpItsTargetsHierarchy) {
    struct Hierarchy {
        engine::Transform& grand;
        engine::Transform& mid;
        engine::Transform& target;
        engine::Transform& other;
    };
    struct Case {
        const char* name;
        std::function<void(Hierarchy&)> change;
    };
    const Case cases[] = {
        {"the target moved under its parent",
         [](Hierarchy& h) {
             h.target.SetLocalPosition({1, 0.5f, 5});
         }},
        {"its parent moved",
         [](Hierarchy& h) {
             h.mid.SetLocalPosition({-1, 0, 0});
         }},
        {"its grandparent moved",
         [](Hierarchy& h) {
             h.grand.SetPosition({0, 1, 5});
         }},
        {"it went under another parent placed as many times",
         [](Hierarchy& h) {
             EXPECT_EQ(h.other.worldVersion(), h.mid.worldVersion());
             h.target.SetParent(&h.other, false);
         }},
        {"it went to the root", [](Hierarchy& h) { h.target.SetParent(nullptr, false); }},
    };
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    Start();
    Frames(1);
    // With `current`, the target's own world placement is worked out before each frame, as
    // anything reading it would: then its version says whether it moved.
    for (const bool current : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (current ? ", kept current" : ""));
            // Both parents are made and placed alike, so that they count their placements alike.
            engine::GameObject& grand = scene().CreateGameObject("Grand");
            engine::GameObject& mid = scene().CreateGameObject("Mid", &grand.transform());
            engine::GameObject& otherGrand = scene().CreateGameObject("OtherGrand");
            engine::GameObject& other = scene().CreateGameObject("Other", &otherGrand.transform());
            engine::GameObject& target = scene().CreateGameObject("Target", &mid.transform());
            grand.transform().SetPosition({0, 0, 5});
            otherGrand.transform().SetPosition({2, 1, 5});
            target.transform().SetLocalPosition({0.5f, 0.5f, 5});
            const auto snapped = [&](const char* name) {
                ui::RectTransform& rect = Rect(name, {10, 10}, &parent.gameObject());
                UIEntity* entity = contexts.uI().CreateEntity();
                entity->AddRect(engine::WeakRef<ui::RectTransform>(&rect));
                entity->AddSnapTarget(engine::WeakRef<engine::GameObject>(&target));
                return std::make_pair(&rect, entity);
            };
            const auto [element, entity] = snapped("Element");
            if (current) {
                (void)target.transform().worldVersion();
            }
            Frames(2);
            const glm::vec3 before = element->localPosition();
            (void)other.transform().worldVersion();
            Hierarchy h{grand.transform(), mid.transform(), target.transform(), other.transform()};
            c.change(h);
            if (current) {
                (void)target.transform().worldVersion();
            }
            Frames(1);
            const auto [fresh, freshEntity] = snapped("Fresh");
            EXPECT_GT(glm::length(fresh->localPosition() - before), 1.0f) << "the change moves it";
            ExpectAt(*element, fresh->localPosition());
            entity->isDestroyed(true);
            freshEntity->isDestroyed(true);
            Frames(1);
            for (engine::GameObject* object : {&target, &grand, &otherGrand}) {
                engine::Destroy(*object);
            }
            Frames(1);
        }
    }
}

// A target at the root whose placement is worked out before each frame, as anything reading it
// would: its version then says whether it moved.
TEST_F(FrameTest, ASnappedElementFollowsATargetAtTheRootWhosePlacementIsKeptCurrent) {
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    engine::GameObject& target = scene().CreateGameObject("Target");
    // Placed as many times as the target, elsewhere: its version reads the same.
    engine::GameObject& other = scene().CreateGameObject("Other");
    for (engine::GameObject* object : {&target, &other}) {
        (void)object->transform().worldVersion();
    }
    Start();
    Frames(1);
    ui::RectTransform& element = Rect("Element", {10, 10}, &parent.gameObject());
    UIEntity& entity = SnappedTo(element, target);
    const auto expectOver = [&](glm::vec3 at) {
        const glm::vec3 seen = camera->WorldToScreenPoint(at);
        const engine::Screen& screen = engine->screen();
        ExpectAt(element, {seen.x * 1000 / static_cast<float>(screen.width),
                           seen.y * 500 / static_cast<float>(screen.height), 0});
    };
    const glm::vec3 apart{1, 1, 0};
    for (const glm::vec3 at : {glm::vec3{0, 0, 10}, glm::vec3{2, 1, 10}, glm::vec3{-2, -1, 10}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        target.transform().SetPosition(at);
        other.transform().SetPosition(at + apart);
        (void)target.transform().worldVersion();
        (void)other.transform().worldVersion();
        Frames(2);
        expectOver(at);
    }
    // Written in place, as a field: the element meets no new record.
    SCOPED_TRACE("snapped to the other target");
    ASSERT_EQ(other.transform().worldVersion(), target.transform().worldVersion());
    entity.snapTarget()->Target = engine::WeakRef<engine::GameObject>(&other);
    Frames(1);
    expectOver(glm::vec3{-2, -1, 10} + apart);
}

// A pass reads its elements from what it kept of the last one while none enters or leaves:
// an element that leaves during a pass (snapped once, its target gone), whichever its place,
// or that has a component replaced between frames, leaves every other element following its
// target, in that frame and the next ones.
TEST_F(FrameTest, SnappedElementsFollowTheirTargetsWhileOthersLeaveOrChange) {
    enum class Change { SnapsOnce, TargetGone, RectReplaced, TargetReplaced, Destroyed };
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {{"snaps once", Change::SnapsOnce},
                          {"its target gone", Change::TargetGone},
                          {"its rect replaced", Change::RectReplaced},
                          {"its target replaced", Change::TargetReplaced},
                          {"destroyed", Change::Destroyed}};
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    Start();
    Frames(1);
    for (const Case& c : cases) {
        for (std::size_t changed = 0; changed < 3; ++changed) {
            SCOPED_TRACE(testing::Message() << "element " << changed << " " << c.name);
            std::vector<engine::GameObject*> targets;
            std::vector<ui::RectTransform*> rects;
            std::vector<UIEntity*> entities;
            for (std::size_t i = 0; i < 3; ++i) {
                targets.push_back(&scene().CreateGameObject("Target"));
                targets.back()->transform().SetPosition({0, 0, 10});
                rects.push_back(&Rect("Element", {10, 10}, &parent.gameObject()));
                entities.push_back(&SnappedTo(*rects.back(), *targets.back()));
            }
            Frames(2);
            UIEntity& entity = *entities[changed];
            switch (c.change) {
                case Change::SnapsOnce:
                    entity.isInstantSnap(true);
                    break;
                case Change::TargetGone:
                    engine::Destroy(*targets[changed]);
                    targets[changed] = nullptr;
                    break;
                case Change::RectReplaced:
                    rects[changed] = &Rect("Replacement", {10, 10}, &parent.gameObject());
                    entity.ReplaceRect(engine::WeakRef<ui::RectTransform>(rects[changed]));
                    break;
                case Change::TargetReplaced:
                    targets[changed] = &scene().CreateGameObject("Replacement");
                    entity.ReplaceSnapTarget(engine::WeakRef<engine::GameObject>(targets[changed]));
                    break;
                case Change::Destroyed:
                    entity.isDestroyed(true);
                    targets[changed] = nullptr;
                    break;
            }
            for (const glm::vec3 at :
                 {glm::vec3{2, 1, 10}, glm::vec3{-2, -1, 10}, glm::vec3{1, -1, 10}}) {
                for (engine::GameObject* target : targets) {
                    if (target != nullptr) {
                        target->transform().SetPosition(at);
                    }
                }
                // Snapped once, the element is placed in this frame and then no more.
                const bool placedOnce =
                    c.change == Change::SnapsOnce && entities[changed]->hasSnapTarget();
                Frames(1);
                const glm::vec3 seen = camera->WorldToScreenPoint(at);
                const engine::Screen& screen = engine->screen();
                const glm::vec3 expected{seen.x * 1000 / static_cast<float>(screen.width),
                                         seen.y * 500 / static_cast<float>(screen.height), 0};
                for (std::size_t i = 0; i < 3; ++i) {
                    if (i != changed || c.change == Change::RectReplaced ||
                        c.change == Change::TargetReplaced || placedOnce) {
                        SCOPED_TRACE(i);
                        ExpectAt(*rects[i], expected);
                    }
                }
            }
            if (c.change != Change::Destroyed) {
                EXPECT_EQ(entity.hasSnapTarget(),
                          c.change == Change::RectReplaced || c.change == Change::TargetReplaced);
            }
            for (std::size_t i = 0; i < 3; ++i) {
                if (c.change != Change::Destroyed || i != changed) {
                    entities[i]->isDestroyed(true);
                }
                if (targets[i] != nullptr) {
                    engine::Destroy(*targets[i]);
                }
            }
            Frames(1);
        }
    }
}

TEST_F(FrameTest, ADestroyedTargetLeavesTheElementInPlaceAndIsNotReadAgain) {
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    ui::RectTransform& element = Rect("Element", {10, 10}, &parent.gameObject());
    engine::GameObject& target = scene().CreateGameObject("Target");
    target.transform().SetPosition({0, 0, 10});
    Start();
    UIEntity* entity = contexts.uI().CreateEntity();
    entity->AddRect(engine::WeakRef<ui::RectTransform>(&element));
    entity->AddSnapTarget(engine::WeakRef<engine::GameObject>(&target));
    Frames(2);
    engine::Destroy(target);
    // The target's object is deleted at the end of this frame; later frames must not read it.
    Frames(3);
    EXPECT_TRUE(entity->isEnabled());
    EXPECT_FALSE(entity->hasSnapTarget());
    ExpectAt(element, {500, 250, 0});

    // Its own rect destroyed elsewhere, an element is left alone until it is flagged.
    entity->AddSnapPoint({0, 0, 10});
    engine::Destroy(element.gameObject());
    Frames(2);
    EXPECT_TRUE(entity->hasSnapPoint());
    entity->isDestroyed(true);
    Frames(1);
    EXPECT_EQ(contexts.uI().count(), 0);
}

TEST_F(FrameTest, ALifespanRunsOutInUnscaledTimeFromTheFirstBasicPhase) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine->time().SetTimeScale(timeScale);
        if (timeScale == 1.0f) {
            Start();
            Frames(1);
        }
        engine::GameObject& popup = Rect("Popup", {10, 10}).gameObject();
        UIEntity* entity = contexts.uI().CreateEntity();
        entity->AddRect(
            engine::WeakRef<ui::RectTransform>(popup.GetComponent<ui::RectTransform>()));
        entity->AddLifespan(1.5f);
        auto& timed = contexts.uI().GetGroup(UIMatcher::Lifespan());
        Frames(1, 0.25f);  // the start time is taken here
        const float start = entity->lifespanStartTime()->Value;
        EXPECT_FLOAT_EQ(start, static_cast<float>(engine->time().unscaledTime()));
        Frames(5, 0.25f);
        EXPECT_EQ(timed.count(), 1) << "1.25 s after its start";
        EXPECT_FALSE(popup.isDestroyed());
        Frames(1, 0.25f);
        EXPECT_EQ(timed.count(), 0) << "flagged and removed in the frame that reaches 1.5 s";
        EXPECT_EQ(driver.Find("Canvas/Popup"), nullptr) << "its object went with it";
    }
}

TEST_F(FrameTest, CombatSwapsTheTavernAndBattleRoots) {
    engine::GameObject& strategy = Rect("Strategy", {10, 10}).gameObject();
    engine::GameObject& battle = Rect("Battle", {10, 10}).gameObject();
    auto& setup = Injected(canvasObject->AddComponent<UI::SetupUISystem>());
    setup._strategyUI = engine::WeakRef<engine::GameObject>(&strategy);
    setup._battleUI = engine::WeakRef<engine::GameObject>(&battle);
    Start();
    Frames(1);
    EXPECT_TRUE(strategy.activeSelf());
    EXPECT_FALSE(battle.activeSelf());
    EXPECT_EQ(contexts.uI().strategyUI()->Target.get(), &strategy);

    GameEntity* local = contexts.game().CreateEntity();
    for (const bool inBattle : {true, false, true}) {
        SCOPED_TRACE(inBattle);
        if (inBattle) {
            local->AddCombat(nullptr, nullptr);
        } else {
            local->RemoveCombat();
        }
        Frames(1);
        EXPECT_EQ(strategy.activeSelf(), !inBattle);
        EXPECT_EQ(battle.activeSelf(), inBattle);
    }
}

TEST_F(FrameTest, AFixedElementFollowsItsTargetOrStaysOverWhereItStood) {
    ui::RectTransform& parent = Rect("Snap", {1000, 500});
    engine::GameObject& target = StartedWithTarget({0, 0, 10});
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        target.transform().SetPosition({0, 0, 10});
        ui::RectTransform& element = Rect("Pinned", {10, 10}, &parent.gameObject());
        auto& attach = element.gameObject().AddComponent<UI::UIAttachToTarget>();
        attach._attachToObject = follow;
        attach._target = engine::WeakRef<engine::Transform>(&target.transform());
        Injected(attach);
        Frames(1);
        ExpectAt(element, {500, 250, 0});
        target.transform().SetPosition({2, 1, 10});
        Frames(1);
        EXPECT_EQ(std::abs(element.localPosition().x - 500) > 1, follow);
    }
}

}  // namespace
}  // namespace ui_testing
