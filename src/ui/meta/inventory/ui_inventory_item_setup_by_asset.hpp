#pragma once

#include <memory>

#include "frame/group_update_observer.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/ui.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class InventoryScriptableEntity;

namespace UI {

// Binds the tile on its own object, outside any list, to the player's stacked entity of one
// template (a wallet, a card stack): the template's icon and "0" until that entity exists, then
// the entity itself. The tile tells `_owner` what was tapped.
class UIInventoryItemSetupByAsset : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void SetupItemView(InventoryEntity* entity);
    UIEntityLinkedElement<InventoryEntity>* Item() const { return _item; }

    void Fields(engine::FieldVisitor& visit) override;

    const InventoryScriptableEntity* _asset = nullptr;
    engine::WeakRef<engine::GameObject> _owner;

protected:
    void OnDestroy() override;

private:
    void OnEntity(InventoryEntity* entity);

    UIEntityLinkedElement<InventoryEntity>* _item = nullptr;
    UIEntity* _uiEntity = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<InventoryEntity>> _observer;
};

}  // namespace UI
