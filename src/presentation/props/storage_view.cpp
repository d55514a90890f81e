/*
 * Keeps a map from inventory items to the models instantiated for them, and moves or creates
 * models as the placement's storage list changes. Setup subscribes to the storage and to items
 * leaving the inventory group; the ready-to-order notices then toggle a model's visibility through
 * the same map. The map holds weak references, because the scene owns the models and may remove
 * them first.
 */
#include "presentation/props/storage_view.hpp"

#include <stdexcept>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"

namespace View::Behaviors {

namespace {

void PlaceOn(engine::GameObject& object, const engine::Transform& slot) {
    object.transform().SetPosition(slot.position());
    object.transform().SetRotation(slot.rotation());
}

}  // namespace

void StorageView::Setup(ecs::Entity& entity) {
    auto* placement = dynamic_cast<PlacementEntity*>(&entity);
    if (placement == nullptr) {
        throw std::invalid_argument("StorageView on " + gameObject().name() + ": " +
                                    entity.ToString() + " is not a placement");
    }
    _entity = placement;
    _objects.clear();

    // A destroyed entity leaves every group, and reads as disabled while it does.
    Contexts& contexts = _contexts != nullptr ? *_contexts : Contexts::sharedInstance();
    // Setup may run again on the same view, so the earlier subscription is ended before a new one
    // replaces it.
    _itemsLeaving.Unsubscribe();
    _itemsLeaving =
        contexts.inventory()
            .GetGroup(InventoryMatcher::Asset())
            .OnEntityRemoved.Subscribe(
                [this](ecs::Group<InventoryEntity>&, InventoryEntity* item, int, ecs::IComponent*) {
                    // A live item that merely loses its Asset component leaves this group too. It
                    // still reads as enabled, so its model stays.
                    if (!item->isEnabled()) {
                        OnItemDestroyed(item);
                    }
                });

    _entity->AddItemsStorageListener(this);
    // Items stored before the view was bound raise no change notice, so the current list is shown
    // by a direct call.
    if (_entity->hasItemsStorage()) {
        OnItemsStorage(_entity, _entity->itemsStorage()->Items, _entity->itemsStorage()->Capacity);
    }
}

void StorageView::OnItemsStorage(PlacementEntity* /*entity*/,
                                 const std::vector<InventoryEntity*>& items, int32_t /*capacity*/) {
    for (std::size_t k = 0; k < items.size(); ++k) {
        InventoryEntity* item = items[k];
        // An item beyond the shelf has nowhere to go.
        const engine::Transform* slot = k < _points.size() ? _points[k] : nullptr;
        if (item == nullptr || slot == nullptr) {
            continue;
        }
        // An item that already has a model is moved to its new slot and not instantiated again. If
        // the list goes from A, B to B, the model of B moves from slot 1 to slot 0.
        if (engine::GameObject* shown = ShownObject(item)) {
            PlaceOn(*shown, *slot);
            continue;
        }
        const InventoryScriptableEntity* definition =
            item->hasAsset() ? item->asset()->Value : nullptr;
        if (definition == nullptr || definition->ViewTarget == nullptr) {
            continue;
        }
        // Listening starts together with the model, so items without a definition or a view prefab
        // are never subscribed to.
        item->AddReadyToOrderListener(this);
        item->AddReadyToOrderRemovedListener(this);
        engine::GameObject& object = gameObject().scene().Instantiate(*definition->ViewTarget);
        PlaceOn(object, *slot);
        _objects[item] = engine::WeakRef<engine::GameObject>(&object);
    }
}

void StorageView::OnReadyToOrder(InventoryEntity* entity) {
    SetShown(entity, true);
}

void StorageView::OnReadyToOrderRemoved(InventoryEntity* entity) {
    SetShown(entity, false);
}

engine::GameObject* StorageView::ShownObject(const InventoryEntity* item) const {
    const auto found = _objects.find(item);
    return found == _objects.end() ? nullptr : found->second.get();
}

void StorageView::Fields(engine::FieldVisitor& visit) {
    visit("_points", _points);
}

void StorageView::OnDestroy() {
    // The callback captures this view, so it must be cut off before the view goes away.
    _itemsLeaving.Unsubscribe();
    for (const auto& [item, object] : _objects) {
        // The map is keyed by const pointers so that ShownObject can search with one. The items
        // arrived as non-const pointers in OnItemsStorage, so casting back is valid.
        auto* listened = const_cast<InventoryEntity*>(item);
        if (!listened->isEnabled()) {
            continue;
        }
        if (listened->hasReadyToOrderListener()) {
            listened->RemoveReadyToOrderListener(this);
        }
        if (listened->hasReadyToOrderRemovedListener()) {
            listened->RemoveReadyToOrderRemovedListener(this);
        }
    }
    if (_entity != nullptr && _entity->isEnabled() && _entity->hasItemsStorageListener()) {
        _entity->RemoveItemsStorageListener(this);
    }
    _entity = nullptr;
    // The models are not parented to the shelf; when a view swap replaces the shelf, the new
    // one shows the items again, so these would stay behind as copies.
    for (auto& [item, object] : _objects) {
        // The reference can still yield an object already marked as destroyed, for example when
        // the whole scene is torn down; it is not destroyed a second time.
        if (engine::GameObject* shown = object.get(); shown != nullptr && !shown->isDestroyed()) {
            engine::Destroy(*shown);
        }
    }
    _objects.clear();
}

void StorageView::OnItemDestroyed(InventoryEntity* item) {
    // The group covers the items of the whole inventory, so many that leave it were never shown on
    // this shelf.
    const auto found = _objects.find(item);
    if (found == _objects.end()) {
        return;
    }
    if (engine::GameObject* object = found->second.get()) {
        engine::Destroy(*object);
    }
    // The key is a raw pointer; an entry left behind could be mistaken for a later item at the
    // same address.
    _objects.erase(found);
}

void StorageView::SetShown(InventoryEntity* item, bool shown) {
    if (engine::GameObject* object = ShownObject(item)) {
        object->SetActive(shown);
    }
}

}  // namespace View::Behaviors
