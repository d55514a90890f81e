// The card screen of the shipped game: the panel's level, rank and buy-max figures, an upgrade
// followed by its labels, and equipment fitted from the slot chooser.
#include <string>

#include "autoplay/meta_autoplay.hpp"
#include "gen/command.hpp"
#include "gen/unit.hpp"
#include "meta_screen_fixture.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/ui/selectable.hpp"
#include "tavern/price_info.hpp"
#include "ui/meta/cards/ui_characters_item.hpp"
#include "ui/meta/cards/ui_equipment_item_view.hpp"

namespace meta_testing {
namespace {

// These strings are initialised in the order they are written, so kCards has to stay above the
// three paths built from it.
const std::string kCards = "Canvas/Strategy/Meta/Cards/";
const std::string kGrid = kCards + "Panel/Grid";
const std::string kPanel = kCards + "CardPanel";
const std::string kChooser = kCards + "ItemChooser/Root";

class CardsScreenTest : public MetaScreenTest {
protected:
    // The ASSERT macros need a function that returns void. A failure in such a helper ends the
    // helper only, not the test that called it.
    void OpenCards() {
        ASSERT_TRUE(Tap("Canvas/Strategy/TavernScreens/NavBar/Cards").ok());
        Frames(10);
    }
    // Finds the tile by the entity it is linked to, not by its position or object name. When no
    // tile matches, the returned path carries the card's name, so a failed tap can be traced to
    // it.
    std::string TileOf(const std::string& card) {
        for (engine::Transform* child : Find(kGrid)->transform().children()) {
            auto* tile = child->gameObject().GetComponent<UI::UICharactersItem>();
            if (tile != nullptr && tile->TargetEntity() == Stack(card)) {
                return ElementPath(child->gameObject());
            }
        }
        return kGrid + "/<no " + card + ">";
    }
    // Needs OpenCards first, because the tile is looked up among the grid's current children.
    void Choose(const std::string& card) {
        ASSERT_TRUE(Tap(TileOf(card)).ok());
        Frames(10);
        ASSERT_TRUE(Shown(kPanel));
    }
    // Both the card's stack and its target unit are dereferenced, so this is only for cards that
    // already have a unit.
    UnitEntity& UnitOf(const std::string& card) { return *Stack(card)->targetUnit()->Value; }
    // The definition of the item a slot shows, "" when it shows none.
    std::string Fitted(const std::string& slot) {
        engine::GameObject* object = Find(kPanel + "/" + slot);
        auto* view = object != nullptr ? object->GetComponent<UI::UIEquipmentItemView>() : nullptr;
        if (view == nullptr) {
            // The failure is recorded with ADD_FAILURE because ASSERT cannot be used in a function
            // that returns a string. The "?" differs from "", so a missing view cannot pass for an
            // empty slot.
            ADD_FAILURE() << "no slot view at " << kPanel << "/" << slot;
            return "?";
        }
        const InventoryEntity* item = view->Item();
        return item != nullptr ? item->asset()->Value->Id() : "";
    }
    // The chooser's tile of an item of `id`.
    std::string ChooserTile(const std::string& id) {
        // Tiles are matched through the linked-element base class, and those without a target are
        // skipped. The first match wins, so two pieces of the same definition cannot be told apart
        // here.
        for (engine::Transform* child : Find(kChooser + "/Grid")->transform().children()) {
            auto* tile =
                child->gameObject().GetComponent<UI::UIEntityLinkedElement<InventoryEntity>>();
            if (tile != nullptr && tile->TargetEntity() != nullptr &&
                tile->TargetEntity()->asset()->Value->Id() == id) {
                return ElementPath(child->gameObject());
            }
        }
        return kChooser + "/Grid/<none>";
    }
    int ChooserTiles() { return Find(kChooser + "/Grid")->transform().childCount(); }
    // The order matters: the slot tap opens the chooser for that slot, the tile tap picks the
    // piece, and only Confirm fits it. Two frames then pass before callers read the slot.
    void Fit(const std::string& slot, const std::string& piece) {
        ASSERT_TRUE(Tap(kPanel + "/" + slot).ok());
        ASSERT_TRUE(Shown(kChooser));
        ASSERT_TRUE(Tap(ChooserTile(piece)).ok());
        ASSERT_TRUE(Tap(kChooser + "/Confirm").ok());
        Frames(2);
    }
};

TEST_F(CardsScreenTest, TheLevelTextShowsTheCapOfTheUnitsRank) {
    Start();
    OpenCards();
    Choose("item.card.barmaid");
    UnitEntity& unit = UnitOf("item.card.barmaid");
    // Rank 2 at 10 levels per rank gives the cap of 20, and the level of 7 stays below it.
    unit.ReplaceRank(2);
    unit.ReplaceLevel(7);
    Frames(2);
    EXPECT_EQ(TextOf(kPanel + "/Level"), "Lv. 7/20") << "10 levels per rank";
    unit.RemoveRarity();
    // The level is written again with the same value after the rarity is gone, so the label is
    // read after a fresh write.
    unit.ReplaceLevel(7);
    Frames(2);
    EXPECT_EQ(TextOf(kPanel + "/Level"), "Lv. 7/7") << "without a rarity the level is its cap";
}

TEST_F(CardsScreenTest, TheRankButtonWantsRankPlusTwoCopiesAndNeverPassesRankFive) {
    Start();
    OpenCards();
    Choose("item.card.barmaid");
    InventoryEntity& card = *Stack("item.card.barmaid");
    // At rank 1 the button wants 1 + 2 = 3 copies: 2 are too few and 3 are enough. At rank 5 the
    // text asks for 7 and 9 are there, yet the button stays off because of the rank.
    const struct {
        int rank;
        int count;
        const char* text;
        bool interactable;
    } cases[] = {{1, 2, "2/3", false}, {1, 3, "3/3", true}, {5, 9, "9/7", false}};
    for (const auto& c : cases) {
        // Rank and count are set on the card's inventory entity, whereas the level text test above
        // sets the rank on the unit.
        card.ReplaceRank(c.rank);
        card.ReplaceCount(c.count);
        Frames(2);
        EXPECT_EQ(TextOf(kPanel + "/RankUp/Count/Text"), c.text);
        EXPECT_EQ(Interactable(kPanel + "/RankUp"), c.interactable) << c.text;
    }
}

TEST_F(CardsScreenTest, BuyMaxPreviewsTheLevelsAndTheSumTheBalancePays) {
    Start({{"config.core", "_unitUpgradeExpBase", 1.5}});
    OpenCards();
    Choose("item.card.barmaid");
    InventoryEntity& card = *Stack("item.card.barmaid");
    card.ReplacePrice(Core::Types::CurrencyNumber(100), &Definition("item.silver"));
    // Max is tapped once, before the loop, and its mode has to hold for both cases.
    ASSERT_TRUE(Tap(kPanel + "/Max").ok());
    // With a base of 1.5 the levels cost 100, 150 and 225. A balance of 260 pays the first two,
    // 250 together, but not the third, which would make 475. A balance of 50 does not pay even the
    // first, so the preview is +0 at price 0.
    const struct {
        double wallet;
        const char* levels;
        const char* price;
    } cases[] = {{260, "+2", "250"}, {50, "+0", "0"}};
    for (const auto& c : cases) {
        // The balance goes first: the preview made by the price change below has to see the new
        // amount.
        SetBalance("item.silver", c.wallet);
        // The preview is made when the price or the unit changes.
        card.ReplacePrice(Core::Types::CurrencyNumber(100), &Definition("item.silver"));
        Frames(2);
        EXPECT_EQ(TextOf(kPanel + "/GradeLevels"), c.levels) << c.wallet;
        EXPECT_EQ(TextOf(kPanel + "/Upgrade/Price/Text"), c.price) << c.wallet;
    }
}

TEST_F(CardsScreenTest, AnUpgradeTapRaisesTheLevelAndTheLabelsFollow) {
    Start();
    OpenCards();
    Choose("item.card.barmaid");
    SetBalance("item.silver", 1000);
    ASSERT_EQ(TextOf(kPanel + "/Level"), "Lv. 1/10");
    // The price is kept as text and only compared for change, so the test does not depend on the
    // amounts in the game's data.
    const std::string before = TextOf(kPanel + "/Upgrade/Price/Text");
    ASSERT_TRUE(Tap(kPanel + "/Upgrade").ok());
    EXPECT_EQ(UnitOf("item.card.barmaid").level()->Value, 2);
    EXPECT_EQ(TextOf(kPanel + "/Level"), "Lv. 2/10");
    EXPECT_NE(TextOf(kPanel + "/Upgrade/Price/Text"), before);
    // The tile in the grid shows the bare level, without the cap that the panel adds.
    EXPECT_EQ(TextOf(TileOf("item.card.barmaid") + "/Level"), "2");
}

TEST_F(CardsScreenTest, OneAbilityTappedTwiceOpensAndClosesItsDescription) {
    Start();
    OpenCards();
    Choose("item.card.barmaid");
    engine::GameObject* abilities = Find(kPanel + "/Abilities");
    ASSERT_GE(abilities->transform().childCount(), 1);
    // The path is kept so that both taps reach the same ability: the first opens the description
    // and the second closes it.
    const std::string first = ElementPath(abilities->transform().GetChild(0).gameObject());
    EXPECT_EQ(TextOf(first + "/Text"), "Lv. 1");
    ASSERT_TRUE(Tap(first).ok());
    ASSERT_TRUE(Shown(kPanel + "/Descr"));
    const std::string text = TextOf(kPanel + "/Descr/Text");
    // Only the level prefixes are searched for, so the wording of the ability may change. The text
    // must cover the current level and the next one.
    EXPECT_NE(text.find("Lv. 1: "), std::string::npos) << text;
    EXPECT_NE(text.find("Lv. 2: "), std::string::npos) << text;
    ASSERT_TRUE(Tap(first).ok());
    EXPECT_FALSE(Shown(kPanel + "/Descr"));
}

TEST_F(CardsScreenTest, EquipmentIsFittedFromTheSlotChooserAndMovesBetweenCharacters) {
    Start();
    Give("item.equipment.dagger");
    Give("item.equipment.sword");
    // The armour piece is there to prove the filter: three pieces are owned, but the weapon slot
    // may offer only two.
    Give("item.equipment.leather");
    const std::string dagger = "item.equipment.dagger";
    const std::string sword = "item.equipment.sword";
    OpenCards();
    Choose("item.card.barmaid");

    ASSERT_TRUE(Tap(kPanel + "/WeaponSlot").ok());
    EXPECT_EQ(ChooserTiles(), 2) << "only the weapons";
    // Tapping a tile only fills the info pane; the slot gets the piece on Confirm, which also
    // closes the chooser.
    ASSERT_TRUE(Tap(ChooserTile(dagger)).ok());
    EXPECT_EQ(TextOf(kChooser + "/Info/Name"), "Dagger");
    ASSERT_TRUE(Tap(kChooser + "/Confirm").ok());
    Frames(2);
    EXPECT_FALSE(Shown(kChooser));
    EXPECT_EQ(Fitted("WeaponSlot"), dagger);
    EXPECT_TRUE(Shown(kPanel + "/WeaponSlot/Icon"));
    EXPECT_FALSE(Shown(kPanel + "/WeaponSlot/Empty"));

    Fit("WeaponSlot", sword);
    EXPECT_EQ(Fitted("WeaponSlot"), sword) << "the second weapon frees the first";
    // Freeing the dagger must not take the sword out of the unit's equipment as well.
    EXPECT_FALSE(UnitOf("item.card.barmaid").equipment()->Items.empty());

    // The cook shows empty slots before its own equipment; then the sword moves to it.
    ASSERT_TRUE(Tap(kPanel + "/Close").ok());
    Frames(10);
    Choose("item.card.cook");
    // The same panel paths now serve another card, so a view that kept its old item would still
    // show the sword here.
    EXPECT_EQ(Fitted("WeaponSlot"), "");
    EXPECT_EQ(Fitted("ArmorSlot"), "");
    // The barmaid still wears the sword at this point, so the chooser has to offer pieces in use
    // by another character too.
    Fit("WeaponSlot", sword);
    EXPECT_EQ(Fitted("WeaponSlot"), sword);
    ASSERT_TRUE(Tap(kPanel + "/Close").ok());
    Frames(10);
    Choose("item.card.barmaid");
    EXPECT_EQ(Fitted("WeaponSlot"), "") << "moving the sword emptied the barmaid's slot";
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// Each request opens the chooser with an empty info pane, though the chooser's object stays
// active: the piece tapped for the weapon slot is not offered again for the armour slot, and
// Confirm before a tap fits nothing.
TEST_F(CardsScreenTest, TheChooserOpensWithAnEmptyInfoPane) {
    Start();
    Give("item.equipment.dagger");
    Give("item.equipment.leather");
    OpenCards();
    Choose("item.card.barmaid");
    ASSERT_TRUE(Tap(kPanel + "/WeaponSlot").ok());
    EXPECT_FALSE(Shown(kChooser + "/Info"));
    ASSERT_TRUE(Tap(ChooserTile("item.equipment.dagger")).ok());
    EXPECT_TRUE(Shown(kChooser + "/Info"));
    // Closed without Confirm, so the dagger has been picked but not fitted when the armour slot is
    // tapped next.
    ASSERT_TRUE(Tap(kChooser + "/Close").ok());

    ASSERT_TRUE(Tap(kPanel + "/ArmorSlot").ok());
    EXPECT_FALSE(Shown(kChooser + "/Info"));
    ASSERT_TRUE(Tap(kChooser + "/Confirm").ok());
    Frames(2);
    // Both slots are checked, since a leftover dagger could end up in either of them.
    EXPECT_EQ(Fitted("WeaponSlot"), "");
    EXPECT_EQ(Fitted("ArmorSlot"), "");

    // A tile tapped now fills the pane and is fitted.
    ASSERT_TRUE(Tap(ChooserTile("item.equipment.leather")).ok());
    EXPECT_EQ(TextOf(kChooser + "/Info/Name"), "Leather jerkin");
    ASSERT_TRUE(Tap(kChooser + "/Confirm").ok());
    Frames(2);
    EXPECT_EQ(Fitted("ArmorSlot"), "item.equipment.leather");
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// The chooser's info pane keeps the piece last tapped while the chooser is closed. When that
// piece is fused meanwhile and its entity comes back as another weapon, Confirm without a new
// tap fits nothing: the pane no longer has a piece.
TEST_F(CardsScreenTest, ConfirmAfterTheShownPieceWasFusedFitsNothing) {
    Start();
    Give("item.equipment.dagger");
    OpenCards();
    Choose("item.card.barmaid");
    ASSERT_TRUE(Tap(kPanel + "/WeaponSlot").ok());
    // The entity is taken from the tile itself, because the same pointer is needed later to fuse
    // the piece and to bring its entity back.
    InventoryEntity* dagger = Find(ChooserTile("item.equipment.dagger"))
                                  ->GetComponent<UI::UIEntityLinkedElement<InventoryEntity>>()
                                  ->TargetEntity();
    ASSERT_TRUE(Tap(ChooserTile("item.equipment.dagger")).ok());
    EXPECT_EQ(TextOf(kChooser + "/Info/Name"), "Dagger");
    ASSERT_TRUE(Tap(kChooser + "/Close").ok());

    // Fused as the inventory's item panel does.
    CommandEntity& fuse = *contexts().command().CreateEntity();
    fuse.AddPlayer(&player());
    fuse.AddDestructItem(dagger, 1);
    Frames(2);
    // The entity must be out of use before GiveInto can bring it back as the sword. The piece last
    // tapped and the new weapon then share one entity, which a plain pointer comparison could not
    // tell apart.
    ASSERT_FALSE(dagger->isEnabled());
    InventoryEntity* sword = GiveInto(dagger, "item.equipment.sword");
    ASSERT_NE(sword, nullptr);

    ASSERT_TRUE(Tap(kPanel + "/WeaponSlot").ok());
    ASSERT_TRUE(Tap(kChooser + "/Confirm").ok());
    Frames(2);
    EXPECT_EQ(Fitted("WeaponSlot"), "");
    // The slot view and the sword's own link are checked separately. A TargetUnit whose value is
    // null counts as not fitted.
    EXPECT_FALSE(sword->hasTargetUnit() && sword->targetUnit()->Value != nullptr);
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// The meta autoplay's visit to the card screen fits a free piece into a card's empty slot by
// tapping the slot, the chooser's tile and Confirm: on a visit that buys a level first (true),
// and on one that buys none.
class MetaAutoplayFitTest : public CardsScreenTest, public ::testing::WithParamInterface<bool> {};

// The parameter decides only the starting balance; the dagger has to end up worn in both runs.
TEST_P(MetaAutoplayFitTest, AFreePieceIsFittedIntoAnEmptySlot) {
    Start();
    Give("item.equipment.dagger");
    InventoryEntity* dagger = nullptr;
    // Looks up the entity of the piece just given: it must have the dagger's definition and a
    // player, and not be marked as Give. If several match, the last one is used.
    for (InventoryEntity* item : contexts().inventory().GetEntities()) {
        if (item->hasAsset() && item->asset()->Value == &Definition("item.equipment.dagger") &&
            item->hasPlayer() && !item->isGive()) {
            dagger = item;
        }
    }
    ASSERT_NE(dagger, nullptr);
    for (InventoryEntity* card : contexts().inventory().GetEntities()) {
        if (card->hasUnit() && card->isPrimaryItem() && card->hasPrice()) {
            // Each card's own price currency is set, so 1e6 leaves money for a level and 0 rules
            // out a purchase.
            SetBalance(card->price()->Currency->Id(), GetParam() ? 1e6 : 0);
        }
    }
    const auto worn = [dagger] {
        return dagger->hasTargetUnit() && dagger->targetUnit()->Value != nullptr;
    };
    tavern::app::MetaAutoplay autoplay(contexts(), host().engine());
    // Runs for at most 60 * 30 = 1800 frames and stops as soon as the dagger is worn. Each pass
    // lets the autoplay act at the current engine time, then runs one frame so that the game can
    // respond.
    for (int frame = 0; frame < 60 * 30 && !worn(); ++frame) {
        autoplay.Step(host().engine().time().time(), player());
        Frames(1);
    }
    EXPECT_TRUE(worn());
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// Bool() supplies false and true, so the test runs once with an empty balance and once with a full
// one.
INSTANTIATE_TEST_SUITE_P(Visits, MetaAutoplayFitTest, ::testing::Bool());

}  // namespace
}  // namespace meta_testing
