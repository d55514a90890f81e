/*
 * Reads both sides from the Combat component on each call and keeps nothing between calls. The two
 * computer-side lookups share one test on Player2 with opposite results, so they name different
 * slots.
 */
#include "model/game/game_entity_members.hpp"

#include "gen/game.hpp"
#include "gen/player.hpp"

namespace {

bool IsComputerSide(const PlayerEntity* player) {
    return player != nullptr && player->isCombatAI();
}

}  // namespace

PlayerEntity* GameEntityMembers::CombatPlayerAI() const {
    const auto* combat = static_cast<const GameEntity&>(*this).combat();
    return IsComputerSide(combat->Player2) ? combat->Player2 : combat->Player1;
}

PlayerEntity* GameEntityMembers::CombatPlayerNonAI() const {
    const auto* combat = static_cast<const GameEntity&>(*this).combat();
    // With neither side flagged this gives Player2 and CombatPlayerAI gives Player1; with both
    // flagged it is the reverse.
    return IsComputerSide(combat->Player2) ? combat->Player1 : combat->Player2;
}

PlayerEntity* GameEntityMembers::GetEnemyPlayer(const PlayerEntity* player) const {
    const auto* combat = static_cast<const GameEntity&>(*this).combat();
    return player == combat->Player1 ? combat->Player2 : combat->Player1;
}
