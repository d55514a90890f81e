#pragma once

#include <unordered_map>
#include <vector>

#include "gen/inventory/i_ready_to_order_listener.hpp"
#include "gen/inventory/i_ready_to_order_removed_listener.hpp"
#include "gen/placement/i_items_storage_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

class Contexts;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace View::Behaviors {

// Shows each item a storage placement holds as its model on the shelf slot of its place in
// the list, hidden while a guest has ordered it, gone with the item. Without injection it
// uses the shared contexts root.
class StorageView : public engine::Component,
                    public Core::Behaviors::IEntityGameObjectListener,
                    public IItemsStorageListener,
                    public IReadyToOrderListener,
                    public IReadyToOrderRemovedListener {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    // Raises std::invalid_argument for an entity that is not a placement.
    void Setup(ecs::Entity& entity) override;
    void OnItemsStorage(PlacementEntity* entity, const std::vector<InventoryEntity*>& items,
                        int32_t capacity) override;
    void OnReadyToOrder(InventoryEntity* entity) override;
    void OnReadyToOrderRemoved(InventoryEntity* entity) override;

    // The model shown for `item`; nullptr when none is.
    engine::GameObject* ShownObject(const InventoryEntity* item) const;

    void Fields(engine::FieldVisitor& visit) override;

    std::vector<engine::Transform*> _points;

protected:
    void OnDestroy() override;

private:
    void OnItemDestroyed(InventoryEntity* item);
    void SetShown(InventoryEntity* item, bool shown);

    Contexts* _contexts = nullptr;
    PlacementEntity* _entity = nullptr;
    std::unordered_map<const InventoryEntity*, engine::WeakRef<engine::GameObject>> _objects;
    ecs::Subscription _itemsLeaving;
};

}  // namespace View::Behaviors
