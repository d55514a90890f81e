#pragma once

class PlayerEntity;
class UnitEntity;

namespace Core::Systems {

// The player a worker earns for: the owner of the card the worker was made from; nullptr for
// a unit without a card, or whose card has no live owner.
PlayerEntity* CardOwner(const UnitEntity& unit);

}  // namespace Core::Systems
