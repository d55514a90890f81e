#pragma once

#include <vector>

class InventoryEntity;
class UnitEntity;

namespace Core::Services {

// What guests can order: the items ready to order, and a freshly made one of a kind the
// tavern keeps in stock when there are none.
class IAssortmentProvider {
public:
    virtual ~IAssortmentProvider() = default;

    // The items the guest can order now (the same for every guest), as a new list.
    virtual std::vector<InventoryEntity*> GetAvailableGuestItems(const UnitEntity* guest) const = 0;
    // A new item for the guest to order when the list is empty; nullptr when no placement
    // keeps any item in stock.
    virtual InventoryEntity* GetEnsuredGuestItem(const UnitEntity* guest) = 0;
    // The items that can be ordered now, as a new list.
    virtual std::vector<InventoryEntity*> GetAvailableItems() const = 0;
};

}  // namespace Core::Services
