/*
 * Keeps one fixed tile in step with the inventory by narrowing an update observer to entities
 * whose asset is the chosen template. Construct makes a UI entity for the tile, shows the
 * placeholder and subscribes; after that OnEntity picks out matching entities and SetupItemView
 * moves the tile onto them. OnDestroy drops the observer before the UI entity, so no update can
 * arrive for a tile that is being taken down.
 */
#include "ui/meta/inventory/ui_inventory_item_setup_by_asset.hpp"

#include "frame/group_observer_extensions.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/meta/inventory/ui_inventory_item_view.hpp"

namespace UI {

void UIInventoryItemSetupByAsset::Construct(Contexts& contexts) {
    _uiEntity = contexts.uI().CreateEntity();
    if (auto* rect = GetComponent<ui::RectTransform>()) {
        _uiEntity->AddRect(engine::WeakRef<ui::RectTransform>(rect));
    }
    _item = GetComponent<UIEntityLinkedElement<InventoryEntity>>();
    // With no linked element on the object there is nothing to bind, so no observer is made. The
    // UI entity exists by now and is still destroyed in OnDestroy.
    if (_item == nullptr) {
        return;
    }
    _item->SetOwner(_owner.get());
    if (auto* view = dynamic_cast<UIInventoryItemView*>(_item); view != nullptr && _asset) {
        view->SetupDefaults(*_asset, "0");
    }
    _observer = Common::GroupObserverExtensions::CreateUpdateObserver(
        contexts.inventory(),
        InventoryMatcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::PrimaryItem()}));
    _observer->Subscribe([this](InventoryEntity* entity) { OnEntity(entity); }, lifetime());
}

void UIInventoryItemSetupByAsset::OnEntity(InventoryEntity* entity) {
    if (_asset != nullptr && entity->isEnabled() && entity->hasAsset() &&
        entity->asset()->Value == _asset) {
        SetupItemView(entity);
    }
}

void UIInventoryItemSetupByAsset::SetupItemView(InventoryEntity* entity) {
    // Any change of the bound entity reaches the observer again: binding it twice would register
    // its listeners twice.
    if (_item == nullptr || entity == nullptr || _item->TargetEntity() == entity) {
        return;
    }
    // The old entity has to be released while it is still the target: a view's OnClear finds the
    // listeners to remove through TargetEntity(), which Setup replaces.
    _item->ForceClear();
    _item->Setup(_uiEntity, entity);
}

void UIInventoryItemSetupByAsset::OnDestroy() {
    _observer.reset();
    if (_uiEntity != nullptr && _uiEntity->isEnabled()) {
        _uiEntity->Destroy();
    }
    _uiEntity = nullptr;
}

void UIInventoryItemSetupByAsset::Fields(engine::FieldVisitor& visit) {
    visit("_asset", _asset);
    visit("_owner", _owner);
}

}  // namespace UI
