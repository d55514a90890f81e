#pragma once

class PlayerEntity;

// Hand-written half of GameEntity: the sides of the battle in its Combat component. Each needs
// Combat and fails without it, as its getter does.
class GameEntityMembers {
public:
    // The computer opponent: Player2 when it is flagged CombatAI, else Player1.
    PlayerEntity* CombatPlayerAI() const;
    // The side that CombatPlayerAI does not give.
    PlayerEntity* CombatPlayerNonAI() const;
    // Player2 when player is Player1, else Player1.
    PlayerEntity* GetEnemyPlayer(const PlayerEntity* player) const;
};
