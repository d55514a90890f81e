#pragma once

class Contexts;
class InventoryEntity;
class InventoryScriptableEntity;
class PlayerEntity;
class UnitEntity;

namespace Core::Systems::Command {

// The character a player's unit card stands for, as the worker commands find or make it.
class CardCharacter {
public:
    CardCharacter() = delete;

    // The player's card of the template: the first of the player's items of it that is not
    // on its way out and names a unit template. nullptr when there is none.
    static InventoryEntity* FindCard(Contexts& contexts, const PlayerEntity& player,
                                     const InventoryScriptableEntity& unitItem);

    // The card's character. One that exists but lost its scene object gets its object
    // template back, so it is shown again; a card without a character gets a new one from
    // the card's unit template.
    static UnitEntity& FindOrMake(Contexts& contexts, InventoryEntity& card);

    // Replaces the unit's Worker with the same record, so that whatever watches Worker
    // (hiding idle workers, the service behaviour) looks at the unit's new post.
    static void ReplaceWorkerWithItself(UnitEntity& unit);
};

}  // namespace Core::Systems::Command
