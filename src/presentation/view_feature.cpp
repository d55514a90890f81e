/*
 * Supplies the system types that make up the View feature, in the order they are to run. The list
 * holds types rather than instances, so creating the systems is left to its reader.
 * SetupUnitViewSystem is not among them; its own header registers it through
 * TAVERN_REGISTER_SYSTEM.
 */
#include "presentation/view_feature.hpp"

#include "presentation/battle/cleanup_unit_battle_views_system.hpp"
#include "presentation/battle/setup_unit_battle_views_system.hpp"
#include "presentation/cameras/toggle_main_camera_system.hpp"
#include "presentation/movement/calc_movement_path_system.hpp"
#include "presentation/movement/cleanup_movement_path_system.hpp"
#include "presentation/placements/cleanup_placement_index_system.hpp"
#include "presentation/placements/destroy_placement_view_system.hpp"
#include "presentation/placements/init_default_view_system.hpp"
#include "presentation/placements/setup_placement_view_system.hpp"
#include "presentation/placements/setup_view_by_guest_rank_system.hpp"

namespace View {

std::vector<Core::SystemType> ViewFeature::SupportedSystems() const {
    // Position in this list is significant. SetupUnitBattleViewsSystem stands ahead of
    // CleanupUnitBattleViewsSystem, and CalcMovementPathSystem ahead of CleanupMovementPathSystem,
    // so moving an entry changes which work the later ones find done.
    return {
        Core::SystemType::Of<::View::Systems::ToggleMainCameraSystem>(),
        Core::SystemType::Of<::View::Systems::SetupUnitBattleViewsSystem>(),
        Core::SystemType::Of<::View::Systems::CalcMovementPathSystem>(),
        Core::SystemType::Of<::View::Systems::CleanupPlacementIndexSystem>(),
        Core::SystemType::Of<::View::Systems::CleanupMovementPathSystem>(),
        Core::SystemType::Of<::View::Systems::CleanupUnitBattleViewsSystem>(),
        Core::SystemType::Of<::View::Systems::SetupViewByGuestRankSystem>(),
        Core::SystemType::Of<::View::Systems::InitDefaultViewSystem>(),
        Core::SystemType::Of<::View::Systems::SetupPlacementViewSystem>(),
        Core::SystemType::Of<::View::Systems::DestroyPlacementViewSystem>(),
    };
}

}  // namespace View
