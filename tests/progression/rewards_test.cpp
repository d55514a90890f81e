// Rank rewards made claimable and claimed, the two puzzle merges, and the generic objective
// reward, through the running frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gen/command.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "platform/engine/random.hpp"
#include "tests/progression/meta_fixture.hpp"

namespace tavern::testing {
namespace {

// Drives rank reward claims, puzzle merges and generic objective rewards through the running
// frame. Claims and merges are commands made by the helpers, and the tests judge them by balances,
// stacks and rank sets after the frame. Merge results are also recorded in the Late layer, before
// the commands are cleaned up. Random draws are scripted, so each drawn reward can be worked out
// from the chances below.
constexpr const char* kRewards = R"([
  {"type": "CurrencyLoot", "id": "loot.gold_1", "fields": {"_id": "gold_1", "_item": {"Amount": 1, "Currency": "item.gold"}}},
  {"type": "CurrencyLoot", "id": "loot.gold_2", "fields": {"_id": "gold_2", "_item": {"Amount": 2, "Currency": "item.gold"}}},
  {"type": "CurrencyLoot", "id": "loot.gold_3", "fields": {"_id": "gold_3", "_item": {"Amount": 3, "Currency": "item.gold"}}},
  {"type": "CurrencyLoot", "id": "loot.gold_100", "fields": {"_id": "gold_100", "_item": {"Amount": 100, "Currency": "item.gold"}}},
  {"type": "TakePlayerRankRewardSystem", "id": "system.rank_rewards", "fields": {
    "_rewardsPath": ["loot.gold_1", "loot.gold_2", "loot.gold_3"], "_rewardItem": "loot.gold_100"}},
  {"type": "InventoryScriptableEntity", "id": "item.piece.s1", "fields": {"_id": "piece.s1",
    "IsCount": true, "HasPuzzleItem": true, "PuzzleItemTarget": "item.card.s1",
    "HasRarity": true, "RarityValue": "rarity.s"}},
  {"type": "InventoryScriptableEntity", "id": "item.piece.r1", "fields": {"_id": "piece.r1",
    "IsCount": true, "HasPuzzleItem": true, "PuzzleItemTarget": "item.card.r1",
    "HasRarity": true, "RarityValue": "rarity.r"}},
  {"type": "SetupGenericRewardSystem", "id": "system.generic_reward", "fields": {
    "_puzzles": ["item.piece.s1", "item.piece.r1", "item.piece.e1"],
    "_emptyPuzzles": ["item.piece.any_e"], "_emptyChance": 0.3, "_chancePersRarity": [1, 0.3, 0.05]}}
])";

class RewardsTest : public MetaFixture {
protected:
    RewardsTest() {
        StartMeta(kRewards);
        // Which commands of the frame succeeded, seen before the frame's clean-up.
        lateProbe.action = [this] {
            // Other commands may live in the same frame, so only merges are recorded. The results
            // pile up over frames, and a test that checks frame by frame has to clear merged
            // first.
            for (CommandEntity* command : contexts.command().GetEntities()) {
                if (command->hasMergePuzzleCard()) {
                    merged.push_back(command->isSuccess());
                }
            }
        };
    }

    CommandEntity& Claim(int rank) {
        CommandEntity& command = NewCommand();
        command.AddTakePlayerRankReward(rank);
        return command;
    }
    CommandEntity& Merge(InventoryEntity& piece) {
        CommandEntity& command = NewCommand();
        command.AddMergePuzzleCard(&piece);
        return command;
    }
    // The player's stack of `template`, made from a gain of `count`.
    InventoryEntity& Stack(std::string_view item, int count) {
        // The gain needs a frame to become the primary stack that is looked up next. The lookup is
        // dereferenced unchecked, so the gain must have made one.
        GiveCount(player(), Item(item), count);
        Frames(1);
        return *Core::Components::ContextExtensions::GetEntityWithPrimaryItem(contexts.inventory(),
                                                                              player(), Item(item));
    }
    // A player who never got the card has no stack of it, which counts as 0.
    int CardsOf(std::string_view card) {
        const InventoryEntity* stack =
            Core::Components::ContextExtensions::GetEntityWithPrimaryItem(contexts.inventory(),
                                                                          player(), Item(card));
        return stack == nullptr ? 0 : stack->count()->Value;
    }

    std::vector<bool> merged;
};

// A rank becomes claimable when it is passed, not when it is reached: going from 1 to 4 adds 1, 2
// and 3, and 4 has to wait. LastRank remembers how far this has been done, so the same rank set
// again finds nothing new.
TEST_F(RewardsTest, PassedRanksBecomeClaimableOnceEach) {
    ASSERT_TRUE(player().hasRankRewards()) << "the new player's rank was seen";
    EXPECT_TRUE(player().rankRewards()->Ranks.empty());
    EXPECT_EQ(player().rankRewards()->LastRank, 1);

    player().ReplaceRank(4);
    Frames(1);
    EXPECT_EQ(player().rankRewards()->Ranks, (std::set<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(player().rankRewards()->LastRank, 4);

    // The same rank again (as a reload sets it) adds nothing.
    player().ReplaceRank(4);
    Frames(1);
    EXPECT_EQ(player().rankRewards()->Ranks, (std::set<std::int32_t>{1, 2, 3}));

    // A player first seen past rank 1 has every rank from the first on to claim.
    player().RemoveRankRewards();
    player().ReplaceRank(3);
    Frames(1);
    EXPECT_EQ(player().rankRewards()->Ranks, (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(player().rankRewards()->LastRank, 3);
}

// The path holds three loots, so rank 2 pays the second, 2 gold, and rank 10 lies beyond it and
// pays the 100. The cases share one set of ranks and depend on their order: the second claim of 2
// pays nothing because the first used it up, and 7 was never in the set.
TEST_F(RewardsTest, AClaimTakesItsRanksRewardOnceAndBeyondThePathTheRewardItem) {
    player().ReplaceRankRewards({1, 2, 3, 10}, 11);
    struct Case {
        std::vector<int> claims;  // in one frame
        double paid;
    };
    const Case cases[] = {{{2}, 2}, {{10}, 100}, {{3, 3}, 3}, {{2}, 0}, {{7}, 0}};
    for (const Case& c : cases) {
        // The balance carries over from case to case, so each one is judged by its difference.
        const double gold = Balance("item.gold");
        for (int rank : c.claims) {
            Claim(rank);
        }
        // The second frame gives a gain made by the claim time to reach the balance.
        Frames(2);
        EXPECT_EQ(Balance("item.gold") - gold, c.paid) << c.claims.front();
    }
    EXPECT_EQ(player().rankRewards()->Ranks, (std::set<std::int32_t>{1}));
    EXPECT_EQ(player().rankRewards()->LastRank, 11);
}

TEST_F(RewardsTest, TenPiecesMakeOneCardAndAStackShortOfTenIsRefused) {
    // The step counts below hold for a price of 10 pieces, so another price stops the test here.
    ASSERT_EQ(config->MergePuzzleNum(), 10);
    InventoryEntity& pieces = Stack("item.piece.e1", 25);
    const struct {
        int left;
        bool success;
    } steps[] = {{15, true}, {5, true}, {5, false}};
    // Counts the cards due so far: 25 pieces give two, and the refused third merge leaves both the
    // 5 pieces and the cards as they were.
    int cards = 0;
    for (const auto& step : steps) {
        merged.clear();
        Merge(pieces);
        Frames(1);
        cards += step.success ? 1 : 0;
        EXPECT_EQ(pieces.count()->Value, step.left);
        EXPECT_EQ(merged, std::vector<bool>{step.success});
        EXPECT_EQ(CardsOf("item.card.e1"), cards);
    }
}

// The first merge takes all 10 pieces, so the second, in the same frame, must see the stack at 0
// and fail. The emptied stack stays alive, and its count can still be read.
TEST_F(RewardsTest, TwoMergesOfOneStackInAFramePayOneCard) {
    InventoryEntity& pieces = Stack("item.piece.e1", 10);
    Merge(pieces);
    Merge(pieces);
    Frames(1);
    EXPECT_EQ(merged, (std::vector<bool>{true, false}));
    EXPECT_EQ(pieces.count()->Value, 0);
    EXPECT_EQ(CardsOf("item.card.e1"), 1);
}

// The two rolls sit at the low and high ends of the range and must pick different cards, so one of
// each shows that the draw covers both.
TEST_F(RewardsTest, AnEpicPieceOfNoParticularCardMakesAnEpicCard) {
    for (float roll : {0.0f, 0.99f}) {
        InventoryEntity& pieces = Stack("item.piece.any_e", 10);
        // Scripted after Stack, so that the frame Stack runs cannot use up the roll.
        engine->random().Script({roll});
        Merge(pieces);
        Frames(1);
    }
    EXPECT_EQ(CardsOf("item.card.e1"), 1);
    EXPECT_EQ(CardsOf("item.card.e2"), 1);
}

TEST_F(RewardsTest, TheGenericRewardIsAPieceOfTheDrawnRarityFromTheDrawnPool) {
    struct Case {
        std::vector<float> rolls;  // rarity, pool, index
        const char* piece;
    };
    const Case cases[] = {{{0.02f, 0.9f, 0.0f}, "item.piece.e1"},
                          {{0.1f, 0.9f, 0.0f}, "item.piece.r1"},
                          {{0.5f, 0.9f, 0.0f}, "item.piece.s1"},
                          {{0.02f, 0.1f, 0.0f}, "item.piece.any_e"},
                          // No simple piece of no particular card: the definition's reward stays.
                          {{0.5f, 0.1f, 0.0f}, "item.gold"}};
    for (const Case& c : cases) {
        ObjectiveEntity& objective = *contexts.objective().CreateEntity();
        // The 5 gold is the reward that a successful draw replaces. The last case finds no match
        // in _emptyPuzzles, which holds one e piece, and must keep it.
        objective.AddReward(&Item("item.gold"), 5);
        objective.AddPlayer(&player());
        objective.isGenericReward(true);
        engine->random().Script(c.rolls);
        // Set last, once the reward, the player, the generic flag and the rolls are in place,
        // because this flag brings the objective to the setup that draws.
        objective.isInit(true);
        Frames(1);
        EXPECT_EQ(objective.reward()->Item->id(), c.piece) << c.rolls.front();
        // A drawn piece comes as a single one, whatever count the definition had.
        EXPECT_EQ(objective.reward()->Count, std::string(c.piece) == "item.gold" ? 5 : 1);
        // Removed so that the next case's frame has just its own objective to draw for.
        objective.Destroy();
    }
}

}  // namespace
}  // namespace tavern::testing
