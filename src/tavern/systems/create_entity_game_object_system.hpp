#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "tavern/systems/i_game_object_linked_entity.hpp"

namespace Core::Systems {

// Turns the object template named by a placement's or unit's GameObject into a live scene
// object: instantiates it into the active scene (injected by the container's scene injector
// when one is bound), puts the copy into the same record in place (no further GameObject
// event), links copy and entity both ways and calls Setup on every entity listener of the
// copy's root. A replaced GameObject makes a new copy of whatever it then holds.
//
// Resolves engine::Engine from the container; engine::IInjector when bound.
class CreateEntityGameObjectSystem : public ecs::ReactiveSystem<IGameObjectLinkedEntity> {
public:
    using Inject = di::Deps<Contexts, di::Container>;
    CreateEntityGameObjectSystem(Contexts& contexts, di::Container& container);
    using ReactiveSystem::Execute;

protected:
    bool Filter(IGameObjectLinkedEntity* entity) override;
    void Execute(std::vector<IGameObjectLinkedEntity*>& entities) override;

private:
    di::Container& _container;
};

TAVERN_REGISTER_SYSTEM(CreateEntityGameObjectSystem);

}  // namespace Core::Systems
