/*
 * Merges pieces that name their card. Check takes the shared conditions from
 * PuzzleMerge::MergeablePiece and adds that Target is set; Carry then dereferences Item and Target
 * on the strength of that and passes them to PuzzleMerge::Merge.
 */
#include "progression/puzzle/merge_puzzle_card_system.hpp"

#include "gen/inventory.hpp"
#include "progression/puzzle/puzzle_merge.hpp"
#include "tavern/core_config.hpp"

namespace Meta::Systems {

MergePuzzleCardSystem::MergePuzzleCardSystem(Contexts& contexts,
                                             const Core::Scriptables::CoreConfig& coreConfig)
    : CommandSystem(contexts, CommandMatcher::MergePuzzleCard(), true), _coreConfig(coreConfig) {}

bool MergePuzzleCardSystem::Check(CommandEntity& command) {
    const InventoryEntity* piece =
        PuzzleMerge::MergeablePiece(command, _coreConfig.MergePuzzleNum());
    // Pieces with a null Target are left to MergePuzzleAnonCardSystem, which matches the same
    // command.
    return piece != nullptr && piece->puzzleItem()->Target != nullptr;
}

bool MergePuzzleCardSystem::Carry(CommandEntity& command) {
    InventoryEntity& piece = *command.mergePuzzleCard()->Item;
    PuzzleMerge::Merge(_contexts, ActingPlayer(command), piece, *piece.puzzleItem()->Target,
                       _coreConfig.MergePuzzleNum());
    return true;
}

}  // namespace Meta::Systems
