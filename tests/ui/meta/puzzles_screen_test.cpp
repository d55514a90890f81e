// The puzzle screen of the shipped game (10 pieces a card): the notice below the count, merges
// on a tap, two merges in two frames, and the count shown only from two pieces on.
#include <string>

#include "gen/command.hpp"
#include "meta_screen_fixture.hpp"

namespace meta_testing {
namespace {

// Drives the puzzle screen with taps and compares three things after each: the number of merge
// commands made, the player's piece stack, and what the tile shows. A test starts the game, gives
// bard pieces, opens the screen and then asks for the tile's path. CountMerges has to run before
// the taps, since its subscription counts only the commands added after it.
const std::string kGrid = "Canvas/Strategy/Meta/Puzzles/Panel/Grid/";

class PuzzlesScreenTest : public MetaScreenTest {
protected:
    void OpenPuzzles() {
        ASSERT_TRUE(Tap("Canvas/Strategy/TavernScreens/NavBar/Puzzles").ok());
        Frames(10);
    }
    // The tile of the bard's pieces: the only stack a test gives.
    std::string Tile() {
        // The slash at the end of kGrid is cut off, because the grid object itself is looked up
        // and not a child.
        engine::GameObject* grid = Find(kGrid.substr(0, kGrid.size() - 1));
        for (engine::Transform* child : grid->transform().children()) {
            if (!child->gameObject().isDestroyed()) {
                return ElementPath(child->gameObject());
            }
        }
        return kGrid + "<none>";
    }
    int Merges() { return merges_; }
    void CountMerges() {
        subscription_ = contexts()
                            .command()
                            .GetGroup(CommandMatcher::MergePuzzleCard())
                            .OnEntityAdded.Subscribe([this](auto&, CommandEntity*, int,
                                                            ecs::IComponent*) { ++merges_; });
    }

private:
    int merges_ = 0;
    // Declared after merges_, so it is destroyed before the counter that its callback writes to.
    ecs::Subscription subscription_;
};

TEST_F(PuzzlesScreenTest, BelowTheCountATapShowsTheNoticeAndMakesNoCommand) {
    Start();
    CountMerges();
    Give("item.piece.bard", 9);
    OpenPuzzles();
    ASSERT_TRUE(Tap(Tile() + "/View").ok());
    EXPECT_EQ(Merges(), 0);
    EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Title"), "Warning");
    EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Message"), "A card needs 10 pieces.");
    EXPECT_EQ(TextOf("Canvas/Strategy/Notice/Success/Label"), "Done");
    EXPECT_FALSE(Shown("Canvas/Strategy/Notice/Cancel"));
    EXPECT_EQ(Stack("item.piece.bard")->count()->Value, 9);
}

TEST_F(PuzzlesScreenTest, TenPiecesMergeIntoTheCardAndTheTileHides) {
    Start();
    Give("item.piece.bard", 10);
    OpenPuzzles();
    // The path is read before the tap, so the last check asks about the same tile even after it
    // has left the screen.
    const std::string tile = Tile();
    ASSERT_TRUE(Tap(tile + "/View").ok());
    DismissReveals();
    EXPECT_NE(Stack("item.card.bard"), nullptr);
    InventoryEntity* pieces = Stack("item.piece.bard");
    // Both ends are accepted: the stack is gone, or it is still there with a count of 0.
    EXPECT_TRUE(pieces == nullptr || pieces->count()->Value == 0);
    EXPECT_FALSE(Shown(tile + "/View"));
}

TEST_F(PuzzlesScreenTest, TwoTapsInTwoFramesMergeTwiceAndLeaveTheRest) {
    Start();
    CountMerges();
    // 23 pieces are two cards of 10 with 3 left over, too few for a third merge.
    Give("item.piece.bard", 23);
    OpenPuzzles();
    const std::string tile = Tile();
    ASSERT_TRUE(Tap(tile + "/View").ok());
    DismissReveals();
    ASSERT_TRUE(Tap(tile + "/View").ok());
    DismissReveals();
    EXPECT_EQ(Merges(), 2);
    EXPECT_EQ(Stack("item.piece.bard")->count()->Value, 3);
    EXPECT_EQ(TextOf(tile + "/View/Count"), "3");
}

TEST_F(PuzzlesScreenTest, OnePieceShowsNoCountAndTwoShowTheirNumber) {
    Start();
    Give("item.piece.bard", 1);
    OpenPuzzles();
    const std::string tile = Tile();
    EXPECT_TRUE(Shown(tile + "/View"));
    EXPECT_FALSE(Shown(tile + "/View/Count"));
    // The screen stays open, so the tile already on show has to pick up the new count, 1 + 1 = 2.
    Give("item.piece.bard", 1);
    EXPECT_TRUE(Shown(tile + "/View/Count"));
    EXPECT_EQ(TextOf(tile + "/View/Count"), "2");
}

}  // namespace
}  // namespace meta_testing
