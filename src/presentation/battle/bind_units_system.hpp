#pragma once

#include <memory>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "presentation/battle/battle_spots.hpp"

namespace View::Systems {

// Stands every battle view on its spot: the enemy side's at the unit's CombatIndex for an
// enemy, the player's side's otherwise, with the spot's rotation. A unit beyond its side's
// spots stays where its view was made, with a warning.
class BindUnitsSystem : public Core::MonoReactiveSystem<UnitEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    using MonoReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override { spots.Fields(visit); }

    BattleSpots spots;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(BindUnitsSystem);

}  // namespace View::Systems
