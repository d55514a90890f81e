/*
 * Reports the simulation's systems as a fixed sequence of type descriptors and holds no simulation
 * logic itself. The includes supply the class definitions that the list names, and a class that is
 * included but not listed is not reported by the feature. Folders and namespaces do not match one
 * to one: capacity, cards, orders and workers feed Command, rewards feeds Unit, rank feeds Player,
 * and making is split between Placement and Command. Look a system up by its class name rather
 * than by its folder.
 */
#include "tavern/core_feature.hpp"

// The unit systems state needs they only forward-declare.
#include "platform/engine/engine.hpp"
#include "tavern/core_config.hpp"

#include "tavern/systems/capacity/upgrade_guests_capacity_system.hpp"
#include "tavern/systems/capacity/upgrade_guests_rank_system.hpp"
#include "tavern/systems/capacity/upgrade_items_making_capacity_system.hpp"
#include "tavern/systems/capacity/upgrade_workers_capacity_system.hpp"
#include "tavern/systems/cards/destruct_item_system.hpp"
#include "tavern/systems/cards/setup_equipment_system.hpp"
#include "tavern/systems/cards/upgrade_equipment_system.hpp"
#include "tavern/systems/cards/upgrade_item_rank_system.hpp"
#include "tavern/systems/cards/upgrade_unit_rank_system.hpp"
#include "tavern/systems/cards/upgrade_unit_system.hpp"
#include "tavern/systems/command/build_placement_system.hpp"
#include "tavern/systems/command/cleanup_commands_system.hpp"
#include "tavern/systems/command/upgrade_placement_system.hpp"
#include "tavern/systems/create_entity_game_object_system.hpp"
#include "tavern/systems/game/cleanup_game_event_system.hpp"
#include "tavern/systems/game/cleanup_game_flags_system.hpp"
#include "tavern/systems/game/init_default_items_system.hpp"
#include "tavern/systems/game/init_game_system.hpp"
#include "tavern/systems/game/init_placement_point_system.hpp"
#include "tavern/systems/inventory/cleanup_give_items_system.hpp"
#include "tavern/systems/inventory/cleanup_storage_destroyed_item_system.hpp"
#include "tavern/systems/inventory/destroy_empty_items_system.hpp"
#include "tavern/systems/inventory/destroy_item_system.hpp"
#include "tavern/systems/inventory/init_inventory_item_system.hpp"
#include "tavern/systems/inventory/stack_currency_system.hpp"
#include "tavern/systems/inventory/stack_unit_card_system.hpp"
#include "tavern/systems/inventory/unstack_equipment_items_system.hpp"
#include "tavern/systems/inventory/update_card_rank_level_system.hpp"
#include "tavern/systems/making/items_making_system.hpp"
#include "tavern/systems/making/items_storage_ensure_system.hpp"
#include "tavern/systems/making/replace_making_capacity_system.hpp"
#include "tavern/systems/making/start_making_item_system.hpp"
#include "tavern/systems/making/take_making_result_system.hpp"
#include "tavern/systems/orders/give_order_system.hpp"
#include "tavern/systems/orders/take_revenue_system.hpp"
#include "tavern/systems/placement/calc_base_revenue_system.hpp"
#include "tavern/systems/placement/calc_process_rate_from_base_system.hpp"
#include "tavern/systems/placement/cleanup_placement_flags_system.hpp"
#include "tavern/systems/placement/dependencies_placements_system.hpp"
#include "tavern/systems/placement/destroy_placement_system.hpp"
#include "tavern/systems/placement/init_placement_system.hpp"
#include "tavern/systems/placement/order_margin_system.hpp"
#include "tavern/systems/placement/update_rank_system.hpp"
#include "tavern/systems/rank/give_rate_from_placement_rank_system.hpp"
#include "tavern/systems/rank/update_player_rank_system.hpp"
#include "tavern/systems/rank/update_service_workers_capacity_system.hpp"
#include "tavern/systems/rewards/process_rate_system.hpp"
#include "tavern/systems/rewards/process_take_revenue_system.hpp"
#include "tavern/systems/rewards/process_work_reward_system.hpp"
#include "tavern/systems/workers/attach_service_worker_system.hpp"
#include "tavern/systems/workers/attach_worker_system.hpp"
#include "tavern/systems/workers/detach_service_worker_system.hpp"
#include "tavern/systems/workers/detach_worker_system.hpp"
#include "tavern/units/cleanup_new_placement_unit_system.hpp"
#include "tavern/units/cleanup_unit_core_flags_systems.hpp"
#include "tavern/units/create_card_item_unit_system.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tavern/units/hide_idle_worker_system.hpp"
#include "tavern/units/init_unit_system.hpp"
#include "tavern/units/setup_default_fsm_system.hpp"
#include "tavern/units/setup_fsm_system.hpp"
#include "tavern/units/setup_service_worker_fsm_system.hpp"
#include "tavern/units/spawn_guests_system.hpp"
#include "tavern/units/update_from_card_item_system.hpp"

namespace Core {

// The result depends on no member of the feature, so repeated calls build equal lists, each in a
// new vector the caller owns. The using-directive stays inside the function, which lets the
// entries use short names such as Game:: and Unit:: without opening Systems to the rest of the
// file. A new system needs its include above and an entry below. The place of the entry decides
// its turn, while the layer it runs in comes from its own class, so moving an entry does not
// change its layer.
std::vector<SystemType> CoreFeature::SupportedSystems() const {
    using namespace Systems;
    // After the opening game, guest and player entries come the unit, placement, inventory and
    // command blocks. The unit, placement and inventory blocks each end with their Destroy system,
    // placed after that block's clean-ups. CleanupCommandsSystem stands behind the other Command
    // entries, so a new command system has to go above it to have its turn before the clean-up.
    // CleanupGameFlagsSystem is the exception among the clean-ups: it comes fourth, straight after
    // SpawnGuestsSystem. SetupFSMSystem precedes SetupDefaultFSMSystem, and CleanupGameEventSystem
    // closes the whole list.
    return {
        SystemType::Of<Game::InitGameSystem>(),
        SystemType::Of<Game::InitPlacementPointSystem>(),
        SystemType::Of<Unit::SpawnGuestsSystem>(),
        SystemType::Of<Game::CleanupGameFlagsSystem>(),
        SystemType::Of<Player::UpdatePlayerRankSystem>(),
        SystemType::Of<Player::UpdateServiceWorkersCapacitySystem>(),
        SystemType::Of<Player::SetupServiceWorkerFSMSystem>(),
        SystemType::Of<Player::GiveRateFromPlacementRankSystem>(),
        SystemType::Of<Unit::InitUnitSystem>(),
        SystemType::Of<Game::InitDefaultItemsSystem>(),
        SystemType::Of<Placement::DependenciesPlacementsSystem>(),
        SystemType::Of<Unit::SetupFSMSystem>(),
        SystemType::Of<Unit::SetupDefaultFSMSystem>(),
        SystemType::Of<Unit::CreateCardItemUnitSystem>(),
        SystemType::Of<Unit::UpdateFromCardItemSystem>(),
        SystemType::Of<Unit::ProcessWorkRewardSystem>(),
        SystemType::Of<Unit::ProcessTakeRevenueSystem>(),
        SystemType::Of<Unit::ProcessRateSystem>(),
        SystemType::Of<Unit::HideIdleWorkerSystem>(),
        SystemType::Of<Unit::CleanupNewPlacementUnitSystem>(),
        SystemType::Of<Unit::CleanupUnitCoreFlagsSystems>(),
        SystemType::Of<Unit::DestroyUnitSystem>(),
        SystemType::Of<Placement::InitPlacementSystem>(),
        SystemType::Of<Placement::UpdateRankSystem>(),
        SystemType::Of<Placement::ReplaceMakingCapacitySystem>(),
        SystemType::Of<Placement::ItemsMakingSystem>(),
        SystemType::Of<Placement::ItemsStorageEnsureSystem>(),
        SystemType::Of<Placement::OrderMarginSystem>(),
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
        SystemType::Of<Command::TakeRevenueSystem>(),
        SystemType::Of<Command::BuildPlacementSystem>(),
        SystemType::Of<Command::UpgradePlacementSystem>(),
        SystemType::Of<Command::UpgradeGuestsCapacitySystem>(),
        SystemType::Of<Command::UpgradeWorkersCapacitySystem>(),
        SystemType::Of<Command::UpgradeItemsMakingCapacitySystem>(),
        SystemType::Of<Command::DetachWorkerSystem>(),
        SystemType::Of<Command::AttachWorkerSystem>(),
        SystemType::Of<Command::DestructItemSystem>(),
        SystemType::Of<Command::StartMakingItemSystem>(),
        SystemType::Of<Command::TakeMakingResultSystem>(),
        SystemType::Of<Command::AttachServiceWorkerSystem>(),
        SystemType::Of<Command::DetachServiceWorkerSystem>(),
        SystemType::Of<Command::GiveOrderSystem>(),
        SystemType::Of<Command::UpgradeUnitSystem>(),
        SystemType::Of<Command::UpgradeUnitRankSystem>(),
        SystemType::Of<Command::UpgradeEquipmentSystem>(),
        SystemType::Of<Command::UpgradeItemRankSystem>(),
        SystemType::Of<Command::UpgradeGuestsRankSystem>(),
        SystemType::Of<Command::SetupEquipmentSystem>(),
        SystemType::Of<Command::CleanupCommandsSystem>(),
        SystemType::Of<CreateEntityGameObjectSystem>(),
        SystemType::Of<GameEvent::CleanupGameEventSystem>(),
    };
}

}  // namespace Core
