/*
 * Builds a frame loop in which graph-driven tutorial code runs beside a local player, while
 * analytics events are kept in memory instead of sent. The constructor sets up the registry, the
 * graph runtime and the bindings before it starts the loop and creates the player, so components
 * injected later find their services. A test adds owners through the helpers, gives them graphs
 * parsed from JSON and moves time on frame by frame, then reads the recorded events back. The
 * fixture holds the parsed graphs and the created objects for the whole test, and its destructor
 * takes the objects down before the runtime.
 */
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/postprocess_actions_system.hpp"
#include "frame/system_type.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/graph_asset.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/tween/tween_manager.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"
#include "tutorial/tutorial_types.hpp"
#include "tutorial/ui_tutorial_locator.hpp"

namespace tavern::testing {

// The analytics events a test's tasks sent, in order.
class RecordingEventLogger : public Analytics::IEventLogger {
public:
    struct Event {
        std::string name;
        Analytics::EventParameters parameters;
    };
    void LogEvent(const std::string& eventName,
                  const std::optional<Analytics::EventParameters>& parameters) override {
        // A missing parameter list is stored as an empty one, so readers can loop over it without
        // checking an optional.
        events.push_back({eventName, parameters.value_or(Analytics::EventParameters{})});
    }
    std::vector<Event> events;
};

// The tutorial's world: the systems loop with its post-process queue (where load notices
// arrive), the graph runtime with the tutorial tasks, the overlay's services, a local player.
class TutorialFixture : public TavernFrameFixture {
protected:
    TutorialFixture() {
        // Must come before any call of Graph(), which resolves the task names in its JSON through
        // this registry.
        Tutorial::RegisterTutorialTasks(registry, *engine);
        graphs =
            std::make_unique<graph::EngineGraphRuntime>(*engine, registry.InjectorFor(container));
        project.Bind<graph::Runtime>().FromInstance(graphs->runtime());
        project.Bind<tween::TweenManager>().FromInstance(tweens);
        project.Bind<l10n::LocalisationTable>().FromInstance(texts);
        container.Bind<Analytics::IEventLogger>().FromInstance(analytics);
        container.Bind<Tutorial::UITutorialLocator>().AsSingle();
        StartLoop({Core::SystemType::Of<Common::PostprocessActionsSystem>()});
        player = contexts.player().CreateEntity();
        player->isLocal(true);
    }
    ~TutorialFixture() override {
        // The destroyed objects get one more frame while the graph runtime still exists; only then
        // is the runtime released.
        if (engine != nullptr) {
            for (engine::GameObject* object : objects) {
                engine::Destroy(*object);
            }
            Frames(1);
        }
        graphs.reset();
    }

    const graph::GraphAsset& Graph(const std::string& json) {
        // The reference stays valid until the fixture goes, because a std::list does not move its
        // elements when it grows.
        return loaded.emplace_back(
            graph::GraphAsset::FromJson("tutorial", nlohmann::json::parse(json), registry));
    }

    // One state running `actions` on `owner`, then "Done"; a frame runs.
    void RunActions(graph::FSMOwner& owner, const std::string& actions,
                    const std::string& variables) {
        // `variables` is a whole JSON object, while `actions` is the inside of an array: one
        // action object, or several with commas between them.
        owner.SwitchGraph(Graph(R"({"start": "Run", "variables": )" + variables +
                                R"(, "states": [{"name": "Run", "actions": [)" + actions +
                                R"(], "transitions": [{"to": "Done", "when": "finished"}]},
                                  {"name": "Done"}]})"));
        Frames(1);
    }

    // An object with a graph owner on unscaled time (as the tutorial's owners are).
    graph::FSMOwner& GraphOwner(const std::string& name) {
        engine::GameObject& object = scene().CreateGameObject(name);
        objects.push_back(&object);
        auto& owner = object.AddComponent<graph::FSMOwner>();
        container.Inject(owner);
        owner.SetUnscaledTime(true);
        return owner;
    }

    // The same with `T` beside it, injected as the scene does.
    template <class T>
    std::pair<graph::FSMOwner*, T*> Owner(const std::string& name) {
        graph::FSMOwner& owner = GraphOwner(name);
        auto& component = owner.gameObject().AddComponent<T>();
        container.Inject(component);
        return {&owner, &component};
    }

    // The local player as a load leaves it: flagged Loaded for a frame.
    void Load() {
        player->isLoaded(true);
        Frames(1);
        // Lowering the flag and running a frame makes the next call a fresh change, so a test can
        // load several times.
        player->isLoaded(false);
        Frames(1);
    }

    // Takes the "step" values of the "tutorial" events in sending order and skips other events and
    // keys. A step stored as anything but an int makes std::get throw.
    std::vector<int> TutorialSteps() const {
        std::vector<int> steps;
        for (const auto& event : analytics.events) {
            if (event.name == "tutorial") {
                for (const auto& [key, value] : event.parameters) {
                    if (key == "step") {
                        steps.push_back(std::get<int>(value));
                    }
                }
            }
        }
        return steps;
    }

    graph::ContainerTaskRegistry registry;
    tween::TweenManager tweens{*engine};
    l10n::LocalisationTable texts;
    RecordingEventLogger analytics;
    std::unique_ptr<graph::EngineGraphRuntime> graphs;
    std::list<graph::GraphAsset> loaded;
    // Destroyed at teardown, so a test that destroys its object itself must clear this list.
    std::vector<engine::GameObject*> objects;
    PlayerEntity* player = nullptr;
};

}  // namespace tavern::testing
