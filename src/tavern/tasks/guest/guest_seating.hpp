#pragma once

class PlacementEntity;
class UnitEntity;

namespace Core::Tasks {

// Seat bookkeeping of the guest tasks: a guest joins a placement on its smallest free seat, or
// leaves it. The placement must have Guests; SeatGuest needs a free seat (raises
// std::logic_error before changing anything when there is none).
void SeatGuest(PlacementEntity& placement, UnitEntity& guest);
void UnseatGuest(PlacementEntity& placement, UnitEntity& guest);

}  // namespace Core::Tasks
