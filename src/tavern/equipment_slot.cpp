/*
 * Visits the ScriptableInfo fields first, then the icon, which is null until set.
 */
#include "tavern/equipment_slot.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/ui/sprite.hpp"

void EquipmentSlot::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_icon", _icon);
}
