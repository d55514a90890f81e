#pragma once

class InventoryEntity;

namespace Core::Systems::Command {

// Where an equipment piece is worn: the character in its TargetUnit, which lists the piece in
// its Equipment slots.
class EquipmentFitting {
public:
    EquipmentFitting() = delete;

    // Takes the piece off the character wearing it: the piece and its slot leave the
    // character's Equipment and the piece loses its TargetUnit. Nothing for a piece worn by
    // nobody.
    static void TakeOff(InventoryEntity& piece);
};

}  // namespace Core::Systems::Command
