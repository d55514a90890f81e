/*
 * Clearing Init also takes the entity out of the group that this system is built on.
 */
#include "tavern/systems/game/cleanup_game_flags_system.hpp"

namespace Core::Systems::Game {

CleanupGameFlagsSystem::CleanupGameFlagsSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.game().GetGroup(GameMatcher::Init())) {}

void CleanupGameFlagsSystem::Clean(GameEntity& entity) {
    entity.isInit(false);
}

}  // namespace Core::Systems::Game
