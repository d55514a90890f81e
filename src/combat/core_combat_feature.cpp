#include "combat/core_combat_feature.hpp"

// The unit systems state needs they only forward-declare.
#include "platform/engine/engine.hpp"

#include "combat/actions/attack_target_system.hpp"
#include "combat/actions/autoplay_system.hpp"
#include "combat/actions/enable_defence_system.hpp"
#include "combat/actions/process_attack_target_system.hpp"
#include "combat/battle/activate_ability_system.hpp"
#include "combat/battle/check_combat_state_system.hpp"
#include "combat/battle/end_combat_game_system.hpp"
#include "combat/battle/init_combat_game_system.hpp"
#include "combat/battle/leave_combat_system.hpp"
#include "combat/battle/process_combat_step_system.hpp"
#include "combat/battle/setup_segment_units_system.hpp"
#include "combat/effects/cleanup_unit_effects_system.hpp"
#include "combat/effects/skip_stunned_unit_system.hpp"
#include "combat/effects/step_cooldown_system.hpp"
#include "combat/effects/step_luck_system.hpp"
#include "combat/effects/take_damage_system.hpp"
#include "combat/run/cleanup_end_play_zone_system.hpp"
#include "combat/run/completed_point_take_rewards_system.hpp"
#include "combat/run/died_units_end_play_zone_system.hpp"
#include "combat/run/end_play_zone_system.hpp"
#include "combat/run/end_zone_system.hpp"
#include "combat/run/init_combat_units_system.hpp"
#include "combat/run/leave_dungeon_system.hpp"
#include "combat/run/move_to_next_level_system.hpp"
#include "combat/run/play_level_system.hpp"
#include "combat/run/play_zone_system.hpp"
#include "combat/units/cleanup_combat_unit_system.hpp"
#include "combat/units/cleanup_non_combat_units_system.hpp"
#include "combat/units/end_zone_cleanup_units_system.hpp"
#include "combat/units/init_combat_unit_system.hpp"
#include "tavern/units/init_unit_system.hpp"

namespace CoreCombat {

std::vector<Core::SystemType> CoreCombatFeature::SupportedSystems() const {
    using namespace Systems;
    using Core::SystemType;
    // The work of a step's end (luck, then the count-down of lasting effects) comes before
    // the step passes, so that both see the step that has just ended.
    return {
        SystemType::Of<InitCombatUnitsSystem>(),
        SystemType::Of<InitCombatUnitSystem>(),
        SystemType::Of<SetupSegmentUnitsSystem>(),
        SystemType::Of<InitCombatGameSystem>(),
        SystemType::Of<CheckCombatStateSystem>(),
        SystemType::Of<StepLuckSystem>(),
        SystemType::Of<StepCooldownSystem>(),
        SystemType::Of<ProcessCombatStepSystem>(),
        SystemType::Of<EndCombatGameSystem>(),
        SystemType::Of<DiedUnitsEndPlayZoneSystem>(),
        SystemType::Of<EndZoneSystem>(),
        SystemType::Of<AutoplaySystem>(),
        SystemType::Of<EndZoneCleanupUnitsSystem>(),
        SystemType::Of<EndPlayZoneSystem>(),
        SystemType::Of<CleanupEndPlayZoneSystem>(),
        // Level and rank for the enemies made above, as for the tavern's units.
        SystemType::Of<Core::Systems::Unit::InitUnitSystem>(),
        SystemType::Of<ProcessAttackTargetSystem>(),
        SystemType::Of<CleanupNonCombatUnitsSystem>(),
        SystemType::Of<CleanupCombatUnitSystem>(),
        SystemType::Of<TakeDamageSystem>(),
        SystemType::Of<SkipStunnedUnitSystem>(),
        SystemType::Of<CleanupUnitEffectsSystem>(),
        SystemType::Of<MoveToNextLevelSystem>(),
        SystemType::Of<PlayZoneSystem>(),
        SystemType::Of<PlayLevelSystem>(),
        // After the moves: a stop that completes on entry has its loot in the run by the end
        // of that frame, so a save taken then holds it (a load never credits a completed stop).
        SystemType::Of<CompletedPointTakeRewardsSystem>(),
        SystemType::Of<LeaveCombatSystem>(),
        SystemType::Of<LeaveDungeonSystem>(),
        SystemType::Of<AttackTargetSystem>(),
        SystemType::Of<EnableDefenceSystem>(),
        SystemType::Of<ActivateAbilitySystem>(),
    };
}

}  // namespace CoreCombat
