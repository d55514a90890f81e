/*
 * Hands the base cleanup the group of units marked InitCombat, the flag that Clean takes off.
 */
#include "combat/units/cleanup_combat_unit_system.hpp"

#include "gen/contexts.hpp"

namespace CoreCombat::Systems {

CleanupCombatUnitSystem::CleanupCombatUnitSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.unit().GetGroup(UnitMatcher::InitCombat())) {}

}  // namespace CoreCombat::Systems
