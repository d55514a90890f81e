#pragma once

#include <vector>

#include "frame/scriptable_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

class Contexts;
class UnitScriptableEntity;

namespace engine {
class Engine;
}

namespace Core::Systems::Unit {

// Lets a guest in now and then, a configuration asset: after the start delay, and then after a
// random interval that shrinks geometrically with the local player's rank, it picks one of its
// guest definitions and spawns it when some placement it likes has a free seat.
class SpawnGuestsSystem : public ScriptableSystem, public ecs::IExecuteSystem {
public:
    using ConstructDeps = di::Deps<Contexts, engine::Engine>;
    void Construct(Contexts& contexts, engine::Engine& engine);

    void Execute() override;

    void Fields(engine::FieldVisitor& visit) override;

    float timer() const { return _timer; }
    float lastSpawnTime() const { return _lastSpawnTime; }

private:
    bool HasFreeSeatFor(const UnitScriptableEntity& guest) const;
    void Spawn(const UnitScriptableEntity& guest);

    float _startTimer = 0.0F;
    float _rankTimeExpBase = 1.0F;
    float _defaultTimerMin = 0.0F;
    float _defaultTimerMax = 0.0F;
    std::vector<const UnitScriptableEntity*> _variants;

    Contexts* _contexts = nullptr;
    engine::Engine* _engine = nullptr;
    ecs::Group<PlacementEntity>* _group = nullptr;
    float _lastSpawnTime = 0.0F;
    float _timer = 0.0F;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::SpawnGuestsSystem);
