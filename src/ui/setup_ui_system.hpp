#pragma once

#include <memory>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class GameObject;
}

namespace UI {

// Holds the two interface roots: the tavern's shown and the battle's hidden at start, then the
// battle's exactly while the local Game entity carries Combat.
class SetupUISystem : public Core::MonoReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    void Initialize() override;
    using MonoReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _strategyUI;
    engine::WeakRef<engine::GameObject> _battleUI;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<GameEntity>& context) override;
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Show(bool battle);

    Contexts* _contexts = nullptr;
};

TAVERN_REGISTER_SYSTEM(SetupUISystem);

}  // namespace UI
