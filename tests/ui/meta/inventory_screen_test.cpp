// The inventory screen of the shipped game: equipment tiles only, the item panel with what each
// ability does at the item's level, an upgrade the panel follows, the wallets' fixed tiles, and
// the navigation bar that opens one meta screen at a time.
#include <string>

#include "meta_screen_fixture.hpp"
#include "ui/meta/inventory/ui_inventory_item_view.hpp"

namespace meta_testing {
namespace {

const std::string kBar = "Canvas/Strategy/TavernScreens/NavBar/";
const std::string kInventory = "Canvas/Strategy/Meta/Inventory/";
const std::string kGrid = kInventory + "Panel/Grid";
const std::string kPanel = kInventory + "ItemPanel/Root";
const std::string kWallets = kInventory + "Panel/Wallets/";

// The dagger with the shipped damage bonus: 2 per level and rank.
const std::vector<AssetPatch> kArmedDagger = {
    {"item.equipment.dagger", "_abilities", nlohmann::json::array({"ability.damage_bonus"})}};

class InventoryScreenTest : public MetaScreenTest {
protected:
    void OpenInventory() {
        ASSERT_TRUE(Tap(kBar + "Inventory").ok());
        Frames(10);
        ASSERT_TRUE(Shown(kInventory + "Panel"));
    }
    // The inventory open on a player given one dagger, and that dagger's entity as its tile
    // shows it.
    InventoryEntity* OpenWithADagger() {
        Start(kArmedDagger);
        Give("item.equipment.dagger");
        OpenInventory();
        return Find(TileOf("item.equipment.dagger"))
            ->GetComponent<UI::UIInventoryItemView>()
            ->TargetEntity();
    }
    // The tile of the player's item of `id`, "" when the list has none.
    std::string TileOf(const std::string& id) {
        for (engine::Transform* child : Find(kGrid)->transform().children()) {
            auto* tile = child->gameObject().GetComponent<UI::UIInventoryItemView>();
            if (tile != nullptr && tile->TargetEntity() != nullptr &&
                tile->TargetEntity()->asset()->Value->Id() == id) {
                return ElementPath(child->gameObject());
            }
        }
        return "";
    }
    std::string AbilityText(int index) {
        engine::GameObject* list = Find(kPanel + "/Abilities");
        if (list == nullptr || list->transform().childCount() <= index) {
            return "<no ability " + std::to_string(index) + ">";
        }
        return TextOf(ElementPath(list->transform().GetChild(index).gameObject()) + "/Text");
    }
};

TEST_F(InventoryScreenTest, AnEquipmentTileOpensItsPanelWhoseAbilitiesFollowAnUpgrade) {
    Start(kArmedDagger);
    Give("item.equipment.dagger");
    Give("item.equipment.leather");
    OpenInventory();
    EXPECT_EQ(Find(kGrid)->transform().childCount(), 2) << "equipment only, no unit card";
    EXPECT_EQ(TileOf("item.card.barmaid"), "");
    ASSERT_NE(TileOf("item.equipment.dagger"), "");

    // A piece of equipment is an entity of its own, not a stack.
    InventoryEntity* dagger = Find(TileOf("item.equipment.dagger"))
                                  ->GetComponent<UI::UIInventoryItemView>()
                                  ->TargetEntity();
    ASSERT_TRUE(Tap(TileOf("item.equipment.dagger")).ok());
    Frames(10);
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_EQ(TextOf(kPanel + "/Name"), "Dagger");
    EXPECT_EQ(TextOf(kPanel + "/Level"), "Lv. 1/10");
    EXPECT_EQ(Find(kPanel + "/Abilities")->transform().childCount(), 1);
    EXPECT_EQ(AbilityText(0), "Attack damage +2.");
    EXPECT_EQ(TextOf(kPanel + "/Upgrade/Price/Text"), "15");

    SetBalance("item.silver", 100);
    ASSERT_TRUE(Tap(kPanel + "/Upgrade").ok());
    Frames(2);
    EXPECT_EQ(dagger->level()->Value, 2);
    EXPECT_EQ(TextOf(kPanel + "/Level"), "Lv. 2/10");
    EXPECT_EQ(AbilityText(0), "Attack damage +4.");
    EXPECT_DOUBLE_EQ(Balance("item.silver"), 85);

    ASSERT_TRUE(Tap(kPanel + "/Close").ok());
    Frames(10);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// A piece fused from its panel is gone from it, though the panel stays open: the entity it was
// may come back as the next piece the player gets, and a tap on Upgrade must not upgrade (and
// charge for) that one.
TEST_F(InventoryScreenTest, APieceFusedFromItsPanelIsGoneFromItAndItsEntityReusedIsLeftAlone) {
    InventoryEntity* dagger = OpenWithADagger();
    ASSERT_TRUE(Tap(TileOf("item.equipment.dagger")).ok());
    Frames(10);
    ASSERT_TRUE(Tap(kPanel + "/Fuse").ok());
    ASSERT_FALSE(dagger->isEnabled());
    ASSERT_TRUE(Shown(kPanel));

    InventoryEntity* leather = GiveInto(dagger, "item.equipment.leather");
    ASSERT_NE(leather, nullptr);
    SetBalance("item.silver", 100);
    ASSERT_TRUE(Tap(kPanel + "/Upgrade").ok());
    Frames(2);
    EXPECT_EQ(leather->level()->Value, 1);
    EXPECT_DOUBLE_EQ(Balance("item.silver"), 100);
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// Fuse and Upgrade tapped in one frame: the fuse pays the piece's value and the piece is gone;
// the upgrade, read after it, finds no piece to level and takes nothing.
TEST_F(InventoryScreenTest, AnUpgradeTappedWithTheFuseInOneFrameChargesNothing) {
    InventoryEntity* dagger = OpenWithADagger();
    const PriceInfo fuse = dagger->FuseValue();
    ASSERT_NE(fuse.Currency, nullptr);
    ASSERT_TRUE(Tap(TileOf("item.equipment.dagger")).ok());
    Frames(10);
    SetBalance("item.silver", 100);
    const double paid = Balance(fuse.Currency->id()) + fuse.Amount.Value();
    ASSERT_TRUE(driver().Click(kPanel + "/Fuse").ok());
    ASSERT_TRUE(driver().Click(kPanel + "/Upgrade").ok());
    Frames(2);
    EXPECT_DOUBLE_EQ(Balance(fuse.Currency->id()), paid) << "the fuse's pay, no upgrade's price";
    if (fuse.Currency->id() != "item.silver") {
        EXPECT_DOUBLE_EQ(Balance("item.silver"), 100);
    }
    EXPECT_TRUE(GameErrors().empty()) << GameErrors().front();
}

// The chooser's info pane lists the same descriptions for the item tapped.
TEST_F(InventoryScreenTest, TheChoosersInfoPaneDescribesTheTappedItemsAbilities) {
    Start(kArmedDagger);
    Give("item.equipment.dagger");
    ASSERT_TRUE(Tap(kBar + "Cards").ok());
    Frames(10);
    const std::string cards = "Canvas/Strategy/Meta/Cards/";
    engine::GameObject* grid = Find(cards + "Panel/Grid");
    ASSERT_GE(grid->transform().childCount(), 1);
    ASSERT_TRUE(Tap(ElementPath(grid->transform().GetChild(0).gameObject())).ok());
    Frames(10);
    ASSERT_TRUE(Tap(cards + "CardPanel/WeaponSlot").ok());
    const std::string chooser = cards + "ItemChooser/Root/";
    engine::GameObject* tiles = Find(chooser + "Grid");
    ASSERT_EQ(tiles->transform().childCount(), 1);
    ASSERT_TRUE(Tap(ElementPath(tiles->transform().GetChild(0).gameObject())).ok());
    engine::GameObject* abilities = Find(chooser + "Info/Abilities");
    ASSERT_EQ(abilities->transform().childCount(), 1);
    EXPECT_EQ(TextOf(ElementPath(abilities->transform().GetChild(0).gameObject())),
              "Attack damage +2.");
}

// A fixed tile shows its template's icon and "0" until the player's stack of it exists, then
// follows that stack: a card stack here (a new game holds every wallet from the start), and the
// silver wallet.
TEST_F(InventoryScreenTest, AFixedTileReadsZeroUntilTheStackExistsThenFollowsIt) {
    Start({}, [](const fs::path& content) {
        const fs::path scene = content / "scenes" / "main.json";
        std::string text;
        {
            std::ifstream in(scene);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string gems = "\"_asset\": \"item.gems\"";
        ASSERT_NE(text.find(gems), std::string::npos);
        text.replace(text.find(gems), gems.size(), "\"_asset\": \"item.card.bard\"");
        std::ofstream(scene, std::ios::trunc) << text;
    });
    OpenInventory();
    const std::string card = kWallets + "Gems";
    auto* view = Find(card)->GetComponent<UI::UIInventoryItemView>();
    ASSERT_EQ(Stack("item.card.bard"), nullptr);
    EXPECT_EQ(TextOf(card + "/Count"), "0");
    EXPECT_EQ(Find(card + "/Icon")->GetComponent<ui::Image>()->sprite,
              Definition("item.card.bard").Icon());
    EXPECT_EQ(view->TargetEntity(), nullptr);
    Give("item.card.bard");
    DismissReveals();
    EXPECT_EQ(view->TargetEntity(), Stack("item.card.bard"));
    EXPECT_EQ(TextOf(card + "/Count"), "") << "a single copy shows no number";
    Give("item.card.bard", 2);
    DismissReveals();
    EXPECT_EQ(TextOf(card + "/Count"), "3");

    auto* silver = Find(kWallets + "Silver")->GetComponent<UI::UIInventoryItemView>();
    EXPECT_EQ(silver->TargetEntity(), Stack("item.silver"));
    SetBalance("item.silver", 1500);
    EXPECT_EQ(TextOf(kWallets + "Silver/Count"), "1.5K");
}

// The bar opens one meta screen at a time; a screen's close goes back to the tavern's tab.
TEST_F(InventoryScreenTest, TheBarOpensOneMetaScreenAtATimeAndCloseGoesBackToTheTavern) {
    Start();
    const std::string screens[] = {"Cards", "Inventory", "Fusion", "Puzzles", "Shop"};
    for (const std::string& tab : screens) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(Tap(kBar + tab).ok());
        Frames(10);
        for (const std::string& other : screens) {
            EXPECT_EQ(Shown("Canvas/Strategy/Meta/" + other + "/Panel"), other == tab) << other;
        }
        ASSERT_TRUE(Tap("Canvas/Strategy/Meta/" + tab + "/Panel/Close").ok());
        Frames(10);
        EXPECT_FALSE(Shown("Canvas/Strategy/Meta/" + tab + "/Panel"));
        // The tavern's own tab is chosen again: the bar is reachable for the next one.
        EXPECT_TRUE(driver().Click(kBar + "Tavern").ok());
        Frames(2);
    }
}

}  // namespace
}  // namespace meta_testing
