#pragma once

#include "platform/di/deps.hpp"
#include "tavern/tasks/base/unit_entity_action.hpp"

class InventoryEntity;

namespace Core::Services {
class IAssortmentProvider;
}

namespace Core::Tasks {

// The guest's ordered item while it still exists: nullptr without an order, or when the item
// has been destroyed (disabled or flagged Destroyed) in the meantime, so the order counts as
// gone instead of touching a dead item.
InventoryEntity* LiveOrderItem(const UnitEntity& guest);

// Orders one of the items ready to order, at random, or, with none ready, a new item of a
// template that the placements keep ensured; the item is no longer ready to order and the
// guest's order is not complete. With nothing to order anywhere the guest keeps its state.
class GuestMakeOrder : public UnitEntityAction {
public:
    using ConstructDeps = di::Deps<Core::Services::IAssortmentProvider>;
    void Construct(Core::Services::IAssortmentProvider& assortment) {
        _assortmentProvider = &assortment;
    }

protected:
    void OnExecute() override;

private:
    Core::Services::IAssortmentProvider* _assortmentProvider = nullptr;
};

// Gives the ordered item back to the ready list (another guest may order it) and drops the
// order.
class GuestCancelOrder : public UnitEntityAction {
protected:
    void OnExecute() override;
};

// Destroys the ordered item (it has been eaten) and drops the order.
class ClearGuestOrder : public UnitEntityAction {
protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
