/*
 * Completes a guest's order by setting two flags, leaving the Order component itself in place.
 * Check's conditions cover the pointer Carry dereferences.
 */
#include "tavern/systems/orders/give_order_system.hpp"

#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace Core::Systems::Command {

GiveOrderSystem::GiveOrderSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::GiveOrder(), true) {}

bool GiveOrderSystem::Check(CommandEntity& command) {
    const UnitEntity* guest = command.giveOrder()->Target;
    return guest != nullptr && guest->isEnabled() && guest->hasPlacement() && guest->hasOrder() &&
           !guest->isOrderComplete();
}

bool GiveOrderSystem::Carry(CommandEntity& command) {
    UnitEntity& guest = *command.giveOrder()->Target;
    // This flag is what Check tests, so a repeated command for the same order is refused.
    guest.isOrderComplete(true);
    guest.isOrderTaked(true);
    return true;
}

}  // namespace Core::Systems::Command
