/*
 * Connects the graph runtime to an engine: a frame hook drives the ticks, and a bridge turns graph
 * log levels into calls on the engine's log.
 */
#include "platform/graph/engine_graph_runtime.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/graph/blackboard_component.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"

namespace graph {

void EngineGraphRuntime::LogBridge::Log(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Info:
            log_.Info(std::string(message));
            break;
        case LogLevel::Warning:
            log_.Warning(std::string(message));
            break;
        case LogLevel::Error:
            log_.Error(std::string(message));
            break;
    }
}

// Members are built in declaration order, so the bridge exists before the runtime is given it.
EngineGraphRuntime::EngineGraphRuntime(engine::Engine& engine, Injector injector)
    : engine_(engine), log_(engine.log()), runtime_(log_, std::move(injector)) {
    // The hook captures this object, which is why copying is deleted and the destructor must
    // remove the hook.
    hook_ = engine.hooks().Add(engine::FramePoint::AfterUpdate, [this] {
        runtime_.Tick(engine_.time().deltaTime(), engine_.time().unscaledDeltaTime());
    });
}

// The body runs before the members are destroyed, so no later frame can tick a runtime that is
// gone.
EngineGraphRuntime::~EngineGraphRuntime() {
    engine_.hooks().Remove(hook_);
}

void RegisterGraphTypes(engine::AssetTypeRegistry& assets, engine::ComponentRegistry& components) {
    assets.Register<StateMachineAsset>("StateMachineGraph");
    components.Register<FSMOwner>("FSMOwner");
    components.Register<BlackboardComponent>("Blackboard");
}

}  // namespace graph
