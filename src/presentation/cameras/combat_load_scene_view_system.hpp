#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"

namespace View::Systems {

// Base of the systems that follow the battle with the scene and the main camera: reactive over
// the Game context.
class CombatSceneViewSystem : public Core::MonoReactiveSystem<GameEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    using MonoReactiveSystem::Execute;

protected:
    // The battle scene of the entity's zone; nullptr without a zone.
    static const std::string* SceneOf(const GameEntity& entity);
    // Makes the battle (or the strategy) camera the main camera, when the Game context holds it.
    void SwitchTo(bool battle);

    Contexts* _contexts = nullptr;
};

// When a battle starts, loads the zone's battle scene beside the tavern (nothing waits for
// it) and makes the battle camera the main camera.
class CombatLoadSceneViewSystem : public CombatSceneViewSystem {
public:
    using CombatSceneViewSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<GameEntity>& context) override;
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

// When a battle ends, unloads the zone's battle scene and makes the strategy camera the main
// camera again.
class CombatUnloadSceneViewSystem : public CombatSceneViewSystem {
public:
    using CombatSceneViewSystem::Execute;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<GameEntity>& context) override;
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(CombatLoadSceneViewSystem);
TAVERN_REGISTER_SYSTEM(CombatUnloadSceneViewSystem);

}  // namespace View::Systems
