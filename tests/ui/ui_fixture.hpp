#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "frame/system_registry.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/ui.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/scene.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "platform/ui/ui_types.hpp"
#include "presentation/presentation_types.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tests/support/headless_fixture.hpp"
#include "ui/items/icon_view_provider.hpp"
#include "ui/ui_installer.hpp"
#include "ui/ui_types.hpp"

namespace ui_testing {

// Injects the interface's scene components of every copy from the test's scene container.
class UIInjector : public engine::IInjector {
public:
    explicit UIInjector(di::Container& container) : _container(container) {}
    void InjectGameObject(engine::GameObject& root) override {
        for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
            UI::InjectUIComponent(_container, *component);
        }
    }

private:
    di::Container& _container;
};

// A headless world on a 1920x1080 screen with the UI types registered, a canvas with an event
// system, a main camera at the origin looking along +Z, and the UI installed in the loop that
// Start() builds.
class UITest : public tavern::testing::HeadlessFixture {
protected:
    UITest() : tweens(std::make_unique<tween::TweenManager>(*engine)) {
        engine->screen() = {1920, 1080};
        BindContexts();
        project.Bind<tween::TweenManager>().FromInstance(*tweens);
        container.Bind<engine::IInjector>().FromInstance(injector);
        RegisterDefinitionAssets(engine->assetTypes());
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        ui::RegisterUiTypes(engine->assetTypes(), engine->componentTypes());
        View::RegisterPresentationTypes(engine->assetTypes(), engine->componentTypes());
        UI::RegisterUITypes(engine->assetTypes(), engine->componentTypes());
        canvasObject = &scene().CreateGameObject("Canvas");
        canvasObject->AddComponent<ui::RectTransform>();
        canvasObject->AddComponent<ui::Canvas>();
        scene().CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
        engine::GameObject& cameraObject = scene().CreateGameObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        contexts.game().ReplaceMainCamera(camera);
    }

    ~UITest() override {
        tweens.reset();
        engine.reset();
    }

    // Binds the plain systems and the UI installer, then the loop starts in the next frame.
    void Start() {
        for (const Core::SystemClass* system : Core::SystemRegistry::Game().PlainSystems()) {
            system->bindSingle(container);
        }
        auto& provider = engine->assets().Create<UI::IconViewProvider>("ui.icon_views");
        UI::UIInstaller installer;
        installer._iconViewProvider = &provider;
        installer.InstallBindings(container);
        container.Start();
        AddGameController();
    }

    // Loads one asset file holding `json` (an entry or an array of entries).
    void LoadAssets(const std::string& json) {
        const auto path = dataPath / ("assets_" + std::to_string(++_files) + ".json");
        std::ofstream(path) << json;
        engine->assets().LoadFile(path);
    }

    // A rect of `size` under `parent` (the canvas by default), anchored at the parent's
    // lower left with its own pivot there too.
    ui::RectTransform& Rect(const std::string& name, glm::vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene().CreateGameObject(
            name, &(parent != nullptr ? *parent : *canvasObject).transform());
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = size;
        return rect;
    }

    // Injects a component made in code as the scene's injection would.
    template <class T>
    T& Injected(T& component) {
        UI::InjectUIComponent(container, component);
        return component;
    }

    ui::UiDriver driver{*engine};
    std::unique_ptr<tween::TweenManager> tweens;
    UIInjector injector{container};
    engine::Scene templates{"Templates"};
    engine::GameObject* canvasObject = nullptr;
    engine::Camera* camera = nullptr;

private:
    int _files = 0;
};

}  // namespace ui_testing
