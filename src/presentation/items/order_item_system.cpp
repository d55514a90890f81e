/*
 * Hands the tray template to the field visitor on behalf of the systems that show trays.
 */
#include "presentation/items/order_item_system.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"

namespace View::Systems {

void ShowOrderItemSystem::Fields(engine::FieldVisitor& visit) {
    visit("_trayPrefab", _trayPrefab);
}

}  // namespace View::Systems
