#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"
#include "progression/items_provider.hpp"

class Contexts;
class IItemsProvider;

namespace Meta::Systems {

// Puts the item catalogue on the local Game entity when the loop initialises, where lootboxes
// look it up.
class InitMetaServices : public ecs::IInitializeSystem {
public:
    using Inject = di::Deps<Contexts, IItemsProvider>;
    InitMetaServices(Contexts& contexts, IItemsProvider& itemsProvider)
        : _contexts(contexts), _itemsProvider(itemsProvider) {}

    void Initialize() override;

private:
    Contexts& _contexts;
    IItemsProvider& _itemsProvider;
};

}  // namespace Meta::Systems

TAVERN_REGISTER_SYSTEM(Meta::Systems::InitMetaServices);
