/*
 * Starts a zone run from a PlayZone command. Check vets the zone and the party without changing
 * anything; Carry then writes the run's whole state onto the player and enters the first level.
 * Carry dereferences the start position untested, so it depends on Check having found it.
 */
#include "combat/run/play_zone_system.hpp"

#include <algorithm>

#include "combat/level_config.hpp"
#include "combat/levels/run_position.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"

namespace CoreCombat::Systems {

PlayZoneSystem::PlayZoneSystem(Contexts& contexts, const ILevelsProvider& levels,
                               engine::Engine& engine)
    : CommandSystem(contexts, CommandMatcher::PlayZone(), true), _levels(levels), _engine(engine) {}

bool PlayZoneSystem::Check(CommandEntity& command) {
    const auto& play = *command.playZone();
    if (ActingPlayer(command).hasZonePoint() || play.Units.empty() ||
        !RunPosition::Find(_levels, play.ZoneIndex, 0, 0)) {
        return false;
    }
    for (auto card = play.Units.begin(); card != play.Units.end(); ++card) {
        // The search covers only the cards before this one and returns `card` when none is equal.
        // In {A, B, A} the third card is found at index 0, so the party is refused.
        if (*card == nullptr || !(*card)->isEnabled() || !(*card)->hasUnit() ||
            !(*card)->hasTargetUnit() || std::find(play.Units.begin(), card, *card) != card) {
            return false;
        }
    }
    return true;
}

bool PlayZoneSystem::Carry(CommandEntity& command) {
    const auto& play = *command.playZone();
    PlayerEntity& player = ActingPlayer(command);
    const RunPosition start = *RunPosition::Find(_levels, play.ZoneIndex, 0, 0);

    ecs::OrderedSet<glm::ivec2, Vector2IntHash> visited;
    visited.insert(glm::ivec2(0, 0));
    player.ReplaceZonePoint(play.ZoneIndex, 0, 0, false, std::move(visited));
    player.ReplaceCombatUnits(play.Units, std::nullopt);
    player.ReplaceZoneRewards({});
    // Keeps the dungeon level the player already has; a player without one gets 1.
    player.ReplaceDungeonLevel(player.hasDungeonLevel() ? player.dungeonLevel()->Value : 1);
    // Comes last because the level's entry receives the player and should see the new run's
    // position, party and emptied rewards.
    start.Level()->OnEntry(_contexts, player, _engine);
    return true;
}

}  // namespace CoreCombat::Systems
