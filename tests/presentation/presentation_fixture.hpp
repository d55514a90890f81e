#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "gen/assets/definition_asset_types.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/scene.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/presentation_types.hpp"
#include "tests/support/headless_fixture.hpp"

namespace presentation_testing {

MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

// Injects the presentation's scene components of every copy and loaded scene from the
// test's scene container.
class TestInjector : public engine::IInjector {
public:
    explicit TestInjector(di::Container& container) : _container(container) {}
    void InjectGameObject(engine::GameObject& root) override {
        for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
            View::InjectPresentationComponent(_container, *component);
        }
        ++injected;
    }
    int injected = 0;

private:
    di::Container& _container;
};

// A headless world with the presentation's types registered, a tween manager, a scene
// injector bound in the scene container, and a scene of templates that never runs.
class PresentationTest : public tavern::testing::HeadlessFixture {
protected:
    PresentationTest() : tweens(std::make_unique<tween::TweenManager>(*engine)) {
        BindContexts();
        project.Bind<tween::TweenManager>().FromInstance(*tweens);
        container.Bind<engine::IInjector>().FromInstance(injector);
        RegisterDefinitionAssets(engine->assetTypes());
        View::RegisterPresentationTypes(engine->assetTypes(), engine->componentTypes());
        scene();
    }

    ~PresentationTest() override {
        // The tweens leave the engine's frame hook first; then the scene objects go, before
        // the templates they were copied from.
        tweens.reset();
        engine.reset();
    }

    // Loads one asset file holding `json` (an entry or an array of entries).
    void LoadAssets(const std::string& json) {
        const auto path = dataPath / ("assets_" + std::to_string(++_files) + ".json");
        std::ofstream(path) << json;
        engine->assets().LoadFile(path);
    }

    engine::GameObject& Template(std::string name, engine::Transform* parent = nullptr) {
        return templates.CreateGameObject(std::move(name), parent);
    }

    engine::GameObject& Object(std::string name, engine::Transform* parent = nullptr) {
        return scene().CreateGameObject(std::move(name), parent);
    }

    // A unit whose scene object is `object`.
    UnitEntity* Unit(engine::GameObject* object) {
        UnitEntity* unit = contexts.unit().CreateEntity();
        if (object != nullptr) {
            unit->AddGameObject(object);
        }
        return unit;
    }

    std::unique_ptr<tween::TweenManager> tweens;
    TestInjector injector{container};
    engine::Scene templates{"Templates"};

private:
    int _files = 0;
};

}  // namespace presentation_testing
