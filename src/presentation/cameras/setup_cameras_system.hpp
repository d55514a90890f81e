#pragma once

#include "frame/mono_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"

namespace engine {
class Camera;
}

namespace View::Systems {

// Hands the scene's two cameras to the Game context when injected; the strategy camera starts
// as the main camera.
class SetupCamerasSystem : public Core::MonoSystem, public ecs::IInitializeSystem {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Initialize() override {}

    void Fields(engine::FieldVisitor& visit) override;

    engine::Camera* _strategyCamera = nullptr;
    engine::Camera* _battleCamera = nullptr;
};

TAVERN_REGISTER_SYSTEM(SetupCamerasSystem);

}  // namespace View::Systems
