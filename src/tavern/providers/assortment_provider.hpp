#pragma once

#include <vector>

#include "platform/di/deps.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "tavern/providers/i_assortment_provider.hpp"

class Contexts;
class InventoryEntity;
class InventoryScriptableEntity;
class PlacementEntity;

namespace ecs {
template <class TEntity>
class Group;
}

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace Core::Scriptables {

// The assortment provider as a configuration asset. The container binds a copy and injects
// the contexts and the engine (for its shared random source) into it.
class AssortmentProvider : public engine::Asset, public Core::Services::IAssortmentProvider {
public:
    using Interfaces = di::Types<Core::Services::IAssortmentProvider>;
    using ConstructDeps = di::Deps<Contexts, engine::Engine>;

    AssortmentProvider() = default;
    // The container hands out copies of the asset; a copy has no identifier of its own.
    AssortmentProvider(const AssortmentProvider& other);
    AssortmentProvider& operator=(const AssortmentProvider&) = delete;

    void Fields(engine::FieldVisitor& visit) override;
    void Construct(Contexts& contexts, engine::Engine& engine);

    std::vector<InventoryEntity*> GetAvailableGuestItems(const UnitEntity* guest) const override;
    // A new item, ready to order, of a definition drawn uniformly from those that placements
    // keep in stock (each counted once); it has no owner and no storage.
    InventoryEntity* GetEnsuredGuestItem(const UnitEntity* guest) override;
    std::vector<InventoryEntity*> GetAvailableItems() const override;

    // The items flagged ReadyToOrder and not Destroyed, in the group's order.
    std::vector<InventoryEntity*> GetBaseItems() const;

    const std::vector<const InventoryScriptableEntity*>& DefaultAssortment() const {
        return _defaultAssortment;
    }

private:
    // Raises std::logic_error before Construct.
    Contexts& contexts() const;

    std::vector<const InventoryScriptableEntity*> _defaultAssortment;
    Contexts* _contexts = nullptr;
    engine::Random* _random = nullptr;
    ecs::Group<InventoryEntity>* _readyItems = nullptr;
    ecs::Group<PlacementEntity>* _ensuringPlacements = nullptr;
};

}  // namespace Core::Scriptables
