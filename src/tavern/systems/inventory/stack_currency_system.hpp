#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Inventory {

// Adds a gained amount of a currency to its owner's wallet of that currency and lets the gain
// go, or makes the gain the owner's wallet when there is none yet. Within one batch the first
// gain for an owner without a wallet becomes the wallet and the later ones join it.
class StackCurrencySystem : public ecs::ReactiveSystem<InventoryEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit StackCurrencySystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(InventoryEntity* entity) override;
    void Execute(std::vector<InventoryEntity*>& entities) override;

private:
    Contexts& _contexts;
};

TAVERN_REGISTER_SYSTEM(StackCurrencySystem);

}  // namespace Core::Systems::Inventory
