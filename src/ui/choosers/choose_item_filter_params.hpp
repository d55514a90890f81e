#pragma once

class EquipmentSlot;

namespace UI {

// What a screen asks a chooser for; copied whole with the request.
struct ChooseItemFilterParams {
    // Restrict the items to those of `Slot`.
    bool HasSlot = false;
    const EquipmentSlot* Slot = nullptr;
    // List unit cards instead of items.
    bool HasUnit = false;
    // Carried with the request; no chooser reads it.
    bool HasEnergy = false;
};

}  // namespace UI
