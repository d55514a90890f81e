/*
 * Undoes the wearing of an equipment piece on both sides: the character's paired slot and item
 * lists, and the piece's own TargetUnit.
 */
#include "tavern/systems/cards/equipment_fitting.hpp"

#include <algorithm>
#include <vector>

#include "gen/inventory.hpp"
#include "gen/unit.hpp"

namespace Core::Systems::Command {

void EquipmentFitting::TakeOff(InventoryEntity& piece) {
    if (!piece.hasTargetUnit()) {
        return;
    }
    UnitEntity* wearer = piece.targetUnit()->Value;
    if (wearer != nullptr && wearer->isEnabled() && wearer->hasEquipment()) {
        std::vector<const EquipmentSlot*> slots = wearer->equipment()->Slots;
        std::vector<InventoryEntity*> items = wearer->equipment()->Items;
        const auto at = std::find(items.begin(), items.end(), &piece);
        if (at != items.end()) {
            const auto index = at - items.begin();
            items.erase(at);
            // Slots and items pair up by index, so the same position leaves both lists; the test
            // covers a slot list shorter than the items.
            if (index < static_cast<std::ptrdiff_t>(slots.size())) {
                slots.erase(slots.begin() + index);
            }
            wearer->ReplaceEquipment(std::move(slots), std::move(items));
        }
    }
    // Reached even when the wearer is null, disabled or does not list the piece.
    piece.RemoveTargetUnit();
}

}  // namespace Core::Systems::Command
