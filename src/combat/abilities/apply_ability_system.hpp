#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// An item's abilities are in force on the unit it belongs to, at the item's level and rank
// (1 when it has none): requested when it is linked to a unit or its level changes, cancelled
// on the unit it leaves when the link is removed or moved to another unit (or the item goes).
class ApplyAbilitySystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit ApplyAbilitySystem(Contexts& contexts);
    ~ApplyAbilitySystem() override;
    ApplyAbilitySystem(const ApplyAbilitySystem&) = delete;
    ApplyAbilitySystem& operator=(const ApplyAbilitySystem&) = delete;
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    // An item left the group of linked ability items, through `index` (`component` the record
    // that went or was replaced): the remove observer of the link.
    void OnLeft(InventoryEntity& item, int index, ecs::IComponent* component);

    Contexts& _contexts;
    ecs::Group<InventoryEntity>* _linked = nullptr;
    ecs::Subscription _removed;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::ApplyAbilitySystem);
