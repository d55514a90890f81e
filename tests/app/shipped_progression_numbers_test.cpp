// The progression's numbers in the shipped game against the same rules worked out by hand from
// the shipped content: objective requirements and rewards by level, counting once per event,
// the lootboxes' grants under fixed seeds with their pity counters, puzzle merges, the rank
// rewards, the shop's prices and the cards' level, rank and fuse numbers up to their caps. The
// game runs its own systems in the real frame loop; the test only sets balances and issues the
// commands and purchases a panel would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/notify_signal.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game_event.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/rx/message_broker.hpp"
#include "progression/items_provider.hpp"
#include "progression/loot/items_provider_config.hpp"
#include "progression/loot_item.hpp"
#include "progression/objective_group.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/shop/i_shop.hpp"
#include "progression/shop/product_item.hpp"
#include "shipped_game_test.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/seeded_random.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using Core::Types::CurrencyNumber;

// The rules, written out from their definitions with the shipped tuning
// (content/objectives/config.json, content/config/core_config.json): they share no code with
// the game.
namespace rules {

constexpr double kRequirementsExpBase = 1.15;
constexpr double kRewardExpBase = 1.1;

// A currency requirement at level `level`: a step rising by `b` a level on top of `a`, until
// the factor outgrows the step; from there on the factor alone.
double Requirement(double amount, double a, double b, int level) {
    double value = amount;
    for (int k = 1; k < level; ++k) {
        const double step = value + a + k * b;
        if (kRequirementsExpBase * value > step) {
            return step * std::pow(kRequirementsExpBase, level - 1 - k);
        }
        value = step;
    }
    return value;
}

double RewardFromLevel(double amount, int level) {
    return std::max(amount * std::pow(kRewardExpBase, level - 1), amount * level);
}

// The generator of one grant, step by step.
struct Xorshift {
    std::uint32_t state;
    void Step() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
    }
    float Fraction() {
        const std::uint32_t bits = 0x3F800000U | (state >> 9);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        Step();
        return value - 1.0F;
    }
    std::uint32_t Index(std::uint32_t n) {
        const auto value = static_cast<std::uint32_t>((std::uint64_t{state} * n) >> 32);
        Step();
        return value;
    }
    static Xorshift FromIndex(std::uint32_t index) {
        std::uint32_t h = index + 62;
        h = (h ^ 61) ^ (h >> 16);
        h *= 9;
        h ^= h >> 4;
        h *= 0x27D4EB2D;
        h ^= h >> 15;
        Xorshift random{h};
        random.Step();
        return random;
    }
};

// The shipped catalogue (content/meta/loot_and_shop.json, provider.items) split by grade: the
// characters' cards, and everything else of the grade (equipment and puzzle pieces), each in
// catalogue order.
const std::vector<std::vector<std::string>> kUnits = {
    {"item.card.barmaid", "item.card.squire", "item.card.waiter"},
    {"item.card.cook", "item.card.minstrel"},
    {"item.card.bard"},
    {"item.card.alchemist", "item.card.knight"},
};
const std::vector<std::vector<std::string>> kOthers = {
    {"item.equipment.dagger", "item.equipment.leather", "item.piece.barmaid", "item.piece.squire",
     "item.piece.waiter", "item.piece.any_common"},
    {"item.equipment.sword", "item.equipment.shield", "item.piece.cook", "item.piece.minstrel",
     "item.piece.any_rare"},
    {"item.equipment.axe", "item.equipment.mail", "item.piece.bard", "item.piece.any_epic"},
    {"item.equipment.blade", "item.equipment.plate", "item.piece.alchemist", "item.piece.knight",
     "item.piece.any_legendary"},
};

// A shipped lootbox: its weights highest first, its pity rules highest grade first, its kind.
struct Box {
    const char* id;
    std::vector<std::pair<int, float>> weights;  // grade, weight
    std::vector<std::pair<int, int>> pity;       // grade, misses that make it due
    int kind;                                    // 0 either, 1 cards, 2 the rest
    float otherChance;                           // for kind 0
};

// One open of `box` with the grant's generator: the template given; `misses` are its counters.
std::string Open(const Box& box, Xorshift& random, std::map<int, int>& misses) {
    int grade = -1;
    for (const auto& [rarity, due] : box.pity) {
        const auto found = misses.find(rarity);
        if (found != misses.end() && found->second >= due) {
            grade = rarity;
            break;
        }
    }
    if (grade < 0) {
        float x = random.Fraction();
        for (const auto& [rarity, weight] : box.weights) {
            grade = rarity;
            if (x <= weight) {
                break;
            }
            x -= weight;
        }
    }
    misses.erase(grade);
    for (const auto& [rarity, weight] : box.weights) {
        if (rarity != grade) {
            ++misses[rarity];
        }
    }
    int kind = box.kind;
    if (kind == 0) {
        kind = random.Fraction() < box.otherChance ? 2 : 1;
    }
    const auto& list = (kind == 1 ? kUnits : kOthers)[static_cast<std::size_t>(grade)];
    return list[random.Index(static_cast<std::uint32_t>(list.size()))];
}

// The reviews that reach `rank`: 25 for rank 2, each next rank the greater of floor(x1.6) and
// +40 x (the rank + 1) (content/config/core_config.json).
double ReviewsForRank(int rank) {
    if (rank <= 1) {
        return 0;
    }
    double price = 25;
    for (int reached = 2; reached < rank; ++reached) {
        price = std::max(std::floor(price * 1.6), price + 40.0 * reached);
    }
    return price;
}

// A card's next level price: the factor 1.05 once it beats the step of 5.
double NextCardPrice(double price) {
    return std::max(std::floor(price * 1.05), price + 5);
}

}  // namespace rules

class ShippedProgressionNumbersTest : public ShippedGameTest {
protected:
    ShippedProgressionNumbersTest() : ShippedGameTest("shipped_progression_numbers_") {}

    // The shipped game after its tutorial, with no objective slot, no objective left and the
    // loot events of every take recorded by the loot's identifier.
    void Start() {
        StartGame();
        Frames(15);
        player().ReplaceObjectivesCapacity(0);
        for (ObjectiveEntity* objective : contexts().objective().GetEntities()) {
            objective->isDestroyed(true);
        }
        Frames(1);
        ASSERT_TRUE(contexts().objective().GetEntities().empty());
        taken_ = contexts()
                     .gameEvent()
                     .GetGroup(GameEventMatcher::AllOf({GameEventMatcher::TakeLoot()}))
                     .OnEntityAdded.Subscribe([this](auto&, GameEventEntity* event, int, auto*) {
                         taken.push_back(event->takeLoot()->Item->id());
                     });
        notices_ = Broker().Receive<Core::Signals::NotifySignal>(
            [this](const Core::Signals::NotifySignal&) { ++notices; });
    }
    rx::MessageBroker& Broker() { return host_->container().Resolve<rx::MessageBroker>(); }
    Meta::IShop& Shop() { return host_->container().Resolve<Meta::IShop>(); }

    const InventoryScriptableEntity& Item(const std::string& id) {
        return Asset<InventoryScriptableEntity>(id);
    }
    InventoryEntity* Held(const std::string& item) {
        return Core::Components::ContextExtensions::GetEntityWithPrimaryItem(contexts().inventory(),
                                                                             player(), Item(item));
    }
    int CountOf(const std::string& item) {
        const InventoryEntity* held = Held(item);
        return held == nullptr || !held->hasCount() ? 0 : held->count()->Value;
    }
    double Balance(const std::string& currency) {
        return Held(currency)->currency()->Value.Value();
    }
    void SetBalance(const std::string& currency, double amount) {
        Held(currency)->ReplaceCurrency(CurrencyNumber(amount));
    }
    // A gain of `count` of a counted item, stacked in the next frame.
    InventoryEntity& Give(const std::string& item, int count) {
        InventoryEntity& gain = *Core::Components::ContextsExtensions::CreateEntity(
            contexts().inventory(), player(), Item(item));
        gain.ReplaceCount(count);
        gain.isGive(true);
        Frames(1);
        return *Held(item);
    }
    int Daggers() {
        int daggers = 0;
        for (const InventoryEntity* item : contexts().inventory().GetEntities()) {
            daggers += item->hasAsset() && item->asset()->Value == &Item("item.equipment.dagger") &&
                               !item->isDestroyed()
                           ? 1
                           : 0;
        }
        return daggers;
    }
    // The objective of `id` handed to the player as the generator hands one, set up in the
    // next frame.
    ObjectiveEntity& Hand(const std::string& id, bool complicated = false) {
        using Objectives::Systems::GenerateObjectivesSystem;
        ObjectiveEntity& objective = GenerateObjectivesSystem::Create(
            contexts(), Asset<ObjectiveScriptableEntity>(id), player(),
            complicated ? std::optional<GenerateObjectivesSystem::Complication>({1.5F, 2.0F})
                        : std::nullopt);
        Frames(1);
        return objective;
    }
    void SetGroupLevel(const std::string& group, int level) {
        auto levels = player().objectivesProgress()->Levels;
        levels[&Asset<ObjectiveGroup>(group)] = level;
        player().ReplaceObjectivesProgress(levels);
    }
    int GroupLevel(const std::string& group) {
        return player().GetObjectiveGroupLevel(&Asset<ObjectiveGroup>(group));
    }
    // The reward taken; its gains are stacked by the next frame.
    void Take(ObjectiveEntity& objective) {
        Command().AddTakeObjectiveReward(&objective);
        Frames(2);
    }

    std::vector<std::string> taken;
    int notices = 0;

private:
    ecs::Subscription taken_;
    rx::Disposable notices_;
};

// The gold objective has no group, so its level is the objective counter: the counter before
// it for the requirement (150 gold, +20 and +10 a level, x1.15 from level 12 on), and its gem
// reward is its own 3, doubled when it is complicated, as the requirement grows by half.
TEST_F(ShippedProgressionNumbersTest, AGoldRequirementGrowsByItsStepThenByTheFactor) {
    Start();
    // Worked out by hand: 150, 180, 220, ...; at level 11, 900; at 12 the step to 1030 loses to
    // 1.15 x 900 = 1035, so from there it is 1030 x 1.15 a level.
    EXPECT_DOUBLE_EQ(rules::Requirement(150, 20, 10, 3), 220);
    EXPECT_DOUBLE_EQ(rules::Requirement(150, 20, 10, 11), 900);
    EXPECT_DOUBLE_EQ(rules::Requirement(150, 20, 10, 12), 1030);
    EXPECT_DOUBLE_EQ(rules::Requirement(150, 20, 10, 13), 1184.5);
    struct Case {
        int counter;
        bool complicated;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{11, false}, Case{12, false},
                         Case{13, false}, Case{40, false}, Case{12, true}, Case{1, true}}) {
        SCOPED_TRACE(c.counter);
        player().ReplaceObjectiveCounter(c.counter);
        ObjectiveEntity& objective = Hand("objective.collect_gold", c.complicated);
        const double factor = c.complicated ? 1.5 : 1.0;
        EXPECT_NEAR(objective.collectCurrency()->Amount.Value(),
                    rules::Requirement(150, 20, 10, c.counter) * factor, 1e-9);
        EXPECT_EQ(objective.collectCurrency()->Current.Value(), 0);
        EXPECT_DOUBLE_EQ(objective.currencyReward()->Amount.Value(), c.complicated ? 6 : 3);
        EXPECT_EQ(objective.index()->Value, c.counter);
        EXPECT_EQ(player().objectiveCounter()->Value, c.counter + 1);
        objective.isDestroyed(true);
        Frames(1);
    }
}

// The income objective pays the seated placements' revenue times their seats, times its
// level plus 49, its level being the counter after it; its requirement is 200 gold, +50 and
// +25 a level.
TEST_F(ShippedProgressionNumbersTest, AnIncomeRewardPaysTheSeatsRevenueTimesLevelPlus49) {
    Start();
    double income = 0;
    for (PlacementEntity* placement : contexts().placement().GetEntities()) {
        if (placement->hasAsset() && placement->hasGuests() && placement->isProfitable()) {
            income += placement->GetBaseRevenue(contexts()).Value() * placement->guests()->Capacity;
        }
    }
    // After the tutorial: the bar (3 seats of 3) and two tables (2 seats of 2 each).
    ASSERT_DOUBLE_EQ(income, 3 * 3 + 2 * 2 + 2 * 2);
    struct Case {
        int counter;
        bool complicated;
    };
    for (const Case c : {Case{1, false}, Case{7, false}, Case{7, true}, Case{60, false}}) {
        SCOPED_TRACE(c.counter);
        player().ReplaceObjectiveCounter(c.counter);
        ObjectiveEntity& objective = Hand("objective.collect_more_gold", c.complicated);
        const double factor = c.complicated ? 2 : 1;
        EXPECT_EQ(objective.currencyReward()->Item, &Item("item.gold"));
        EXPECT_DOUBLE_EQ(objective.currencyReward()->Amount.Value(),
                         income * (c.counter + 1 + 49) * factor);
        EXPECT_NEAR(objective.collectCurrency()->Amount.Value(),
                    rules::Requirement(200, 50, 25, c.counter) * (c.complicated ? 1.5 : 1), 1e-6);
        objective.isDestroyed(true);
        Frames(1);
    }
}

// The service objective keeps a level of its own: its silver reward is 15 times the level
// until 1.1 to the power of the level beats it (level 40), its count target 10 plus 2 for
// every 2 player ranks. Taking it pays the reward, 10 reviews per level before the take and
// raises the level by one.
TEST_F(ShippedProgressionNumbersTest, AServiceRewardGrowsWithItsGroupsLevelAndItsTargetWithRank) {
    Start();
    EXPECT_DOUBLE_EQ(rules::RewardFromLevel(15, 39), 585);
    EXPECT_NEAR(rules::RewardFromLevel(15, 40), 15 * std::pow(1.1, 39), 1e-9);
    struct Case {
        int level;
        int rank;
        int target;
    };
    for (const Case c :
         {Case{1, 1, 10}, Case{2, 2, 12}, Case{39, 3, 12}, Case{40, 5, 14}, Case{100, 9, 18}}) {
        SCOPED_TRACE(c.level);
        SetGroupLevel("objective.group.service", c.level);
        SetBalance("item.reviews", rules::ReviewsForRank(c.rank));
        Frames(1);
        ASSERT_EQ(player().rank()->Value, c.rank);
        ObjectiveEntity& objective = Hand("objective.serve_more");
        EXPECT_EQ(objective.collectCount()->Target, c.target);
        EXPECT_EQ(objective.collectCount()->Current, 0);
        const double silver = objective.currencyReward()->Amount.Value();
        EXPECT_NEAR(silver, rules::RewardFromLevel(15, c.level), 1e-9 * silver);
        EXPECT_EQ(objective.reward()->Item, &Item("item.card.barmaid"));
        EXPECT_EQ(objective.reward()->Count, 2);

        // Not done yet: the take is refused.
        const double silverBefore = Balance("item.silver");
        const double reviewsBefore = Balance("item.reviews");
        const int cardsBefore = CountOf("item.card.barmaid");
        Take(objective);
        EXPECT_EQ(GroupLevel("objective.group.service"), c.level);
        EXPECT_DOUBLE_EQ(Balance("item.silver"), silverBefore);

        objective.isComplete(true);
        Take(objective);
        EXPECT_NEAR(Balance("item.silver") - silverBefore, silver, 1e-9 * silver);
        EXPECT_DOUBLE_EQ(Balance("item.reviews") - reviewsBefore, 10.0 * c.level);
        EXPECT_EQ(CountOf("item.card.barmaid") - cardsBefore, 2);
        EXPECT_EQ(GroupLevel("objective.group.service"), c.level + 1);
        EXPECT_TRUE(contexts().objective().GetEntities().empty());
    }
}

// Fusing counts the copies fused, once per command that succeeded, up to the target; a fuse
// before the objective was handed out or one refused counts nothing.
TEST_F(ShippedProgressionNumbersTest, AFuseObjectiveCountsEachFusedCopyOnceUpToItsTarget) {
    Start();
    InventoryEntity& card = Give("item.card.squire", 20);
    Command().AddDestructItem(&card, 1);
    Frames(1);  // no objective yet
    struct Case {
        std::vector<int> fuses;  // command counts, in one frame; 0 for every copy held
        int current;
        bool complete;
    };
    const Case cases[] = {
        {{1}, 1, false},
        {{1, 1}, 2, true},
        {{3}, 2, true},
        {{0}, 0, false},  // would fuse the last copy: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuses.size());
        ObjectiveEntity& objective = Hand("objective.fuse_more");
        ASSERT_EQ(objective.collectCount()->Target, 2);
        const int copies = card.count()->Value;
        const double silver = Balance("item.silver");
        int fused = 0;
        for (int count : c.fuses) {
            Command().AddDestructItem(&card, count == 0 ? copies : count);
            fused += count;
        }
        Frames(2);
        EXPECT_EQ(objective.collectCount()->Current, c.current);
        EXPECT_EQ(objective.isComplete(), c.complete);
        EXPECT_FLOAT_EQ(objective.progress()->Amount, c.current / 2.0F);
        // A common card pays 5 silver a copy.
        EXPECT_EQ(card.count()->Value, copies - fused);
        EXPECT_DOUBLE_EQ(Balance("item.silver") - silver, 5.0 * fused);
        objective.isDestroyed(true);
        Frames(1);
    }
}

// A chest objective counts a take of a chest it lists, once per take, the outermost loot only,
// and nothing taken before it was handed out.
TEST_F(ShippedProgressionNumbersTest, AChestObjectiveCountsTheChestsTakenWhileItIsOpen) {
    Start();
    SetBalance("item.gems", 1000);
    const auto& wooden = Asset<Meta::ProductItem>("product.wooden_chest");
    ASSERT_TRUE(Shop().TryPurchase(wooden));
    Frames(1);
    ObjectiveEntity& early = Hand("objective.open_chest");
    EXPECT_EQ(early.collectCount()->Current, 0);
    EXPECT_FALSE(early.isComplete());
    ASSERT_TRUE(early.hasReward()) << "the generic reward picks a piece";

    // Three wooden chests at once are a loot of their own, not a listed chest.
    SeededRandom random = SeededRandom::FromIndex(5);
    Asset<LootItem>("loot.three_common_chests").TakeLoot(contexts(), player(), random, nullptr);
    Frames(1);
    EXPECT_EQ(early.collectCount()->Current, 0);

    SetBalance("item.gold", 1000);
    ASSERT_TRUE(Shop().TryPurchase(wooden));
    ASSERT_TRUE(Shop().TryPurchase(Asset<Meta::ProductItem>("product.iron_chest")));
    ASSERT_TRUE(Shop().TryPurchase(Asset<Meta::ProductItem>("product.iron_chest")));
    Frames(1);
    EXPECT_EQ(early.collectCount()->Current, 1);
    EXPECT_TRUE(early.isComplete());
    EXPECT_FLOAT_EQ(early.progress()->Amount, 1.0F);
}

// The catalogue groups every card and every other item of the shipped content by grade, in
// its own order, whichever file defines them: the workers' cards come from a file read after
// the catalogue's.
TEST_F(ShippedProgressionNumbersTest, TheCatalogueHoldsEveryShippedItemOfEachGrade) {
    Start();
    const IItemsProvider& injected = *contexts().game().localEntity()->itemsProvider()->Value;
    const IItemsProvider& asset = Asset<ItemsProviderConfig>("provider.items");
    const auto ids = [](const IItemsProvider::Items& items) {
        std::vector<std::string> named;
        for (const InventoryScriptableEntity* item : items) {
            named.push_back(item->id());
        }
        return named;
    };
    for (const IItemsProvider* catalogue : {&injected, &asset}) {
        for (int grade = 0; grade < 4; ++grade) {
            SCOPED_TRACE(grade);
            const auto rarity = static_cast<BasicRarityType>(grade);
            EXPECT_EQ(ids(catalogue->GetUnitItemsByRarity(rarity)),
                      rules::kUnits[static_cast<std::size_t>(grade)]);
            EXPECT_EQ(ids(catalogue->GetEquipmentItemsByRarity(rarity)),
                      rules::kOthers[static_cast<std::size_t>(grade)]);
        }
    }
}

// Each shipped lootbox opened with fixed seeds, one seed a grant as the game seeds them,
// against the weights walked by hand, the pity counters and the shipped catalogue's lists.
TEST_F(ShippedProgressionNumbersTest, EachLootboxGivesWhatItsWeightsAndPityPickForASeed) {
    Start();
    const rules::Box boxes[] = {
        {"loot.box_common", {{0, 0.8F}, {1, 0.2F}}, {}, 1, 0},
        {"loot.box_rare", {{0, 0.6F}, {1, 0.3F}, {2, 0.1F}}, {{2, 9}}, 0, 0.3F},
        {"loot.box_epic", {{1, 0.6F}, {2, 0.35F}, {3, 0.05F}}, {{3, 19}, {2, 4}}, 2, 0},
        {"loot.box_legendary", {{2, 0.7F}, {3, 0.3F}}, {{3, 4}}, 1, 0},
    };
    for (const rules::Box& box : boxes) {
        SCOPED_TRACE(box.id);
        const LootItem& loot = Asset<LootItem>(box.id);
        std::map<int, int> misses;
        std::set<std::string> seen;
        int pityOpens = 0;
        for (std::uint32_t seed = 1000; seed < 1120; ++seed) {
            SCOPED_TRACE(seed);
            const bool due = std::any_of(box.pity.begin(), box.pity.end(), [&](const auto& rule) {
                return misses.contains(rule.first) && misses[rule.first] >= rule.second;
            });
            pityOpens += due ? 1 : 0;
            rules::Xorshift oracle = rules::Xorshift::FromIndex(seed);
            const std::string expected = rules::Open(box, oracle, misses);
            SeededRandom drawn = SeededRandom::FromIndex(seed);
            GameEventEntity& event = loot.TakeLoot(contexts(), player(), drawn, nullptr);
            ASSERT_TRUE(event.hasTakeLootResult());
            ASSERT_EQ(event.takeLootResult()->Items.size(), 1U);
            const InventoryEntity& given = **event.takeLootResult()->Items.begin();
            EXPECT_EQ(given.asset()->Value->id(), expected);
            EXPECT_EQ(drawn.State(), oracle.state) << "the draws made";
            const GameEntity& counters = *GetEntityWithLootItem(contexts().game(), &loot);
            std::map<int, int> counted;
            for (const auto& [rarity, count] : counters.lootboxCounters()->Values) {
                counted[static_cast<int>(rarity)] = count;
            }
            EXPECT_EQ(counted, misses);
            seen.insert(expected);
            Frames(1);
        }
        // Enough opens to have seen the pity decide, where there is one.
        EXPECT_EQ(pityOpens > 0, !box.pity.empty());
    }
}

// Ten pieces make a card: a piece naming its card makes that card, a piece of no particular
// card one of its grade; nine are refused.
TEST_F(ShippedProgressionNumbersTest, TenShippedPiecesMakeOneCardAndNineAreRefused) {
    Start();
    struct Case {
        const char* piece;
        int pieces;
        std::vector<std::string> cards;  // one of them is made; none when refused
        int left;
    };
    const Case cases[] = {
        {"item.piece.cook", 10, {"item.card.cook"}, 0},
        {"item.piece.cook", 9, {}, 9},
        {"item.piece.minstrel", 25, {"item.card.minstrel"}, 15},
        {"item.piece.any_epic", 10, rules::kUnits[2], 0},
        {"item.piece.any_legendary", 10, rules::kUnits[3], 0},
        {"item.piece.any_common", 10, rules::kUnits[0], 0},
        {"item.piece.any_rare", 9, {}, 9},
    };
    const auto allCards = [this] {
        int cards = 0;
        for (const auto& grade : rules::kUnits) {
            for (const std::string& card : grade) {
                cards += CountOf(card);
            }
        }
        return cards;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        InventoryEntity& pieces = Give(c.piece, c.pieces - CountOf(c.piece));
        ASSERT_EQ(pieces.count()->Value, c.pieces);
        std::map<std::string, int> before;
        for (const std::string& card : c.cards) {
            before[card] = CountOf(card);
        }
        const int cards = allCards();
        Command().AddMergePuzzleCard(&pieces);
        Frames(2);
        EXPECT_EQ(pieces.count()->Value, c.left);
        int made = 0;
        for (const std::string& card : c.cards) {
            made += CountOf(card) - before[card];
        }
        EXPECT_EQ(made, c.cards.empty() ? 0 : 1);
        EXPECT_EQ(allCards() - cards, made);
    }
}

// One gain of reviews that reaches rank 17 from rank 1 makes the rewards of ranks 1 to 16
// claimable at once; each claim takes its rank's loot of the shipped path (25 gems beyond rank
// 15), once.
TEST_F(ShippedProgressionNumbersTest, EveryPassedRankPaysItsPathsLootOnce) {
    Start();
    ASSERT_EQ(player().rank()->Value, 1);
    ASSERT_TRUE(player().rankRewards()->Ranks.empty());
    // 25 reviews for rank 2, then the greater of x1.6 and +40 x (rank + 1): 105, 225, 385, 616,
    // ... 67648 for rank 16 and 108236 for rank 17.
    EXPECT_DOUBLE_EQ(rules::ReviewsForRank(5), 385);
    EXPECT_DOUBLE_EQ(rules::ReviewsForRank(17), 108236);
    SetBalance("item.reviews", rules::ReviewsForRank(17) - 1);
    Frames(1);
    ASSERT_EQ(player().rank()->Value, 16);
    SetBalance("item.reviews", rules::ReviewsForRank(17));
    Frames(1);
    ASSERT_EQ(player().rank()->Value, 17);
    std::set<std::int32_t> passed;
    for (int rank = 1; rank <= 16; ++rank) {
        passed.insert(rank);
    }
    EXPECT_EQ(player().rankRewards()->Ranks, passed);
    EXPECT_EQ(player().rankRewards()->LastRank, 17);

    // The path, and what its fixed loot gives (none for the random ones and gold, which the
    // tavern's guests pay too).
    struct Reward {
        const char* loot;
        const char* item;
        double amount;
    };
    const Reward path[] = {
        {"loot.gold_300", nullptr, 0},
        {"loot.gems_10", "item.gems", 10},
        {"loot.pieces_minstrel", "item.piece.minstrel", 10},
        {"loot.box_common", nullptr, 0},
        {"loot.silver_50", "item.silver", 50},
        {"loot.pieces_bard", "item.piece.bard", 5},
        {"loot.fortune", nullptr, 0},
        {"loot.box_rare", nullptr, 0},
        {"loot.random_piece", nullptr, 0},
        {"loot.three_common_chests", nullptr, 0},
        {"loot.gold_1000", nullptr, 0},
        {"loot.pieces_any_rare", "item.piece.any_rare", 3},
        {"loot.box_epic", nullptr, 0},
        {"loot.dungeon_gold", nullptr, 0},
        {"loot.box_legendary", nullptr, 0},
        {"loot.gems_25", "item.gems", 25},  // every rank beyond the path
    };
    const auto amountOf = [this](const char* item) {
        return Held(item) == nullptr       ? 0.0
               : Held(item)->hasCurrency() ? Balance(item)
                                           : static_cast<double>(CountOf(item));
    };
    for (int rank = 1; rank <= 16; ++rank) {
        SCOPED_TRACE(rank);
        const Reward& reward = path[rank - 1];
        taken.clear();
        const double before = reward.item != nullptr ? amountOf(reward.item) : 0;
        // The last one claimed twice in one frame: paid once.
        for (int claim = 0; claim < (rank == 16 ? 2 : 1); ++claim) {
            Command().AddTakePlayerRankReward(rank);
        }
        Frames(2);
        EXPECT_EQ(taken, std::vector<std::string>{reward.loot});
        if (reward.item != nullptr) {
            EXPECT_DOUBLE_EQ(amountOf(reward.item) - before, reward.amount);
        }
    }
    // Taken already, and not passed yet: nothing.
    taken.clear();
    for (const int rank : {2, 16, 17}) {
        Command().AddTakePlayerRankReward(rank);
    }
    Frames(1);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(player().rankRewards()->Ranks.empty());
}

// The iron chest costs 200 gold and grows by 1.5 a purchase: each purchase pays the price
// shown and leaves 200 x 1.5^n where that beats 200 x n. The wooden chest's 10 gems are paid
// by a wallet of exactly 10, not by 9; the starter bundle is recorded as bought.
TEST_F(ShippedProgressionNumbersTest, TheShopChargesItsShownPricesAndGrowsTheIronChests) {
    Start();
    const auto& iron = Asset<Meta::ProductItem>("product.iron_chest");
    SetBalance("item.gold", 1e6);
    double paid = 0;
    for (const double price : {200.0, 450.0, 675.0, 1012.5, 1518.75}) {
        SCOPED_TRACE(price);
        EXPECT_DOUBLE_EQ(iron.Price(contexts()).Amount.Value(), price);
        taken.clear();
        ASSERT_TRUE(Shop().TryPurchase(iron));
        paid += price;
        EXPECT_DOUBLE_EQ(Balance("item.gold"), 1e6 - paid);
        EXPECT_EQ(taken, std::vector<std::string>{"loot.box_rare"});
        Frames(1);
    }

    const auto& wooden = Asset<Meta::ProductItem>("product.wooden_chest");
    struct Case {
        double gems;
        bool bought;
        double left;
    };
    for (const Case c : {Case{9, false, 9}, Case{10, true, 0}}) {
        SCOPED_TRACE(c.gems);
        SetBalance("item.gems", c.gems);
        const int shown = notices;
        taken.clear();
        EXPECT_EQ(Shop().TryPurchase(wooden), c.bought);
        EXPECT_DOUBLE_EQ(Balance("item.gems"), c.left);
        EXPECT_EQ(taken.size(), c.bought ? 1U : 0U);
        EXPECT_EQ(notices - shown, c.bought ? 0 : 1);
        EXPECT_DOUBLE_EQ(wooden.Price(contexts()).Amount.Value(), 10);
        Frames(1);
    }

    const auto& bundle = Asset<Meta::ProductItem>("product.starter_bundle");
    EXPECT_FALSE(Shop().HasStoredItem(bundle));
    SetBalance("item.gems", 10);
    taken.clear();
    ASSERT_TRUE(Shop().TryPurchase(bundle));
    EXPECT_EQ(taken, std::vector<std::string>{"loot.starter_bundle"});
    EXPECT_TRUE(Shop().HasStoredItem(bundle));
    // 10 paid, 25 of the bundle's gems given in the next frame.
    Frames(1);
    EXPECT_DOUBLE_EQ(Balance("item.gems"), 25);

    // Without a gem wallet at all nothing is bought and the same notice shows.
    Held("item.gems")->isDestroyed(true);
    Frames(1);
    ASSERT_EQ(Held("item.gems"), nullptr);
    const int shown = notices;
    taken.clear();
    EXPECT_FALSE(Shop().TryPurchase(wooden));
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(notices - shown, 1);
}

// A card of rank r levels up to 10 x r; its prices rise by 5 until 1.05 beats the step (from
// 120 on). Rank r needs r + 2 copies and leaves one of them; rank 5 is the last. Fusing a
// common card pays 5 silver a copy and never its last copy.
TEST_F(ShippedProgressionNumbersTest, ACardClimbsToItsCapsAtTheShippedPrices) {
    Start();
    // Copies for the four rank-ups, 3 + 4 + 5 + 6 of which 4 are kept, and 3 to fuse.
    InventoryEntity& card = Give("item.card.squire", 17);
    ASSERT_EQ(card.count()->Value, 17);
    ASSERT_EQ(card.level()->Value, 1);
    ASSERT_EQ(card.rank()->Value, 1);
    ASSERT_DOUBLE_EQ(card.price()->Amount.Value(), 20);
    double price = 20;
    SetBalance("item.silver", 1e9);
    double paid = 0;
    for (int rank = 1; rank <= 5; ++rank) {
        SCOPED_TRACE(rank);
        // Buy every level the rank allows, then one more that is refused.
        Command().AddUpgradeUnit(&card, true);
        Frames(1);
        EXPECT_EQ(card.level()->Value, 10 * rank);
        Command().AddUpgradeUnit(&card, false);
        Frames(1);
        EXPECT_EQ(card.level()->Value, 10 * rank);
        const int copies = card.count()->Value;
        Command().AddUpgradeUnitRank(&card);
        Frames(1);
        if (rank < 5) {
            EXPECT_EQ(card.rank()->Value, rank + 1);
            EXPECT_EQ(card.count()->Value, copies - rank - 1);
        } else {
            EXPECT_EQ(card.rank()->Value, 5);
            EXPECT_EQ(card.count()->Value, copies);
        }
    }
    // Every level's price, from 20: 49 levels bought.
    for (int level = 1; level < 50; ++level) {
        paid += price;
        price = rules::NextCardPrice(price);
    }
    EXPECT_DOUBLE_EQ(card.price()->Amount.Value(), price);
    EXPECT_DOUBLE_EQ(Balance("item.silver"), 1e9 - paid);
    EXPECT_DOUBLE_EQ(rules::NextCardPrice(115), 120);
    EXPECT_DOUBLE_EQ(rules::NextCardPrice(120), 126);

    ASSERT_EQ(card.count()->Value, 3);
    const double silver = Balance("item.silver");
    Command().AddDestructItem(&card, 3);  // the last copy too: refused
    Frames(1);
    EXPECT_EQ(card.count()->Value, 3);
    Command().AddDestructItem(&card, 2);
    Frames(2);
    EXPECT_EQ(card.count()->Value, 1);
    EXPECT_DOUBLE_EQ(Balance("item.silver") - silver, 2 * 5);
}

// A dagger of rank 1 levels up to 10, each level's price floor(1.3 x the last) from its 15
// silver; fused it pays its rank times 5 silver and is gone.
TEST_F(ShippedProgressionNumbersTest, ADaggerLevelsUpToItsRanksCapAndFusesForItsRank) {
    Start();
    SeededRandom random = SeededRandom::FromIndex(1);
    GameEventEntity& event =
        Asset<LootItem>("loot.dagger").TakeLoot(contexts(), player(), random, nullptr);
    ASSERT_EQ(event.takeLootResult()->Items.size(), 1U);
    InventoryEntity& dagger = **event.takeLootResult()->Items.begin();
    Frames(1);
    ASSERT_TRUE(dagger.isEnabled());
    ASSERT_FALSE(dagger.hasCount());
    ASSERT_EQ(dagger.level()->Value, 1);
    ASSERT_EQ(dagger.rank()->Value, 1);
    SetBalance("item.silver", 10000);
    double price = 15;
    double paid = 0;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_DOUBLE_EQ(dagger.price()->Amount.Value(), price);
        Command().AddUpgradeEquipment(&dagger);
        Frames(1);
        if (level < 10) {
            paid += price;
            price = std::floor(price * 1.3);
        }
        EXPECT_EQ(dagger.level()->Value, std::min(level + 1, 10));
        EXPECT_DOUBLE_EQ(Balance("item.silver"), 10000 - paid);
    }
    // 15, 19, 24, 31, 40, 52, 67, 87, 113: the tenth level's price is 146.
    EXPECT_DOUBLE_EQ(price, 146);

    for (const int rank : {1, 3}) {
        SCOPED_TRACE(rank);
        SeededRandom more = SeededRandom::FromIndex(2);
        GameEventEntity& next =
            Asset<LootItem>("loot.dagger").TakeLoot(contexts(), player(), more, nullptr);
        InventoryEntity& piece = **next.takeLootResult()->Items.begin();
        Frames(1);
        piece.ReplaceRank(rank);
        const double silver = Balance("item.silver");
        const int daggers = Daggers();
        Command().AddDestructItem(&piece, 1);
        Frames(2);
        EXPECT_DOUBLE_EQ(Balance("item.silver") - silver, 5.0 * rank);
        EXPECT_EQ(Daggers(), daggers - 1);
    }
}

}  // namespace
}  // namespace tavern::app
