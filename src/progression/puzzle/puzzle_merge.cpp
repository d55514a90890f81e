/*
 * Holds the conditions and the exchange that both merge systems use. Merge checks nothing itself,
 * so MergeablePiece must have accepted the piece with the same piecesPerCard first.
 */
#include "progression/puzzle/puzzle_merge.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/contexts_extensions.hpp"

namespace Meta::Systems {

InventoryEntity* PuzzleMerge::MergeablePiece(CommandEntity& command, std::int32_t piecesPerCard) {
    InventoryEntity* piece = command.mergePuzzleCard()->Item;
    const PlayerEntity* player = command.player()->Target;
    // A cost below 1 is refused because 0 would give cards for nothing and a negative cost would
    // add pieces.
    if (piecesPerCard < 1 || piece == nullptr || !piece->isEnabled() || piece->isDestroyed() ||
        !piece->isPrimaryItem() || !piece->hasPlayer() || piece->player()->Entity != player ||
        !piece->hasPuzzleItem() || !piece->hasCount()) {
        return nullptr;
    }
    return piece->count()->Value >= piecesPerCard ? piece : nullptr;
}

void PuzzleMerge::Merge(Contexts& contexts, PlayerEntity& player, InventoryEntity& piece,
                        const InventoryScriptableEntity& card, std::int32_t piecesPerCard) {
    InventoryEntity& gain =
        *Core::Components::ContextsExtensions::CreateEntity(contexts.inventory(), player, card);
    gain.ReplaceCount(1);
    gain.isGive(true);
    // With a cost of 10, a stack of 25 keeps 15; a stack of exactly 10 stays as an entity with
    // count 0.
    piece.ReplaceCount(piece.count()->Value - piecesPerCard);
}

}  // namespace Meta::Systems
