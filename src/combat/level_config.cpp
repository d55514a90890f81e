/*
 * Loads a level's icon and loot after the base fields, and marks the player's current zone point
 * as completed.
 */
#include "combat/level_config.hpp"

#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/loot_item.hpp"

void LevelConfig::Fields(engine::FieldVisitor& visit) {
    ScriptableInfo::Fields(visit);
    visit("_icon", _icon);
    visit("_loot", _loot);
}

void LevelConfig::CompleteLevel(PlayerEntity& player) {
    if (!player.hasZonePoint()) {
        return;
    }
    auto* point = player.zonePoint();
    point->IsCompleted = true;
    // IsCompleted was changed in place, so the same component is put back to announce it.
    player.ReplaceComponent(PlayerComponentsLookup::ZonePoint, point);
}
