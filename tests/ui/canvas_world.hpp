#pragma once

#include <memory>
#include <string>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/template_asset.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "platform/ui/ui_types.hpp"
#include "presentation/presentation_types.hpp"
#include "ui/ui_types.hpp"

namespace ui_testing {

// A canvas over a game fixture `Base` (a HeadlessFixture): the interface's types registered, a
// 1920x1080 screen, a canvas with an event system, a main camera, the scene injector that
// injects the interface's components from the scene container, a localisation table, and the
// driver that taps the canvas. Screens are templates of the test's assets, made under the
// canvas before the loop starts.
template <class Base>
class CanvasWorld : public Base {
protected:
    CanvasWorld() : tweens(std::make_unique<tween::TweenManager>(*this->engine)) {
        this->engine->screen() = {1920, 1080};
        this->project.template Bind<tween::TweenManager>().FromInstance(*tweens);
        this->project.template Bind<l10n::LocalisationTable>().FromInstance(texts);
        this->container.template Bind<engine::IInjector>().FromInstance(injector);
        if (!this->engine->assetTypes().Contains("Sprite")) {
            ui::RegisterUiTypes(this->engine->assetTypes(), this->engine->componentTypes());
        }
        View::RegisterPresentationTypes(this->engine->assetTypes(), this->engine->componentTypes());
        UI::RegisterUITypes(this->engine->assetTypes(), this->engine->componentTypes());
        canvasObject = &this->scene().CreateGameObject("Canvas");
        canvasObject->template AddComponent<ui::RectTransform>();
        canvasObject->template AddComponent<ui::Canvas>();
        this->scene().CreateGameObject("EventSystem").template AddComponent<ui::EventSystem>();
        engine::GameObject& cameraObject = this->scene().CreateGameObject("Camera");
        camera = &cameraObject.template AddComponent<engine::Camera>();
        this->contexts.game().ReplaceMainCamera(camera);
    }

    ~CanvasWorld() override {
        tweens.reset();
        this->engine.reset();
    }

    // A copy of the template `id` under the canvas, left to InjectScreens: the loop finds the
    // screen's systems when it is built, the scene container has the game's bindings after.
    engine::GameObject& Screen(const std::string& id) {
        const auto& original = this->engine->assets().template Get<engine::Template>(id);
        return engine::Instantiate(original.root(), canvasObject->transform());
    }
    // Injects the components of everything under the canvas, as the scene's injection would.
    void InjectScreens() { injector.InjectGameObject(*canvasObject); }

    // Taps the element at the path below the canvas; the tap lands in the next frame.
    void Tap(const std::string& path) {
        const ui::TapResult result = driver.Click("Canvas/" + path);
        ASSERT_TRUE(result.ok()) << path << ": " << result.message << " (" << result.took << ")";
    }

    std::string TextAt(const std::string& path) {
        engine::GameObject* object = driver.Find("Canvas/" + path);
        auto* text = object != nullptr ? object->template GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<none at " + path + ">";
    }

    class Injector : public engine::IInjector {
    public:
        explicit Injector(di::Container& container) : _container(container) {}
        void InjectGameObject(engine::GameObject& root) override {
            for (engine::Component* component :
                 root.GetComponentsInChildren<engine::Component>(true)) {
                UI::InjectUIComponent(_container, *component);
            }
        }

    private:
        di::Container& _container;
    };

    l10n::LocalisationTable texts;
    ui::UiDriver driver{*this->engine};
    std::unique_ptr<tween::TweenManager> tweens;
    Injector injector{this->container};
    engine::Scene templates{"Templates"};
    engine::GameObject* canvasObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace ui_testing
