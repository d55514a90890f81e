/*
 * Loads a battle level's unit templates and level range, and on entry creates a command rather
 * than setting up the battle itself.
 */
#include "combat/levels/battle_level.hpp"

#include "gen/assets/unit_scriptable_entity_base.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"

void BattleLevel::Fields(engine::FieldVisitor& visit) {
    LevelConfig::Fields(visit);
    visit("_units", _units);
    visit("_levelMin", _levelMin);
    visit("_levelMax", _levelMax);
}

void BattleLevel::OnEntry(Contexts& contexts, PlayerEntity& player, engine::Engine&) const {
    CommandEntity* command = contexts.command().CreateEntity();
    // Added before the flag, so the command already names its player when PlayLevel is raised.
    command->AddPlayer(&player);
    command->isPlayLevel(true);
}
