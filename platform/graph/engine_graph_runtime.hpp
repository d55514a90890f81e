#pragma once

#include "platform/engine/frame_hooks.hpp"
#include "platform/graph/runtime.hpp"

namespace engine {
class AssetTypeRegistry;
class ComponentRegistry;
class Engine;
class Log;
}  // namespace engine

namespace graph {

/// The graph runtime of one engine: ticks every enabled owner once per frame at the engine's
/// after-update point (with the frame's scaled time step) and reports to the engine's log.
/// Bind `runtime()` in the project container so `FSMOwner`s are injected with it. Destroy it
/// before the engine; owners still in the engine's scenes then simply stop ticking.
class EngineGraphRuntime {
public:
    explicit EngineGraphRuntime(engine::Engine& engine, Injector injector = {});
    ~EngineGraphRuntime();
    EngineGraphRuntime(const EngineGraphRuntime&) = delete;
    EngineGraphRuntime& operator=(const EngineGraphRuntime&) = delete;

    Runtime& runtime() { return runtime_; }

private:
    class LogBridge : public LogSink {
    public:
        explicit LogBridge(engine::Log& log) : log_(log) {}
        void Log(LogLevel level, std::string_view message) override;

    private:
        engine::Log& log_;
    };

    engine::Engine& engine_;
    LogBridge log_;
    Runtime runtime_;
    engine::FrameHooks::Handle hook_;
};

/// Registers the graph types under the names asset, scene and template files use: the asset
/// "StateMachineGraph" (`StateMachineAsset`) and the components "FSMOwner" and "Blackboard".
void RegisterGraphTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components);

}  // namespace graph
