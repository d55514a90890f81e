#pragma once

class UnitEntity;

namespace Core::Systems {

// A guest's order claims its item: the item stops being ready to order while the order holds
// it. When the order goes or is replaced by another, the claim ends with it.
class OrderRelease {
public:
    OrderRelease() = delete;

    // Makes the item of a guest's current order ready to order again, unless it is gone or on
    // its way out. Call it before the guest's Order is removed or replaced with another item.
    // Nothing for a unit that is not a guest: a worker's order only points at its client's.
    static void Release(UnitEntity& unit);
};

}  // namespace Core::Systems
