#pragma once

#include <cstdint>

class CommandEntity;
class InventoryEntity;
class InventoryScriptableEntity;
class PlayerEntity;
class Contexts;

namespace Meta::Systems {

// What both puzzle merges share: which piece a command may merge, and the merge itself.
class PuzzleMerge {
public:
    PuzzleMerge() = delete;

    // The command's piece when it is still the acting player's live stack of pieces, holding
    // at least `piecesPerCard` (which must be 1 or more); nullptr otherwise.
    static InventoryEntity* MergeablePiece(CommandEntity& command, std::int32_t piecesPerCard);
    // One card of `card` for the player, the pieces it costs taken off the stack.
    static void Merge(Contexts& contexts, PlayerEntity& player, InventoryEntity& piece,
                      const InventoryScriptableEntity& card, std::int32_t piecesPerCard);
};

}  // namespace Meta::Systems
