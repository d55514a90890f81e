#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

class Contexts;

namespace Core::Systems::Unit {

// Destroys the units flagged Destroyed at the end of the frame: a seated unit first leaves its
// placement's seats and is no longer any worker's client, its scene object is unlinked and
// destroyed, then the entity goes. Units without a scene object (idle card workers) go too, so
// a load that flags every unit leaves none behind. The effects acting on a unit go with it.
class DestroyUnitSystem : public GroupCleanupSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit DestroyUnitSystem(Contexts& contexts);

protected:
    void Clean(UnitEntity& unit) override;

private:
    Contexts& _contexts;
    ecs::Group<UnitEntity>& _clients;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::DestroyUnitSystem);
