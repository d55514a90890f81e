/*
 * Drives selection, zoom and panning through simulated input: taps and drags land on a full-screen
 * input surface, and a raycaster on the camera finds the colliders behind it. A hit becomes the
 * selection in the UI context, which flags the entity, makes its model glow and glides the rig
 * over it. Tests act, run frames so that the systems can react, then read the context, the
 * entities, the log and the transforms. Since a glide or a pan moves the view, tests put the rig
 * back at the origin before they measure the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/core_event_system_groups.hpp"
#include "frame/entity_link.hpp"
#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/physics_raycaster.hpp"
#include "ui/input/ui_input_handler.hpp"
#include "ui/selection/disable_selection_handler.hpp"
#include "ui/selection/selection_handler.hpp"
#include "ui_fixture.hpp"

namespace ui_testing {
namespace {

constexpr const char* kMaterials = R"([
  {"type": "Material", "id": "mat.wood", "fields": {"floats": {"_Highlight": 0}}},
  {"type": "Material", "id": "mat.brass", "fields": {"floats": {"_Highlight": 0}}},
  {"type": "Material", "id": "mat.plain", "fields": {}}
])";

// A world seen by the camera (at the origin, looking along +Z, under a rig): the bar (a
// placement) and a building site on the "Interact" layer, a crate on the default layer in
// front of the bar, and a ground behind everything; the input surface covers the screen.
class SelectionTest : public UITest {
protected:
    SelectionTest() {
        LoadAssets(kMaterials);
        rig = &scene().CreateGameObject("Rig");
        // Panning and the glide to a selection move the rig, while zoom moves the camera along its
        // local Z, so the two can be checked apart.
        camera->transform().SetParent(&rig->transform(), false);
        contexts.game().ReplaceStrategyCamera(camera);
        raycaster = &camera->gameObject().AddComponent<ui::PhysicsRaycaster>();
        events.BindFeatures(container);
    }

    engine::Material* Material(const std::string& id) {
        // The asset itself, not a copy: tests compare its address and read it back to see that it
        // is unchanged.
        return const_cast<engine::Material*>(&engine->assets().Get<engine::Material>(id));
    }

    engine::GameObject& WorldObject(const std::string& name, glm::vec3 at, const char* layer,
                                    glm::vec3 size = {2, 2, 1}) {
        engine::GameObject& object = scene().CreateGameObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().size = size;
        object.SetLayer(layer);
        return object;
    }

    engine::Renderer& Model(engine::GameObject& parent, const std::string& material) {
        auto& renderer = scene()
                             .CreateGameObject("Model", &parent.transform())
                             .AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(Material(material));
        return renderer;
    }

    UI::SelectionHandler& Selectable(engine::GameObject& object, ecs::Entity& entity) {
        auto& handler = object.AddComponent<UI::SelectionHandler>();
        // Dependencies come first, then the link between object and entity, then Setup with that
        // same entity; the material test keeps this order too.
        Injected(handler);
        Core::Link(object, entity);
        handler.Setup(entity);
        return handler;
    }

    // The bar, the site, the crate, the ground and the input surface; then the loop starts.
    void BuildWorld() {
        engine::GameObject& barObject = WorldObject("Bar", {-3, 0, 10}, "Interact");
        barRenderer = &Model(barObject, "mat.wood");
        bar = contexts.placement().CreateEntity();
        bar->AddGameObject(&barObject);
        barHandler = &Selectable(barObject, *bar);

        engine::GameObject& siteObject = WorldObject("Site", {3, 0, 10}, "Interact");
        siteRenderer = &Model(siteObject, "mat.brass");
        site = contexts.game().CreateEntity();
        site->AddGameObject(&siteObject);
        Selectable(siteObject, *site);

        WorldObject("Crate", {-3, 0, 5}, "Default", {1, 1, 1});
        // The ground's centre is seen at y/z = -4/30, about -0.13, below the lower edge of the bar
        // and the site at -1/9.5, about -0.11, so a tap on it meets neither of them.
        engine::GameObject& ground = WorldObject("Ground", {0, -4, 30}, "Default", {100, 2, 1});
        Injected(ground.AddComponent<UI::DisableSelectionHandler>());

        ui::RectTransform& surface = Rect("Input", {1920, 1080});
        surface.gameObject().AddComponent<ui::Image>();
        input = &surface.gameObject().AddComponent<UI::UIInputHandler>();
        input->_raycaster = engine::WeakRef<ui::PhysicsRaycaster>(raycaster);
        // A range of 0 to 0 leaves zoom no distance to move the camera, so a pinch does not shift
        // the view; the zoom test sets its own range after this.
        input->_scrollDistMin = 0;
        input->_scrollDistMax = 0;
        Injected(*input);
        Start();
        Frames(2);
    }

    void TapOn(const std::string& name) {
        // The name must be in the scene. A failed assertion here leaves only this helper, so the
        // calling test goes on.
        ASSERT_TRUE(driver.Tap(*driver.Find(name)));
        Frames(1);
    }

    ISelectedEntity* Selection() {
        // Null both without a selection component and with one that holds no entity.
        return contexts.uI().hasSelection() ? contexts.uI().selection()->Entity : nullptr;
    }

    std::size_t Logged(const std::string& line) {
        std::size_t count = 0;
        for (const std::string& text : engine->log().Lines(engine::LogType::Info)) {
            count += text == line ? 1 : 0;
        }
        return count;
    }

    static bool Outlined(const engine::Renderer& renderer) {
        for (engine::Outline* outline : renderer.gameObject().GetComponents<engine::Outline>()) {
            // A destroyed outline may still be listed on the object and must not read as a glow.
            if (!outline->isDestroyed()) {
                return true;
            }
        }
        return false;
    }

    Core::Installers::CoreEventSystemGroups events{contexts};
    // Borrowed pointers. The constructor sets the rig and the raycaster; the others start as null
    // and BuildWorld fills them in.
    engine::GameObject* rig = nullptr;
    ui::PhysicsRaycaster* raycaster = nullptr;
    PlacementEntity* bar = nullptr;
    GameEntity* site = nullptr;
    engine::Renderer* barRenderer = nullptr;
    engine::Renderer* siteRenderer = nullptr;
    UI::SelectionHandler* barHandler = nullptr;
    UI::UIInputHandler* input = nullptr;
};

TEST_F(SelectionTest, RenderersThatShareAMaterialShareOneCloneAndTheSourceStaysAsItIs) {
    engine::GameObject& object = scene().CreateGameObject("Stall");
    engine::Renderer& left = Model(object, "mat.wood");
    engine::Renderer& right = Model(object, "mat.wood");
    right.SetSharedMaterials({Material("mat.wood"), Material("mat.plain")});
    engine::Renderer& plain = Model(object, "mat.plain");
    // With a material that lacks the property in first place, the renderer is left out of the
    // handler's list and keeps its materials, though the second one has the property.
    plain.SetSharedMaterials({Material("mat.plain"), Material("mat.wood")});
    auto& handler = Injected(object.AddComponent<UI::SelectionHandler>());

    EXPECT_EQ(handler.Renderers(), (std::vector<engine::Renderer*>{&left, &right}));
    engine::Material* clone = handler.CloneOf(Material("mat.wood"));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(left.sharedMaterial(), clone);
    EXPECT_EQ(right.sharedMaterials()[0], clone);
    // Every material of a glowing renderer is cloned, also one without the property.
    EXPECT_EQ(right.sharedMaterials()[1], handler.CloneOf(Material("mat.plain")));
    EXPECT_EQ(plain.sharedMaterials()[1], Material("mat.wood"));

    bar = contexts.placement().CreateEntity();
    Core::Link(object, *bar);
    handler.Setup(*bar);
    Start();
    Frames(1);
    // Set on the entity directly: the glow follows the flag and needs no tap. It stands at 1 after
    // the next frame.
    bar->isSelected(true);
    Frames(1);
    EXPECT_FLOAT_EQ(clone->GetFloat("_Highlight"), 1.0f);
    Frames(60);  // 1 s: 0.5 s down to 0.5, then the hold
    EXPECT_NEAR(clone->GetFloat("_Highlight"), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Material("mat.wood")->GetFloat("_Highlight"), 0.0f);
}

TEST_F(SelectionTest, TapsSelectGlowMoveTheSelectionAndClearItOnTheGroundOrInEmptySpace) {
    BuildWorld();

    // A drag that ends on the bar is no tap on it (panning held still, so that it ends there).
    input->_sencevity = 0;
    const glm::vec2 barOnScreen(camera->WorldToScreenPoint({-3, 0, 10}));
    driver.Drag(barOnScreen + glm::vec2(100, 0), barOnScreen, 4);
    Frames(6);
    EXPECT_EQ(Selection(), nullptr);

    // The crate is nearer, but the bar is on "Interact".
    TapOn("Bar");
    EXPECT_EQ(Selection(), static_cast<ISelectedEntity*>(bar));
    EXPECT_TRUE(bar->isSelected());
    EXPECT_EQ(Logged("EnableSelection"), 1u);
    EXPECT_TRUE(Outlined(*barRenderer));
    Frames(15);  // the rig glides over the bar in 0.2 s, at its own height
    EXPECT_NEAR(rig->transform().position().x, -3, 1e-3f);
    EXPECT_NEAR(rig->transform().position().y, 0, 1e-3f);
    EXPECT_NEAR(rig->transform().position().z, 10, 1e-3f);
    // Put back once the 0.2 s glide is over (15 frames are 0.25 s at 60 a second); a glide still
    // running could move the rig again.
    rig->transform().SetPosition({0, 0, 0});

    TapOn("Bar");
    EXPECT_EQ(Logged("EnableSelection"), 1u);

    // A tap on something that cannot be selected keeps the selection and its flag.
    engine::GameObject& guest = WorldObject("Guest", {0, 3, 10}, "Interact");
    Selectable(guest, *contexts.unit().CreateEntity());
    TapOn("Guest");
    EXPECT_EQ(Selection(), static_cast<ISelectedEntity*>(bar));
    EXPECT_TRUE(bar->isSelected());

    TapOn("Site");
    EXPECT_EQ(Selection(), static_cast<ISelectedEntity*>(site));
    EXPECT_FALSE(bar->isSelected());
    EXPECT_TRUE(site->isSelected());
    EXPECT_EQ(Logged("DisableSelection"), 1u);
    // 20 frames, a third of a second, let the old glow fade out and the glide to the site finish
    // before the rig is put back.
    Frames(20);
    EXPECT_FALSE(Outlined(*barRenderer));
    EXPECT_FLOAT_EQ(barHandler->CloneOf(Material("mat.wood"))->GetFloat("_Highlight"), 0.0f);
    EXPECT_TRUE(Outlined(*siteRenderer));
    rig->transform().SetPosition({0, 0, 0});

    TapOn("Ground");
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_FALSE(site->isSelected());

    TapOn("Bar");
    Frames(15);
    rig->transform().SetPosition({0, 0, 0});
    // A corner of the 1920 by 1080 surface: the input still receives the tap, but its ray meets no
    // collider.
    driver.Tap(glm::vec2{10, 1070});  // nothing there
    Frames(1);
    EXPECT_EQ(Selection(), nullptr);
    EXPECT_FALSE(bar->isSelected());
}

TEST_F(SelectionTest, ADestroyedSelectedEntityTakesTheSelectionWithIt) {
    BuildWorld();
    TapOn("Bar");
    ASSERT_EQ(Selection(), static_cast<ISelectedEntity*>(bar));
    // Unlinked before the entity goes, so that the object left in the scene does not keep a link
    // to it.
    Core::Unlink(*driver.Find("Bar"));
    bar->Destroy();
    Frames(1);
    EXPECT_EQ(Selection(), nullptr);
    // Still held by nothing: the next placement may take the freed entity.
    PlacementEntity* next = contexts.placement().CreateEntity();
    EXPECT_FALSE(next->isSelected());
}

TEST_F(SelectionTest, ZoomStaysInItsRangeAndPanningIsFasterZoomedOut) {
    camera->transform().SetLocalPosition({0, 0, -1});
    BuildWorld();
    input->_scrollDistMin = 8;
    input->_scrollDistMax = 20;
    input->_sencevityScroll = 0.1f;
    input->_sencevity = 0.01f;
    input->_sencevityDistMin = 1;
    input->_sencevityDistMax = 3;
    struct Case {
        float scroll;
        float zoom;
        float distance;
        float pan;  // rig movement for a 100-pixel drag to the right
    };
    // The zoom carries over from row to row, so their order matters. A scroll is scaled by 0.1 and
    // taken off the zoom, which is held in 0 to 1: -3 adds 0.3 to the 0 before it. The distance is
    // then 8 + 0.3 * 12 = 11.6 and the pan factor 1 + 0.3 * 2 = 1.6, so 100 pixels * 0.01 * 1.6
    // move the rig by 1.6, against the drag.
    const Case cases[] = {{100, 0, 8, -1}, {-3, 0.3f, 11.6f, -1.6f}, {-100, 1, 20, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        input->ProcessScroll(c.scroll);
        EXPECT_NEAR(input->ZoomAmount(), c.zoom, 1e-5f);
        EXPECT_NEAR(camera->transform().localPosition().z, -c.distance, 1e-4f);
        rig->transform().SetPosition({0, 0, 0});
        driver.Drag({500, 300}, {600, 300}, 4);
        Frames(6);
        EXPECT_NEAR(rig->transform().position().x, c.pan, 1e-3f);
        EXPECT_EQ(Selection(), nullptr);  // the release at the end of a drag taps nothing
    }
}

TEST_F(SelectionTest, LiftingAFingerOfAPinchKeepsPanningOffForTheTimeout) {
    BuildWorld();
    input->_disableScrollTimeout = 0.5f;
    driver.Pinch({960, 540}, 100, 300, 3);
    // No touch is left by now, but the gesture still counts as a scroll until the 0.5 s have
    // passed.
    Frames(5);
    EXPECT_EQ(input->Touches(), 0);
    EXPECT_TRUE(input->IsScroll());
    driver.Drag({500, 300}, {600, 300}, 4);
    Frames(6);
    EXPECT_NEAR(rig->transform().position().x, 0, 1e-6f);
    // 30 frames are 0.5 s by themselves, so the timeout has run out whatever passed before.
    Frames(30);
    EXPECT_FALSE(input->IsScroll());
    driver.Drag({500, 300}, {600, 300}, 4);
    Frames(6);
    // Only the direction is checked, since this test leaves the pan sensitivity at its default.
    EXPECT_LT(rig->transform().position().x, 0);

    // Locked: no pan, but taps still select.
    input->Lock();
    rig->transform().SetPosition({0, 0, 0});
    driver.Drag({500, 300}, {600, 300}, 4);
    Frames(6);
    EXPECT_NEAR(rig->transform().position().x, 0, 1e-6f);
    TapOn("Site");
    EXPECT_EQ(Selection(), static_cast<ISelectedEntity*>(site));
}

}  // namespace
}  // namespace ui_testing
