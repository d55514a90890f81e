#include "tavern/core_feature.hpp"

// The unit systems state needs they only forward-declare.
#include "platform/engine/engine.hpp"
#include "tavern/core_config.hpp"

#include "tavern/systems/command/cleanup_commands_system.hpp"
#include "tavern/systems/create_entity_game_object_system.hpp"
#include "tavern/systems/game/cleanup_game_event_system.hpp"
#include "tavern/systems/game/cleanup_game_flags_system.hpp"
#include "tavern/systems/inventory/cleanup_give_items_system.hpp"
#include "tavern/systems/inventory/cleanup_storage_destroyed_item_system.hpp"
#include "tavern/systems/inventory/destroy_empty_items_system.hpp"
#include "tavern/systems/inventory/destroy_item_system.hpp"
#include "tavern/systems/inventory/init_inventory_item_system.hpp"
#include "tavern/systems/inventory/stack_currency_system.hpp"
#include "tavern/systems/inventory/stack_unit_card_system.hpp"
#include "tavern/systems/inventory/unstack_equipment_items_system.hpp"
#include "tavern/systems/inventory/update_card_rank_level_system.hpp"
#include "tavern/systems/placement/calc_base_revenue_system.hpp"
#include "tavern/systems/placement/calc_process_rate_from_base_system.hpp"
#include "tavern/systems/placement/cleanup_placement_flags_system.hpp"
#include "tavern/systems/placement/destroy_placement_system.hpp"
#include "tavern/systems/placement/update_rank_system.hpp"
#include "tavern/units/cleanup_new_placement_unit_system.hpp"
#include "tavern/units/cleanup_unit_core_flags_systems.hpp"
#include "tavern/units/create_card_item_unit_system.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tavern/units/hide_idle_worker_system.hpp"
#include "tavern/units/init_unit_system.hpp"
#include "tavern/units/setup_fsm_system.hpp"
#include "tavern/units/setup_service_worker_fsm_system.hpp"
#include "tavern/units/spawn_guests_system.hpp"
#include "tavern/units/update_from_card_item_system.hpp"

namespace Core {

std::vector<SystemType> CoreFeature::SupportedSystems() const {
    using namespace Systems;
    return {
        SystemType::Of<Unit::SpawnGuestsSystem>(),
        SystemType::Of<Game::CleanupGameFlagsSystem>(),
        SystemType::Of<Player::SetupServiceWorkerFSMSystem>(),
        SystemType::Of<Unit::InitUnitSystem>(),
        SystemType::Of<Unit::SetupFSMSystem>(),
        SystemType::Of<Unit::CreateCardItemUnitSystem>(),
        SystemType::Of<Unit::UpdateFromCardItemSystem>(),
        SystemType::Of<Unit::HideIdleWorkerSystem>(),
        SystemType::Of<Unit::CleanupNewPlacementUnitSystem>(),
        SystemType::Of<Unit::CleanupUnitCoreFlagsSystems>(),
        SystemType::Of<Unit::DestroyUnitSystem>(),
        SystemType::Of<Placement::UpdateRankSystem>(),
        SystemType::Of<Placement::CalcBaseRevenueSystem>(),
        SystemType::Of<Placement::CalcProcessRateFromBaseSystem>(),
        SystemType::Of<Placement::CleanupPlacementFlagsSystem>(),
        SystemType::Of<Placement::DestroyPlacementSystem>(),
        SystemType::Of<Inventory::InitInventoryItemSystem>(),
        SystemType::Of<Inventory::UpdateCardRankLevelSystem>(),
        SystemType::Of<Inventory::StackUnitCardSystem>(),
        SystemType::Of<Inventory::StackCurrencySystem>(),
        SystemType::Of<Inventory::UnstackEquipmentItemsSystem>(),
        SystemType::Of<Inventory::DestroyEmptyItemsSystem>(),
        SystemType::Of<Inventory::CleanupStorageDestroyedItemSystem>(),
        SystemType::Of<Inventory::CleanupGiveItemsSystem>(),
        SystemType::Of<Inventory::DestroyItemSystem>(),
        SystemType::Of<Command::CleanupCommandsSystem>(),
        SystemType::Of<CreateEntityGameObjectSystem>(),
        SystemType::Of<GameEvent::CleanupGameEventSystem>(),
    };
}

}  // namespace Core
