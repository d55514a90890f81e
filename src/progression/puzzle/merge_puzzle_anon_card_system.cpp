/*
 * Turns a stack of pieces without a target card into a random card of the same rarity.
 * AnonymousPiece narrows PuzzleMerge::MergeablePiece to such pieces, and Check also wants at least
 * one card in the catalogue. Carry relies on both answers and leaves the new card and the piece
 * count to PuzzleMerge::Merge.
 */
#include "progression/puzzle/merge_puzzle_anon_card_system.hpp"

#include "gen/inventory.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "progression/items_provider.hpp"
#include "progression/puzzle/puzzle_merge.hpp"
#include "tavern/core_config.hpp"
#include "tavern/rarity_type.hpp"

namespace Meta::Systems {

namespace {

// The piece's stack when it is a mergeable anonymous piece with a rarity.
InventoryEntity* AnonymousPiece(CommandEntity& command, std::int32_t piecesPerCard) {
    InventoryEntity* piece = PuzzleMerge::MergeablePiece(command, piecesPerCard);
    // MergePuzzleCardSystem matches the same command but wants a non-null Target, so one piece is
    // never accepted by both. MergeablePiece has already made sure that puzzleItem exists.
    if (piece == nullptr || piece->puzzleItem()->Target != nullptr || !piece->hasRarity() ||
        piece->rarity()->Value == nullptr) {
        return nullptr;
    }
    return piece;
}

}  // namespace

MergePuzzleAnonCardSystem::MergePuzzleAnonCardSystem(
    Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig,
    IItemsProvider& itemsProvider, engine::Engine& engine)
    : CommandSystem(contexts, CommandMatcher::MergePuzzleCard(), true),
      _coreConfig(coreConfig),
      _itemsProvider(itemsProvider),
      _random(engine.random()) {}

bool MergePuzzleAnonCardSystem::Check(CommandEntity& command) {
    const InventoryEntity* piece = AnonymousPiece(command, _coreConfig.MergePuzzleNum());
    return piece != nullptr &&
           !_itemsProvider.GetUnitItemsByRarity(piece->rarity()->Value->BasicRarityType()).empty();
}

bool MergePuzzleAnonCardSystem::Carry(CommandEntity& command) {
    InventoryEntity& piece = *command.mergePuzzleCard()->Item;
    const auto cards =
        _itemsProvider.GetUnitItemsByRarity(piece.rarity()->Value->BasicRarityType());
    // The index is used unchecked, so this relies on Range leaving out its upper bound: 3 cards
    // give 0, 1 or 2.
    const int index = _random.Range(0, static_cast<int>(cards.size()));
    PuzzleMerge::Merge(_contexts, ActingPlayer(command), piece,
                       *cards[static_cast<std::size_t>(index)], _coreConfig.MergePuzzleNum());
    return true;
}

}  // namespace Meta::Systems
