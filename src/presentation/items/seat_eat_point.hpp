#pragma once

class UnitEntity;

namespace engine {
class Transform;
}

namespace View {

// The eat point of the seat a guest holds at its placement: nullptr when the guest has no seat,
// the placement no view, the seat no point or the point no eat point.
engine::Transform* SeatEatPoint(const UnitEntity& guest);

}  // namespace View
