/*
 * Keeps three records in step: the placement's guest set, the guest's placement and the guest's
 * seat index. Both functions edit a copy of the set and write it back through ReplaceGuests, and
 * both do nothing when the guest is already in the wanted state.
 */
#include "tavern/tasks/guest/guest_seating.hpp"

#include <stdexcept>

#include "gen/placement.hpp"
#include "gen/unit.hpp"

namespace Core::Tasks {

namespace {

bool SeatTaken(const ecs::OrderedSet<UnitEntity*>& units, int seat) {
    for (const UnitEntity* unit : units) {
        if (unit->hasPlacementIndex() && unit->placementIndex()->Value == seat) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SeatGuest(PlacementEntity& placement, UnitEntity& guest) {
    auto units = placement.guests()->Units;
    const int capacity = placement.guests()->Capacity;
    if (units.contains(&guest)) {
        return;
    }
    // Counts up to the first gap: with seats 0 and 2 taken and a capacity of 4, the guest gets
    // seat 1.
    int seat = 0;
    while (seat < capacity && SeatTaken(units, seat)) {
        ++seat;
    }
    if (seat >= capacity) {
        throw std::logic_error("No free seat");
    }
    units.insert(&guest);
    placement.ReplaceGuests(units, capacity);
    guest.ReplacePlacement(&placement);
    guest.ReplacePlacementIndex(seat);
}

void UnseatGuest(PlacementEntity& placement, UnitEntity& guest) {
    auto units = placement.guests()->Units;
    // Leaves a guest that sits elsewhere untouched, so its link to the other placement is not
    // removed by mistake.
    if (!units.contains(&guest)) {
        return;
    }
    units.erase(&guest);
    placement.ReplaceGuests(units, placement.guests()->Capacity);
    // The seat index stays until the presentation clears it from units without a placement.
    guest.RemovePlacement();
}

}  // namespace Core::Tasks
