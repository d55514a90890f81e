#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Systems::Placement {

// Keeps the items a storage must always offer in stock: whenever the storage changes, every
// ensured template that no stored item is made from gets a new item, ready to order, beyond
// the storage's capacity if need be.
class ItemsStorageEnsureSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit ItemsStorageEnsureSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    Contexts& _contexts;
};

TAVERN_REGISTER_SYSTEM(ItemsStorageEnsureSystem);

}  // namespace Core::Systems::Placement
