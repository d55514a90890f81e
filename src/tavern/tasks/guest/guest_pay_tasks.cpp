#include "tavern/tasks/guest/guest_pay_tasks.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "tavern/tasks/guest/guest_order_tasks.hpp"
#include "tavern/tasks/guest/unit_grade.hpp"

namespace Core::Tasks {

void GuestPay::OnExecute() {
    PlacementEntity& placement = *_unitEntity->placement()->Target;
    double wallet = _unitEntity->hasWallet() ? _unitEntity->wallet()->Value.Value() : 0.0;
    if (const InventoryEntity* item = LiveOrderItem(*_unitEntity);
        item != nullptr && item->hasPrice()) {
        wallet += item->price()->Amount.Value();
    }
    const double revenue = placement.hasRevenue() ? placement.revenue()->Amount.Value() : 0.0;
    // Worked out afresh rather than read from BaseRevenue, which is only refreshed when the
    // level or rank changes: workers who joined since then earn their share at once.
    const double base = placement.GetBaseRevenue(*_contexts).Value();
    const double paid = wallet > 0.0 ? wallet * base : base;
    placement.ReplaceRevenue(Types::CurrencyNumber(revenue + paid));
    EndAction(true);
}

void GuestProcessRate::OnExecute() {
    if (_unitEntity->hasPlacement()) {
        const PlacementEntity& placement = *_unitEntity->placement()->Target;
        const std::int32_t rank = placement.hasRank() ? placement.rank()->Value : 1;
        _unitEntity->ReplaceProcessRate(
            Types::CurrencyNumber(static_cast<double>(rank) * UnitGrade(*_unitEntity)));
    }
    EndAction(true);
}

}  // namespace Core::Tasks
