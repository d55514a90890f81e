#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gen/contexts.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/sdk/ad_network.hpp"
#include "platform/sdk/analytics_sdk.hpp"
#include "platform/sdk/app_services_core.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "platform/sdk/callback_queue.hpp"
#include "platform/sdk/social_sdk.hpp"
#include "platform/tween/tween_manager.hpp"
#include "scene_injector.hpp"
#include "starting_cards.hpp"

namespace Core {
class GameController;
}

namespace Storage {
class ILocalClock;
}

namespace tavern::app {

// Where the game's content (content/, localisation/en.json and new_game.json below `assets`)
// and the player's data are, and how its randomness is seeded.
struct HostSettings {
    std::filesystem::path assets;
    std::filesystem::path data;
    std::uint32_t seed = 1;
    // The scene the game runs.
    std::string scene = "Main";
    // The clock of dates (save stamps, time away) when not the device's; the caller keeps it
    // alive while the host runs.
    Storage::ILocalClock* clock = nullptr;
    // Whether the developer's debug objects (the scene "Debug") join the game's scene.
    bool debugTools = false;
};

// The composition of one running game: its own Contexts (the shared root from its making and
// whenever it runs a frame or quits, so that hosts side by side each keep to their own), the
// headless engine with the content loaded and the main scene running, the platform services in
// the project-wide container, and the scene container that the installers fill in the order
// the content's installer list gives them (content/installers/installers.json). The scene's
// GameController starts the systems loop in the first frame; its StoreDataTrigger loads the
// save in the data folder shortly after, or begins a new game.
class GameHost {
public:
    // AppError with the file and field of a bad asset, or with what kept the scene from
    // starting.
    explicit GameHost(const HostSettings& settings);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // One frame of `dt` seconds of game time.
    void Frame(float dt);
    // The quit notice: every component hears it once (the save service saves here).
    void Quit();

    Contexts& contexts() { return contexts_; }
    engine::Engine& engine() { return *engine_; }
    di::Container& container() { return container_; }
    // The cards a new game hands the player.
    const StartingCards& startingCards() const { return startingCards_; }

private:
    void RegisterTypes();
    void LoadContent(const std::filesystem::path& assets);
    void StartScene(const std::string& scene, bool debugTools);
    void LoadDebugScene(Core::GameController& controller);

    Contexts contexts_;
    sdk::CallbackQueue sdkCallbacks_;
    sdk::SocialSdk social_;
    sdk::AppServicesCore appServices_{sdkCallbacks_};
    sdk::AnalyticsSdk analytics_{sdkCallbacks_};
    // The ad network answers on threads of its own, as on a phone.
    sdk::CallbackQueue adCallbacks_{sdk::DeliveryMode::WorkerThread};
    sdk::AdNetwork adNetwork_{adCallbacks_};
    sdk::AttributionSdk attribution_;
    rx::MessageBroker broker_;
    graph::ContainerTaskRegistry tasks_;
    l10n::LocalisationTable texts_;
    di::Container project_;
    di::Container container_{&project_};
    SceneInjector injector_{container_};
    StartingCards startingCards_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<tween::TweenManager> tweens_;
    std::unique_ptr<graph::EngineGraphRuntime> graphs_;
};

}  // namespace tavern::app
