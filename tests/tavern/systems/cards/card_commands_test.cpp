/*
 * Runs the commands that level, rank up, equip, merge and fuse inventory entities, and checks both
 * what they change and what they refuse. A test creates cards or pieces, wraps them in a command,
 * runs one system and reads the entities, the balance and usually the success flag. Equipping
 * reports no success, so it is judged by the links alone: the unit lists its pieces, each piece
 * points back to the unit, and both sides must change together. Refused commands must leave their
 * entities as they were, and several tests reuse the same entities after a refusal for that
 * reason.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "tavern/systems/cards/destruct_item_system.hpp"
#include "tavern/systems/cards/setup_equipment_system.hpp"
#include "tavern/systems/cards/upgrade_equipment_system.hpp"
#include "tavern/systems/cards/upgrade_item_rank_system.hpp"
#include "tavern/systems/cards/upgrade_unit_rank_system.hpp"
#include "tavern/systems/cards/upgrade_unit_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;

class CardCommandsTest : public ServiceTest {
protected:
    // An equipment piece of the player, of rank `rank`, as the inventory leaves it.
    InventoryEntity& Piece(const char* id = "item.helmet", int rank = 1,
                           PlayerEntity* owner = nullptr) {
        // A null `owner` stands for the fixture's player; passing another player entity makes a
        // foreign piece for the ownership tests.
        InventoryEntity& piece = *Core::Components::ContextsExtensions::CreateEntity(
            contexts.inventory(), owner != nullptr ? *owner : player(), item(id));
        // Every piece starts at level 1, so a test that needs another level replaces the component
        // afterwards.
        piece.AddLevel(1);
        piece.AddRank(rank);
        piece.isEquipmentItem(true);
        return piece;
    }
    // The command must already carry its component, since the system runs right here; the result
    // is the success flag that the run left.
    bool Execute(CommandEntity& command, ecs::IExecuteSystem& system) {
        Run(system);
        return command.isSuccess();
    }
};

class UpgradeUnitTest : public CardCommandsTest {
protected:
    // The cook card at `level` of `rank` (rarity: 10 levels per rank), its price 100 gold.
    InventoryEntity& CookCard(int level, int rank) {
        InventoryEntity& card = Card();
        card.ReplaceLevel(level);
        card.ReplaceRank(rank);
        return card;
    }
    // With `max` false the command buys one level; with true it goes on buying until the balance
    // or the rank's cap stops it.
    bool Upgrade(InventoryEntity& card, bool max) {
        CommandEntity& command = Command();
        command.AddUpgradeUnit(&card, max);
        return Execute(command, system_);
    }

    Core::Systems::Command::UpgradeUnitSystem system_{contexts, config()};
};

TEST_F(UpgradeUnitTest, LevelsStopAtTheRanksCap) {
    // At rank 2 the cap is 2 x 10 = 20, so level 19 has one upgrade left.
    InventoryEntity& card = CookCard(19, 2);
    Wallet("item.gold", 10000);
    EXPECT_TRUE(Upgrade(card, false));
    EXPECT_EQ(card.level()->Value, 20);
    EXPECT_FALSE(Upgrade(card, false));
    EXPECT_EQ(card.level()->Value, 20);
    // Rank 3 lifts the cap to 30, and the same card can go on from level 20 without any other
    // change.
    card.ReplaceRank(3);
    EXPECT_TRUE(Upgrade(card, false));
}

// From 100 with a base of 1.02 the next price is 105 (p + 5 beats floor(102)); from 1000 it
// is 1020.
TEST_F(UpgradeUnitTest, EachLevelIsPricedFromTheOneBefore) {
    InventoryEntity& card = CookCard(1, 1);
    Wallet("item.gold", 1000);
    EXPECT_TRUE(Upgrade(card, false));
    EXPECT_EQ(card.price()->Amount.Value(), 105);
    EXPECT_EQ(Balance("item.gold"), 900);

    card.ReplacePrice(CurrencyNumber(1000), &item("item.gold"));
    // Exactly the price, so a balance equal to it is still accepted and ends at 0.
    Wallet("item.gold", 1000);
    EXPECT_TRUE(Upgrade(card, false));
    EXPECT_EQ(card.price()->Amount.Value(), 1020);
    EXPECT_EQ(Balance("item.gold"), 0);
}

TEST_F(UpgradeUnitTest, MaxBuysWhatTheBalancePaysForUpToTheCap) {
    InventoryEntity& card = CookCard(5, 1);  // five levels below the cap
    // The prices run 100, 105, 110. The wallet of 314 pays the first two, 205 together, and the
    // remaining 109 is one short of the third.
    Wallet("item.gold", 100 + 105 + 109);    // the third price is 110
    EXPECT_TRUE(Upgrade(card, true));
    EXPECT_EQ(card.level()->Value, 7);
    EXPECT_EQ(Balance("item.gold"), 109);
    EXPECT_EQ(card.price()->Amount.Value(), 110);
}

TEST_F(UpgradeUnitTest, MaxWithARichWalletStopsAtTheCap) {
    InventoryEntity& card = CookCard(5, 1);
    // The five levels up to the cap cost 100 + 105 + 110 + 115 + 120 = 550, so money cannot be
    // what stops the purchase.
    Wallet("item.gold", 1e9);
    EXPECT_TRUE(Upgrade(card, true));
    EXPECT_EQ(card.level()->Value, 10);
}

// The next price grows past the double range: an infinite wallet buys this level and stops,
// instead of paying an infinite price and leaving NaN behind.
TEST_F(UpgradeUnitTest, MaxFromAnInfiniteWalletStopsBeforeAnInfinitePrice) {
    InventoryEntity& card = CookCard(5, 1);
    // Just inside the double range: 1.79e308 can still be paid, but times 1.02 it passes the
    // largest double, about 1.798e308, and becomes infinite.
    card.ReplacePrice(CurrencyNumber(1.79e308), &item("item.gold"));
    Wallet("item.gold", std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Upgrade(card, true));
    EXPECT_EQ(card.level()->Value, 6);
    // Infinity minus a finite price stays infinity. Had an infinite price been paid, the balance
    // would be NaN, which compares unequal to everything and would fail here.
    EXPECT_EQ(Balance("item.gold"), std::numeric_limits<double>::infinity());
}

TEST_F(UpgradeUnitTest, ABalanceBelowThePriceIsRefused) {
    InventoryEntity& card = CookCard(1, 1);
    Wallet("item.gold", 99);
    // A max purchase that cannot pay for even one level counts as a failure, instead of a success
    // with zero levels.
    EXPECT_FALSE(Upgrade(card, true));
    EXPECT_EQ(card.level()->Value, 1);
    EXPECT_EQ(Balance("item.gold"), 99);
}

class UpgradeUnitRankTest : public CardCommandsTest {
protected:
    Core::Systems::Command::UpgradeUnitRankSystem system_{contexts};
};

TEST_F(UpgradeUnitRankTest, ARankUpSpendsRankPlusTwoCopiesAndKeepsOne) {
    struct Case {
        int rank;
        int count;
        bool raised;
        int countAfter;
    };
    // A rank-up needs rank + 2 copies and gives one back, so the count falls by rank + 1: at rank
    // 1, 3 - 3 + 1 = 1, and at rank 2, 9 - 4 + 1 = 6. Two copies at rank 1 are one too few, and
    // rank 5 is the highest, so 50 copies do not help there.
    for (const Case& c :
         {Case{1, 3, true, 1}, Case{1, 2, false, 2}, Case{2, 9, true, 6}, Case{5, 50, false, 50}}) {
        SCOPED_TRACE(::testing::Message() << "rank " << c.rank << ", count " << c.count);
        InventoryEntity& card = Card("item.card.maid", c.count);
        card.ReplaceRank(c.rank);
        CommandEntity& command = Command();
        command.AddUpgradeUnitRank(&card);
        EXPECT_EQ(Execute(command, system_), c.raised);
        EXPECT_EQ(card.rank()->Value, c.raised ? c.rank + 1 : c.rank);
        EXPECT_EQ(card.count()->Value, c.countAfter);
        // Removed so that the next case starts from a new card with its own count.
        card.Destroy();
    }
}

class UpgradeEquipmentTest : public CardCommandsTest {
protected:
    bool Upgrade(InventoryEntity& piece) {
        CommandEntity& command = Command();
        command.AddUpgradeEquipment(&piece);
        return Execute(command, system_);
    }
    Core::Systems::Command::UpgradeEquipmentSystem system_{contexts, config()};
};

// The rarity has 10 levels per rank; each upgrade turns 200 into floor(200 x 1.3).
TEST_F(UpgradeEquipmentTest, LevelsUpToRankTimesTheRaritysLevelsPerRank) {
    InventoryEntity& helmet = Piece("item.helmet", 1);
    // Rank 1 caps the level at 1 x 10, so level 9 leaves a single upgrade.
    helmet.ReplaceLevel(9);
    Wallet("item.gold", 1000);
    EXPECT_TRUE(Upgrade(helmet));
    EXPECT_EQ(helmet.level()->Value, 10);
    EXPECT_EQ(helmet.price()->Amount.Value(), 260);
    EXPECT_EQ(Balance("item.gold"), 800);
    // 800 gold would pay the 260, so the cap at level 10 is what refuses this.
    EXPECT_FALSE(Upgrade(helmet));

    helmet.ReplaceRank(2);
    EXPECT_TRUE(Upgrade(helmet));
    // This comes to 338; the upgrade itself is paid with the 260 left by the one before, hence 800
    // - 260 = 540 below.
    EXPECT_EQ(helmet.price()->Amount.Value(), std::floor(260 * 1.3));
    EXPECT_EQ(Balance("item.gold"), 540);
}

TEST_F(UpgradeEquipmentTest, CardsAreNotEquipment) {
    InventoryEntity& card = Card();
    // More than the card's price of 100, so the refusal comes from the kind of item and not from
    // the balance.
    Wallet("item.gold", 1000);
    EXPECT_FALSE(Upgrade(card));
}

class UpgradeItemRankTest : public CardCommandsTest {
protected:
    // `copies` is taken by value and moved into the command, so the caller's own list stays intact
    // and can be inspected after the merge.
    bool Merge(InventoryEntity& target, std::vector<InventoryEntity*> copies) {
        CommandEntity& command = Command();
        command.AddUpgradeItemRank(&target, std::move(copies));
        return Execute(command, system_);
    }
    Core::Systems::Command::UpgradeItemRankSystem system_{contexts};
};

TEST_F(UpgradeItemRankTest, AllListedCopiesAreConsumed) {
    InventoryEntity& helmet = Piece();
    std::vector<InventoryEntity*> copies;
    // A piece of rank 1 needs only three copies. The fourth is surplus, and the checks below show
    // that it is consumed as well, not handed back.
    for (int i = 0; i < 4; ++i) {  // rank + 3
        copies.push_back(&Piece());
    }
    EXPECT_TRUE(Merge(helmet, copies));
    EXPECT_EQ(helmet.rank()->Value, 2);
    EXPECT_EQ(helmet.level()->Value, 1);
    EXPECT_FALSE(helmet.isDestroyed());
    for (const InventoryEntity* copy : copies) {
        EXPECT_TRUE(copy->isDestroyed());
    }
}

TEST_F(UpgradeItemRankTest, BadMergeListsAreRefused) {
    PlayerEntity& stranger = *contexts.player().CreateEntity();
    InventoryEntity& helmet = Piece();
    InventoryEntity& a = Piece();
    InventoryEntity& b = Piece();
    InventoryEntity& c = Piece();
    InventoryEntity& cap = Piece("item.cap");
    InventoryEntity& foreign = Piece("item.helmet", 1, &stranger);
    // Created directly in the context and given just an asset: the template matches the helmet's,
    // but the entity has no owner at all.
    InventoryEntity& ownerless = *contexts.inventory().CreateEntity();
    ownerless.AddAsset(&item("item.helmet"));

    EXPECT_FALSE(Merge(helmet, {&a, &b}));               // too few
    // From here on each list has at least three entries, so its length alone no longer explains
    // the refusal.
    EXPECT_FALSE(Merge(helmet, {&a, &b, &b}));           // one copy twice
    EXPECT_FALSE(Merge(helmet, {&a, &b, &cap}));         // another template
    EXPECT_FALSE(Merge(helmet, {&a, &b, &foreign}));     // another player's
    EXPECT_FALSE(Merge(helmet, {&a, &b, &ownerless}));   // nobody's
    EXPECT_FALSE(Merge(helmet, {&a, &b, &c, &helmet}));  // the target itself
    EXPECT_EQ(helmet.rank()->Value, 1);
    // A refused merge must consume nothing, which is also what lets the attempts above share the
    // same copies.
    for (const InventoryEntity* copy : {&a, &b, &c, &helmet}) {
        EXPECT_FALSE(copy->isDestroyed());
    }
    // At the highest rank, even with the copies the next rank would take.
    helmet.ReplaceRank(5);
    std::vector<InventoryEntity*> copies = {&a, &b, &c};
    // Tops the list up to the number the helmet itself asks for, so that a shortage of copies
    // cannot be the reason for the refusal. The cast keeps the comparison between signed values.
    while (static_cast<std::int32_t>(copies.size()) < helmet.NextRankCards()) {
        copies.push_back(&Piece());
    }
    EXPECT_FALSE(Merge(helmet, copies));
    EXPECT_EQ(helmet.rank()->Value, 5);
    EXPECT_FALSE(a.isDestroyed());
}

class FittingTest : public CardCommandsTest {
protected:
    FittingTest() {
        // Each character is made from its card, and the unit's cardItem leads back to that card,
        // which Fit relies on.
        cook_ = &Character(Card("item.card.cook"));
        maid_ = &Character(Card("item.card.maid"));
    }
    // Names the character through its card, as the command does, and leaves it to the system to
    // find the unit. Success is never reported, so callers have to check the unit's equipment and
    // the piece's targetUnit.
    void Fit(UnitEntity& unit, InventoryEntity& piece) {
        CommandEntity& command = Command();
        command.AddSetupEquipment(unit.cardItem()->Item, &piece);
        Run(setup_);
        EXPECT_FALSE(command.isSuccess());
    }

    UnitEntity* cook_ = nullptr;
    UnitEntity* maid_ = nullptr;
    Core::Systems::Command::SetupEquipmentSystem setup_{contexts};
    Core::Systems::Command::DestructItemSystem destruct_{contexts};
    Core::Systems::Command::UpgradeItemRankSystem merge_{contexts};
};

TEST_F(FittingTest, APieceTakesItsSlotAndReplacesTheOneThere) {
    InventoryEntity& sword = Piece("item.sword");
    InventoryEntity& helmet = Piece("item.helmet");
    InventoryEntity& cap = Piece("item.cap");
    Fit(*cook_, helmet);
    Fit(*cook_, sword);
    // Slots and Items run in parallel: the entry at one index in Slots belongs to the piece at the
    // same index in Items.
    EXPECT_THAT(cook_->equipment()->Slots,
                ElementsAre(item("item.helmet").Slot(), item("item.sword").Slot()));
    EXPECT_THAT(cook_->equipment()->Items, ElementsAre(&helmet, &sword));
    EXPECT_EQ(helmet.targetUnit()->Value, cook_);

    Fit(*cook_, cap);  // the same slot as the helmet
    // The cap takes over the helmet's place at index 0, so the sword keeps its index and the two
    // lists stay matched.
    EXPECT_THAT(cook_->equipment()->Items, ElementsAre(&cap, &sword));
    EXPECT_FALSE(helmet.hasTargetUnit());
    // A displaced piece is only taken off; it continues to exist and could be fitted again.
    EXPECT_FALSE(helmet.isDestroyed());
}

TEST_F(FittingTest, APieceWornByAnotherCharacterMoves) {
    InventoryEntity& helmet = Piece("item.helmet");
    Fit(*cook_, helmet);
    Fit(*maid_, helmet);
    // Both lists of the former wearer must be emptied. A slot left without its piece would break
    // the pairing by index.
    EXPECT_TRUE(cook_->equipment()->Items.empty());
    EXPECT_TRUE(cook_->equipment()->Slots.empty());
    EXPECT_THAT(maid_->equipment()->Items, ElementsAre(&helmet));
    EXPECT_EQ(helmet.targetUnit()->Value, maid_);
}

TEST_F(FittingTest, OnlyEquipmentFitsAndOnlyACardWithItsCharacter) {
    // No character is made from this card, so the command has no unit to put the helmet on.
    InventoryEntity& card = Card("item.card.page");
    InventoryEntity& helmet = Piece();
    CommandEntity& noCharacter = Command();
    noCharacter.AddSetupEquipment(&card, &helmet);
    InventoryEntity& stew = *contexts.inventory().CreateEntity();
    stew.AddAsset(&item("item.stew"));
    CommandEntity& notEquipment = Command();
    notEquipment.AddSetupEquipment(cook_->cardItem()->Item, &stew);
    Run(setup_);
    EXPECT_FALSE(helmet.hasTargetUnit());
    // After two refusals the cook does not even have the equipment component, so an attempt that
    // fails leaves no empty one behind.
    EXPECT_FALSE(cook_->hasEquipment());
}

TEST_F(FittingTest, FusingOrMergingAWornPieceTakesItOffFirst) {
    InventoryEntity& helmet = Piece("item.helmet", 3);
    Fit(*cook_, helmet);
    CommandEntity& fuse = Command();
    fuse.AddDestructItem(&helmet, 1);
    Run(destruct_);
    EXPECT_TRUE(fuse.isSuccess());
    // The wearer's list must drop the piece as part of the fusing, or it would keep pointing at an
    // entity that is on its way out.
    EXPECT_TRUE(cook_->equipment()->Items.empty());
    EXPECT_FALSE(helmet.hasTargetUnit());

    InventoryEntity& target = Piece("item.cap");
    std::vector<InventoryEntity*> copies{&Piece("item.cap"), &Piece("item.cap"),
                                         &Piece("item.cap")};
    // Only the middle copy is worn, so the merge has to look at each copy and not just at the
    // target or the first one.
    Fit(*maid_, *copies[1]);
    CommandEntity& merge = Command();
    merge.AddUpgradeItemRank(&target, copies);
    Run(merge_);
    EXPECT_TRUE(merge.isSuccess());
    EXPECT_TRUE(maid_->equipment()->Items.empty());
    EXPECT_FALSE(copies[1]->hasTargetUnit());
}

class DestructTest : public CardCommandsTest {
protected:
    // With no `actor` the fixture's player sends the command, whoever owns the item.
    bool Fuse(InventoryEntity& item, int count, PlayerEntity* actor = nullptr) {
        CommandEntity& command = actor != nullptr ? Command(*actor) : Command();
        command.AddDestructItem(&item, count);
        return Execute(command, system_);
    }
    Core::Systems::Command::DestructItemSystem system_{contexts};
};

// The rarity fuses for 40 gems: once per card copy, rank times per equipment piece.
TEST_F(DestructTest, CardsKeepOneCopyAndPayPerCopy) {
    InventoryEntity& card = Card("item.card.cook", 5);
    // Fusing all five would leave no card. The request is refused as a whole and is not cut down
    // to the four that would be allowed.
    EXPECT_FALSE(Fuse(card, 5));
    EXPECT_EQ(card.count()->Value, 5);
    EXPECT_TRUE(Fuse(card, 4));
    EXPECT_EQ(card.count()->Value, 1);
    // Four copies at 40 gems each; the refused attempt before added nothing.
    EXPECT_EQ(Gained("item.gems"), 160);
    EXPECT_FALSE(card.isDestroyed());
}

TEST_F(DestructTest, APiecePaysItsRankTimesTheFuseValueAndGoes) {
    InventoryEntity& helmet = Piece("item.helmet", 3);
    EXPECT_TRUE(Fuse(helmet, 1));
    // Rank 3 x 40 gems.
    EXPECT_EQ(Gained("item.gems"), 120);
    EXPECT_TRUE(helmet.isDestroyed());
}

TEST_F(DestructTest, NoCountOrSomeoneElsesItemIsRefused) {
    PlayerEntity& stranger = *contexts.player().CreateEntity();
    InventoryEntity& card = Card("item.card.cook", 5);
    InventoryEntity& helmet = Piece("item.helmet", 3);
    InventoryEntity& foreign = Piece("item.helmet", 2, &stranger);
    EXPECT_FALSE(Fuse(card, 0));
    EXPECT_FALSE(Fuse(card, -3));
    EXPECT_FALSE(Fuse(helmet, 0));
    // The player sends this command for a piece owned by the stranger; neither of them may gain
    // from it, as the last two checks confirm.
    EXPECT_FALSE(Fuse(foreign, 1));
    EXPECT_EQ(card.count()->Value, 5);
    EXPECT_FALSE(helmet.isDestroyed());
    EXPECT_FALSE(foreign.isDestroyed());
    EXPECT_EQ(Gained("item.gems"), 0);
    EXPECT_EQ(Gained("item.gems", &stranger), 0);
}

TEST_F(DestructTest, ItemsWithoutFuseValueAreRefused) {
    // Three copies, so fusing one would respect the rule of keeping one; the lack of a rarity is
    // what stops it.
    InventoryEntity& page = Card("item.card.page", 3);  // no rarity
    // Created with the player as owner, so ownership cannot be the reason for this refusal.
    InventoryEntity& stew = *Core::Components::ContextsExtensions::CreateEntity(
        contexts.inventory(), player(), item("item.stew"));
    EXPECT_FALSE(Fuse(page, 1));
    EXPECT_FALSE(Fuse(stew, 1));
}

}  // namespace
}  // namespace tavern::testing
