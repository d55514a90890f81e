/*
 * Maps a price's amount and currency to their asset field names.
 */
#include "tavern/price_info.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

void PriceInfo::Fields(engine::FieldVisitor& visit) {
    visit("Amount", Amount);
    visit("Currency", Currency);
}
