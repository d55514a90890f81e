#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/game_controller.hpp"
#include "gen/contexts.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/sdk/ad_network.hpp"
#include "platform/sdk/analytics_sdk.hpp"
#include "platform/sdk/app_services_core.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "platform/sdk/callback_queue.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "tests/support/test_folder.hpp"

namespace tavern::testing {

// Makes `contexts` the shared contexts root while it lives, then leaves none shared.
class ScopedSharedContexts {
public:
    explicit ScopedSharedContexts(Contexts& contexts) { Contexts::sharedInstance(&contexts); }
    ~ScopedSharedContexts() { Contexts::sharedInstance(nullptr); }
    ScopedSharedContexts(const ScopedSharedContexts&) = delete;
    ScopedSharedContexts& operator=(const ScopedSharedContexts&) = delete;
};

// A fresh game world per test: its own Contexts (the shared root for the test's duration),
// a headless engine with one running scene and its own data folder, the platform services
// bound in a project-wide container (engine::Engine, rx::MessageBroker, sdk::SocialSdk,
// sdk::AppServicesCore, sdk::AnalyticsSdk, sdk::AdNetwork, sdk::AttributionSdk), and a scene
// container below it for the game's bindings. Members go in the reverse order: the engine (and
// every scene component) first, then the containers, then the contexts.
class HeadlessFixture : public ::testing::Test {
protected:
    HeadlessFixture()
        : dataPath(std::filesystem::path(::testing::TempDir()) / TestFolderName()),
          engine(std::make_unique<engine::Engine>(dataPath)) {
        project.Bind<engine::Engine>().FromInstance(*engine);
        project.Bind<rx::MessageBroker>().FromInstance(broker);
        project.Bind<sdk::SocialSdk>().FromInstance(social);
        project.Bind<sdk::AppServicesCore>().FromInstance(appServices);
        project.Bind<sdk::AnalyticsSdk>().FromInstance(analytics);
        project.Bind<sdk::AdNetwork>().FromInstance(adNetwork);
        project.Bind<sdk::AttributionSdk>().FromInstance(attribution);
    }

    ~HeadlessFixture() override {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataPath, ignored);
    }

    // The scene the test builds in, made on first use.
    engine::Scene& scene() {
        if (scene_ == nullptr) {
            scene_ = &engine->CreateScene("Main");
        }
        return *scene_;
    }

    // Binds the test's contexts root in the scene container.
    void BindContexts() { container.Bind<Contexts>().FromInstance(contexts); }

    // A GameController on a new object of the scene, built by the scene container (as the
    // scene's injection does); it starts, and so initialises its layers, in the next frame.
    Core::GameController& AddGameController(bool enableDebug = false) {
        auto& controller = scene()
                               .CreateGameObject("GameController")
                               .AddComponent<Core::GameController>(enableDebug);
        container.Inject(controller);
        return controller;
    }

    // Runs `count` frames of `dt` seconds each.
    void Frames(int count = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine->Frame(dt);
        }
    }

    // Lets the SDK stand-ins answer (their answers then post to the main thread).
    void PumpSdk() { sdkCallbacks.Pump(); }

    std::vector<std::string> LogLines(engine::LogType type = engine::LogType::Info) const {
        return engine->log().Lines(type);
    }

    Contexts contexts;
    ScopedSharedContexts sharedContexts{contexts};
    sdk::CallbackQueue sdkCallbacks;
    sdk::SocialSdk social;
    sdk::AppServicesCore appServices{sdkCallbacks};
    sdk::AnalyticsSdk analytics{sdkCallbacks};
    // The ad network answers on worker threads (pump adCallbacks), as on a phone.
    sdk::CallbackQueue adCallbacks{sdk::DeliveryMode::WorkerThread};
    sdk::AdNetwork adNetwork{adCallbacks};
    sdk::AttributionSdk attribution;
    rx::MessageBroker broker;
    di::Container project;
    di::Container container{&project};
    std::filesystem::path dataPath;
    std::unique_ptr<engine::Engine> engine;

private:
    // One folder per test and process, so parallel test runs (of other checkouts too) never
    // share data.
    static std::string TestFolderName() { return testing::TestFolderName("tavern_"); }

    engine::Scene* scene_ = nullptr;
};

}  // namespace tavern::testing
