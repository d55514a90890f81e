/*
 * Builds the opponent's units when a battle starts on a level that is a BattleLevel. One level is
 * drawn for the whole group, then each template in the level's list becomes a new unit entity
 * marked as an enemy. The finished list is handed to the opponent's player as its combat units,
 * where the step and ability systems find them.
 */
#include "combat/battle/setup_segment_units_system.hpp"

#include "combat/levels/battle_level.hpp"
#include "gen/assets/unit_scriptable_entity_base.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"

namespace CoreCombat::Systems {

// CombatEnd is excluded because an ended battle stays on the Game entity for a while and must not
// be given new enemies.
SetupSegmentUnitsSystem::SetupSegmentUnitsSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.game().CreateCollector(
          GameMatcher::AllOf({GameMatcher::Combat(), GameMatcher::Level()})
              .NoneOf({GameMatcher::CombatEnd()}))),
      _contexts(contexts),
      _random(engine.random()) {}

bool SetupSegmentUnitsSystem::Filter(GameEntity* entity) {
    // This type test is what makes the static_cast in Execute valid.
    return entity->hasCombat() && entity->hasLevel() &&
           dynamic_cast<const BattleLevel*>(entity->level()->Config) != nullptr;
}

void SetupSegmentUnitsSystem::Execute(std::vector<GameEntity*>& entities) {
    GameEntity& game = *entities.front();
    const auto& battle = static_cast<const BattleLevel&>(*game.level()->Config);
    const PlayerEntity* party = game.CombatPlayerNonAI();
    PlayerEntity* opponent = game.CombatPlayerAI();
    const std::int32_t dungeonLevel =
        party != nullptr && party->hasDungeonLevel() ? party->dungeonLevel()->Value : 1;

    // The upper bound of Range is exclusive, so the 1 added lets LevelMax itself be drawn. The
    // draw sits outside the loop to give the group one common level.
    const std::int32_t drawn = _random.Range(battle.LevelMin(), battle.LevelMax() + 1);
    std::vector<UnitEntity*> enemies;
    for (const UnitScriptableEntity* definition : battle.Units()) {
        UnitEntity* enemy = _contexts.unit().CreateEntity();
        enemy->AddAsset(definition);
        definition->Setup(*enemy);
        // Dungeon level 1, also the default, adds nothing: a draw of 3 stays 3, and at dungeon
        // level 2 it becomes 4.
        enemy->AddLevel(drawn + dungeonLevel - 1);
        enemy->AddRank(1);
        enemy->isEnemy(true);
        // The size before the push is the unit's own position, giving 0, 1, 2 and so on. Index and
        // list position must agree, since a StepUnit taken from CombatIndex is later used to look
        // into the list.
        enemy->AddCombatIndex(static_cast<std::int32_t>(enemies.size()));
        enemy->isInitCombat(true);
        enemies.push_back(enemy);
    }
    opponent->ReplaceCombatUnits(std::nullopt, std::move(enemies));
}

}  // namespace CoreCombat::Systems
