/*
 * Puts an equipment piece on the character behind a card. Check makes sure that the card has an
 * enabled character and that the piece names a slot; Carry frees the piece from its former wearer,
 * puts it in the matching slot and links piece and character both ways.
 */
#include "tavern/systems/cards/setup_equipment_system.hpp"

#include <algorithm>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "tavern/systems/cards/equipment_fitting.hpp"

namespace Core::Systems::Command {

SetupEquipmentSystem::SetupEquipmentSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::SetupEquipment(), false) {}

bool SetupEquipmentSystem::Check(CommandEntity& command) {
    const auto& setup = *command.setupEquipment();
    const InventoryEntity* card = setup.UnitItem;
    const InventoryEntity* piece = setup.Item;
    if (card == nullptr || !card->isEnabled() || !card->hasTargetUnit() ||
        card->targetUnit()->Value == nullptr || !card->targetUnit()->Value->isEnabled()) {
        return false;
    }
    return piece != nullptr && piece->isEnabled() && piece->isEquipmentItem() &&
           piece->hasAsset() && piece->asset()->Value != nullptr &&
           piece->asset()->Value->Slot() != nullptr;
}

bool SetupEquipmentSystem::Carry(CommandEntity& command) {
    const auto& setup = *command.setupEquipment();
    UnitEntity& unit = *setup.UnitItem->targetUnit()->Value;
    InventoryEntity& piece = *setup.Item;
    const EquipmentSlot* slot = piece.asset()->Value->Slot();

    if (!unit.hasEquipment()) {
        unit.AddEquipment({}, {});
    }
    // Must come before the lists are copied: if this character already wears the piece, earlier
    // copies would bring back the entry just removed.
    EquipmentFitting::TakeOff(piece);

    std::vector<const EquipmentSlot*> slots = unit.equipment()->Slots;
    std::vector<InventoryEntity*> items = unit.equipment()->Items;
    // Slots are matched by pointer, so two pieces compete for a place only when their assets share
    // the same slot object.
    const auto at = std::find(slots.begin(), slots.end(), slot);
    const auto index = static_cast<std::size_t>(at - slots.begin());
    if (at == slots.end() || index >= items.size()) {
        slots.push_back(slot);
        items.push_back(&piece);
    } else {
        InventoryEntity* worn = items[index];
        if (worn != nullptr && worn->isEnabled() && worn->hasTargetUnit()) {
            // The displaced piece only loses its link to the character and is not destroyed; its
            // entry is overwritten in place, so the slot keeps its position.
            worn->RemoveTargetUnit();
        }
        items[index] = &piece;
    }
    piece.ReplaceTargetUnit(&unit);
    unit.ReplaceEquipment(std::move(slots), std::move(items));
    return true;
}

}  // namespace Core::Systems::Command
