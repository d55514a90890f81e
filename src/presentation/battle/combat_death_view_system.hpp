#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/group_update_observer.hpp"
#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class GameObject;
}

namespace View::Systems {

// While a battle is on, a dead unit lies as a grave (the boss's, an enemy's or a hero's) where
// its battle view stood, and the view is hidden; a revived unit stands again. When the battle
// starts every unit of the player's side is shown so at once; when it ends every grave goes.
class CombatDeathViewSystem : public Core::MonoReactiveSystem<UnitEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    using MonoReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override;

    // The grave standing for `unit`; nullptr when it has none.
    engine::GameObject* GraveOf(const UnitEntity& unit) const;
    std::size_t graveCount() const { return _spawnedGraves.size(); }

    engine::GameObject* _graveHero = nullptr;
    engine::GameObject* _graveEnemy = nullptr;
    engine::GameObject* _graveBoss = nullptr;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
    void OnDestroy() override;

private:
    void Show(UnitEntity& unit);
    void OnBattleStarted();
    void DestroyGraves();

    Contexts* _contexts = nullptr;
    std::unordered_map<const UnitEntity*, engine::WeakRef<engine::GameObject>> _spawnedGraves;
    std::unique_ptr<Common::GroupUpdateObserver<GameEntity>> _noBattle;
    std::unique_ptr<Common::GroupUpdateObserver<GameEntity>> _battle;
};

TAVERN_REGISTER_SYSTEM(CombatDeathViewSystem);

}  // namespace View::Systems
