#pragma once

#include <memory>
#include <vector>

#include "frame/group_remove_observer.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace View::Systems {

// Takes the battle view off a unit that no longer stands in a battle (it lost its
// CombatIndex), and off every unit once the local Game entity's battle is gone.
class CleanupUnitBattleViewsSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit CleanupUnitBattleViewsSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

    // Unlinks and destroys the unit's battle view and removes BattleView.
    static void CleanupView(UnitEntity& unit);

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    void CleanupAll();

    Contexts& _contexts;
    // Lets the queued callbacks of a system that is gone do nothing.
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    std::unique_ptr<Common::GroupRemoveObserver<GameEntity>> _combatEnded;
};

TAVERN_REGISTER_SYSTEM(CleanupUnitBattleViewsSystem);

}  // namespace View::Systems
