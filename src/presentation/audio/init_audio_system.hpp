#pragma once

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"
#include "platform/engine/engine.hpp"

namespace Audio::Systems {

// At start-up takes the UI audio source from the first child of the engine's main camera.
class InitAudioSystem : public ecs::IInitializeSystem {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    InitAudioSystem(Contexts& contexts, engine::Engine& engine);

    void Initialize() override;

private:
    Contexts& _contexts;
    engine::Engine& _engine;
};

TAVERN_REGISTER_SYSTEM(InitAudioSystem);

}  // namespace Audio::Systems
