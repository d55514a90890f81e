/*
 * Gathers the units that carry at least one of five short-lived requests and clears them all in
 * one pass.
 */
#include "tavern/units/cleanup_unit_core_flags_systems.hpp"

#include "gen/contexts.hpp"

namespace Core::Systems::Unit {

CleanupUnitCoreFlagsSystems::CleanupUnitCoreFlagsSystems(Contexts& contexts)
    : GroupCleanupSystem(contexts.unit().GetGroup(UnitMatcher::AnyOf(
          {UnitMatcher::ProcessPay(), UnitMatcher::ProcessRate(), UnitMatcher::ProcessWorkReward(),
           UnitMatcher::ProcessTakeRevenue(), UnitMatcher::NoOrder()}))) {}

void CleanupUnitCoreFlagsSystems::Clean(UnitEntity& unit) {
    // One request is enough to match, so the other components may be missing: each is checked
    // before its removal, while flags can be set to false either way.
    unit.isProcessPay(false);
    unit.isNoOrder(false);
    if (unit.hasProcessRate()) {
        unit.RemoveProcessRate();
    }
    if (unit.hasProcessWorkReward()) {
        unit.RemoveProcessWorkReward();
    }
    if (unit.hasProcessTakeRevenue()) {
        unit.RemoveProcessTakeRevenue();
    }
}

}  // namespace Core::Systems::Unit
