// Definition assets as asset files give them: loading, identifiers and texts, icons and the
// placements' custom actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "gen/assets/definition_asset_types.hpp"
#include "gen/inventory.hpp"
#include "model/assets/game_scriptable_entity.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/player_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/asset_type_registry.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particle_system.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/sprite.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/unit_action_anim.hpp"
#include "tavern/rarity_type.hpp"

namespace {

using Core::Types::CurrencyNumber;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fresh asset database with the definition types and those their files refer to, and a
// folder of its own for the files of the test.
class DefinitionFilesTest : public ::testing::Test {
protected:
    // Registration must come before a load, because the files name their types and components by
    // these strings. The constructor body runs once all members exist, so the registries are
    // filled after assets_ was built on them and before the test body starts.
    DefinitionFilesTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder name holds the suite and the test name, so tests running at the same time in
        // separate processes do not read or delete each other's files.
        folder_ =
            std::filesystem::temp_directory_path() /
            (std::string("tavern_definitions_") + test->test_suite_name() + "_" + test->name());
        // An interrupted run may have left files behind, and LoadAll would read them along with
        // the new ones. Removing a folder that does not exist is not an error.
        std::filesystem::remove_all(folder_);
        RegisterDefinitionAssets(types_);
        types_.Register<ui::Sprite>("Sprite");
        types_.Register<RarityType>("RarityType");
        types_.Register<UnitActionAnim>("UnitActionAnim");
        components_.Register<PlacementView>("PlacementView");
        components_.Register<engine::ParticleSystem>("ParticleSystem");
    }
    ~DefinitionFilesTest() override { std::filesystem::remove_all(folder_); }

    // Puts one asset file into the test's folder and returns its path, which LoadFile takes and
    // which error messages are compared with. Nothing is loaded yet: a test writes its files first
    // and then calls LoadAll.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        // Creates the test's folder on the first write and subfolders when the name has them, as
        // in "places/units.json". Without this the stream would fail to open, and no exception
        // would say so.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before it is read.
        std::ofstream(path) << text;
        return path;
    }
    void LoadAll() { assets_.LoadFolder(folder_); }

    // The two registries are declared before assets_ because members are initialised in
    // declaration order and assets_ is built from them.
    engine::AssetTypeRegistry types_;
    engine::ComponentRegistry components_;
    engine::AssetDatabase assets_{types_, components_};

private:
    std::filesystem::path folder_;
};

// item.ale names unit.guest, which lives in the other file, so this text is loaded together with
// kPlacesAndUnits. Gold has just the main icon while ale adds a small one, and neither has a
// middle one; the icon test relies on that.
constexpr const char* kItems = R"([
  {"type": "Sprite", "id": "sprite.gold"},
  {"type": "Sprite", "id": "sprite.ale.small"},
  {"type": "RarityType", "id": "rarity.rare"},
  {"type": "InventoryScriptableEntity", "id": "item.gold",
   "fields": {"_id": "gold", "_icon": "sprite.gold", "IsCurrency": true}},
  {"type": "InventoryScriptableEntity", "id": "item.ale",
   "fields": {"_id": "ale", "_icon": "sprite.gold", "_iconSmall": "sprite.ale.small",
              "HasPrice": true, "PriceAmount": 3, "PriceCurrency": "item.gold",
              "HasRarity": true, "RarityValue": "rarity.rare", "IsCount": true,
              "HasUnit": true, "UnitAsset": "unit.guest", "_levelsPerRank": 10,
              "_defaultSocket": 2}}
])";

// Closes a circle of references: unit.guest prefers placement.bar, whose margin item is item.ale,
// which in turn names unit.guest. No order of loading could have each target ready before it is
// named. player.default has no fields at all and shows that the defaults suffice.
constexpr const char* kPlacesAndUnits = R"([
  {"type": "Template", "id": "prefab.guest", "root": {"name": "Guest"}},
  {"type": "Template", "id": "prefab.sparks",
   "root": {"name": "Sparks", "components": [{"type": "ParticleSystem"}]}},
  {"type": "Template", "id": "prefab.bar_view",
   "root": {"name": "BarView", "components": [{"type": "PlacementView"}]}},
  {"type": "UnitScriptableEntity", "id": "unit.guest",
   "fields": {"IsGuest": true, "MovementSpeedValue": 1.5, "HasGameObject": true,
              "GameObjectTarget": "prefab.guest", "_preferences": ["placement.bar"],
              "_movementTime": 2}},
  {"type": "PlacementScriptableEntity", "id": "placement.bar",
   "fields": {"_id": "bar", "HasItemsStorageEnsure": true, "ItemsStorageEnsureItems": ["item.ale"],
              "HasWorkersCapacityPrice": true,
              "WorkersCapacityPricePrice": {"Amount": 8, "Currency": "item.gold"},
              "_makingItemsRankPrices": [{"Amount": 100, "Currency": "item.gold"}],
              "_views": ["prefab.bar_view"], "_marginItem": "item.ale", "_priceMultiplier": 1.15,
              "_gradeEffect": "prefab.sparks"}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.daily_guests",
   "fields": {"_id": "daily_guests", "IsDaily": true, "HasCollectCount": true,
              "CollectCountTarget": 12, "_requireRank": 3}},
  {"type": "GameScriptableEntity", "id": "game.shop_offer",
   "fields": {"HasPrice": true, "PriceAmount": 2, "PriceCurrency": "item.gold"}},
  {"type": "PlayerScriptableEntity", "id": "player.default"}
])";

// References are compared by address: a field that names an asset must point to the very object
// that Get returns for that identifier, whichever file it came from.
TEST_F(DefinitionFilesTest, LoadsDefinitionsWhoseReferencesCrossFiles) {
    Write("items.json", kItems);
    // The subfolder shows that LoadFolder also goes into nested folders.
    Write("places/units.json", kPlacesAndUnits);
    LoadAll();

    const auto& gold = assets_.Get<InventoryScriptableEntity>("item.gold");
    const auto& ale = assets_.Get<InventoryScriptableEntity>("item.ale");
    const auto& guest = assets_.Get<UnitScriptableEntity>("unit.guest");
    const auto& bar = assets_.Get<PlacementScriptableEntity>("placement.bar");
    EXPECT_TRUE(gold.IsCurrency);
    EXPECT_EQ(ale.PriceCurrency, &gold);
    EXPECT_EQ(ale.RarityValue, &assets_.Get<RarityType>("rarity.rare"));
    EXPECT_EQ(ale.UnitAsset, &guest);
    EXPECT_EQ(ale.LevelsPerRank(), 10);
    // The file gives the socket as the number 2, which must arrive as this enumerator.
    EXPECT_EQ(ale.DefaultSocket(), UnitViewSocket::Head);
    EXPECT_EQ(guest.GameObjectTarget, assets_.FindTemplate("prefab.guest"));
    // The list in the file holds identifiers; the loaded list holds pointers to the definitions,
    // here one from the same file that stands after the unit.
    EXPECT_THAT(guest.Preferences(), ElementsAre(&bar));
    EXPECT_FLOAT_EQ(guest.MovementTime(), 2.0F);
    // The file does not set this field, so the value is the definition's default.
    EXPECT_FLOAT_EQ(guest.ActionTimeScale(), 1.0F);
    EXPECT_THAT(*bar.ItemsStorageEnsureItems, ElementsAre(&ale));
    // Amount and currency sit in a nested object in the file, so this covers a reference resolved
    // inside a value and not directly in a field.
    EXPECT_EQ(bar.WorkersCapacityPricePrice.Amount, CurrencyNumber(8));
    EXPECT_EQ(bar.WorkersCapacityPricePrice.Currency, &gold);
    ASSERT_EQ(bar.MakingItemsRankPrices().size(), 1u);
    EXPECT_EQ(bar.MakingItemsRankPrices()[0].Amount, CurrencyNumber(100));
    EXPECT_EQ(bar.MarginItem(), &ale);
    EXPECT_DOUBLE_EQ(bar.PriceMultiplier(), 1.15);
    // The file names a template, but the field's type is a component: the loader yields the
    // ParticleSystem found on that template, not the template itself. The views below work the
    // same way with PlacementView.
    EXPECT_EQ(bar.GradeEffect(),
              assets_.FindTemplate("prefab.sparks")->GetComponent<engine::ParticleSystem>());
    // A reference the file leaves out stays null and does not fail the load.
    EXPECT_EQ(bar.GradeUnitsRankEffect(), nullptr);
    EXPECT_THAT(
        bar.Views(),
        ElementsAre(assets_.FindTemplate("prefab.bar_view")->GetComponent<PlacementView>()));
    const auto& daily = assets_.Get<ObjectiveScriptableEntity>("objective.daily_guests");
    EXPECT_TRUE(daily.IsDaily);
    EXPECT_EQ(daily.CollectCountTarget, 12);
    EXPECT_EQ(daily.RequireRank(), 3);
    // Another default: the file sets a required rank but no chance.
    EXPECT_FLOAT_EQ(daily.TakingChance(), 1.0F);
    EXPECT_EQ(assets_.Get<GameScriptableEntity>("game.shop_offer").PriceCurrency, &gold);
    EXPECT_FALSE(assets_.Get<PlayerScriptableEntity>("player.default").HasPrice);

    // A loaded definition stamps what its file switched on.
    InventoryContext items;
    InventoryEntity* item = items.CreateEntity();
    ale.Setup(*item);
    EXPECT_EQ(item->price()->Amount, CurrencyNumber(3));
    EXPECT_EQ(item->price()->Currency, &gold);
    EXPECT_EQ(item->unit()->Asset, &guest);
    // IsCount in the file adds the component, and its value starts at 0 since the definition holds
    // no starting count.
    EXPECT_EQ(item->count()->Value, 0);
    // Gold is the currency here; ale leaves that switch off, so Setup adds no such component to
    // it.
    EXPECT_FALSE(item->hasCurrency());
}

// The text identifiers are built from Id, not stored: for ale the raw "ale" becomes "item.ale",
// then "item.ale.name" and "item.ale.descr". Each kind of definition brings its own prefix.
TEST_F(DefinitionFilesTest, IdentifiersAreThePrefixThenTheRawIdentifier) {
    Write("items.json", kItems);
    Write("places/units.json", kPlacesAndUnits);
    LoadAll();
    struct Case {
        // A reference to the shared base lets one loop check three kinds of definition; the
        // objects themselves stay owned by assets_.
        const DefinitionIdentifier& definition;
        const char* id;
    };
    const Case cases[] = {
        {assets_.Get<InventoryScriptableEntity>("item.ale"), "item.ale"},
        {assets_.Get<PlacementScriptableEntity>("placement.bar"), "placement.bar"},
        {assets_.Get<ObjectiveScriptableEntity>("objective.daily_guests"),
         "objective.daily_guests"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.definition.Id(), c.id);
        EXPECT_EQ(c.definition.ViewNameId(), std::string(c.id) + ".name");
        EXPECT_EQ(c.definition.ViewDescriptionId(), std::string(c.id) + ".descr");
    }
    // The raw identifier stays as the file wrote it, without the prefix.
    EXPECT_EQ(assets_.Get<ObjectiveScriptableEntity>("objective.daily_guests").RawId(),
              "daily_guests");
}

// The two kinds differ in what a missing name gives: an item still returns a string, a placement
// returns nullopt, so callers of the placement version must handle the absence.
TEST_F(DefinitionFilesTest, NamesOfItemsAreTextButThoseOfPlacementsMayBeNone) {
    Write("items.json", kItems);
    Write("places/units.json", kPlacesAndUnits);
    LoadAll();
    // Gold and the bar each have a description but no name, so a lookup that mixed up the two
    // suffixes would return "Coins" or "Drinks" as a name.
    const l10n::LocalisationTable texts({{"item.ale.name", "Ale"},
                                         {"placement.bar.descr", "Drinks"},
                                         {"item.gold.descr", "Coins"}});
    const auto& gold = assets_.Get<InventoryScriptableEntity>("item.gold");
    const auto& ale = assets_.Get<InventoryScriptableEntity>("item.ale");
    const auto& bar = assets_.Get<PlacementScriptableEntity>("placement.bar");

    EXPECT_EQ(ale.ViewName(texts), "Ale");
    EXPECT_EQ(gold.ViewName(texts), "");
    EXPECT_EQ(bar.ViewName(texts), std::nullopt);
    EXPECT_EQ(bar.ViewDescr(texts), "Drinks");
}

TEST_F(DefinitionFilesTest, SmallAndMiddleIconsFallBackToTheIcon) {
    Write("items.json", kItems);
    Write("places/units.json", kPlacesAndUnits);
    LoadAll();
    const auto& icon = assets_.Get<ui::Sprite>("sprite.gold");
    const auto& gold = assets_.Get<InventoryScriptableEntity>("item.gold");
    const auto& ale = assets_.Get<InventoryScriptableEntity>("item.ale");

    EXPECT_EQ(gold.Icon(), &icon);
    EXPECT_EQ(gold.IconSmall(), &icon);
    EXPECT_EQ(gold.IconMid(), &icon);
    EXPECT_EQ(ale.IconSmall(), &assets_.Get<ui::Sprite>("sprite.ale.small"));
    // Ale has a small icon but no middle one, and the middle one falls back to the main icon, not
    // to the small one.
    EXPECT_EQ(ale.IconMid(), &icon);
}

// The search stops at the first entry with the wanted identifier, even if that entry has no
// action. In placement.first_empty the first "serve" has none, so the result is null although the
// second "serve" names anim.pour.
TEST_F(DefinitionFilesTest, CustomActionIsTheFirstOfThatNameWhenItHasAnAction) {
    Write("actions.json", R"([
      {"type": "UnitActionAnim", "id": "anim.pour"},
      {"type": "UnitActionAnim", "id": "anim.wipe"},
      {"type": "PlacementScriptableEntity", "id": "placement.first_empty",
       "fields": {"_id": "first_empty", "_customActions": [{"Id": "serve"},
                                                           {"Id": "serve", "Action": "anim.pour"}]}},
      {"type": "PlacementScriptableEntity", "id": "placement.after_other",
       "fields": {"_id": "after_other", "_customActions": [{"Id": "clean", "Action": "anim.wipe"},
                                                           {"Id": "serve", "Action": "anim.pour"}]}},
      {"type": "PlacementScriptableEntity", "id": "placement.none", "fields": {"_id": "none"}}
    ])");
    LoadAll();
    const UnitActionAnim* pour = &assets_.Get<UnitActionAnim>("anim.pour");
    struct Case {
        const char* placement;
        const char* id;
        const UnitActionAnim* expected;
    };
    // In placement.after_other an entry with another identifier comes first and is skipped.
    // "Serve" finds nothing because the comparison is case-sensitive, and placement.none has no
    // list to search.
    const Case cases[] = {
        {"placement.first_empty", "serve", nullptr}, {"placement.after_other", "serve", pour},
        {"placement.after_other", "Serve", nullptr}, {"placement.after_other", "missing", nullptr},
        {"placement.none", "serve", nullptr},
    };
    for (const Case& c : cases) {
        // The identifier is printed on failure because the placement alone does not tell the rows
        // apart: after_other appears three times.
        EXPECT_EQ(assets_.Get<PlacementScriptableEntity>(c.placement).GetCustomAction(c.id),
                  c.expected)
            << c.placement << " / " << c.id;
    }
}

// One definition with a single fault and the error it must cause. The label doubles as the file
// name, so it has to be unique and valid in a path; fields is raw JSON pasted into the file.
struct BrokenCase {
    const char* label;
    const char* type;
    const char* fields;
    // Path of the offending value. It starts with [1] because the broken definition is the second
    // element of the file's array, and nested values add their own name, as in
    // WorkersCapacityPricePrice.Currency.
    const char* field;
    // Part of the message, not all of it, so the rest of the wording may change.
    const char* problem;
};

// The valid files are loaded first so that references in the broken ones can resolve. Without
// unit.guest, the wrong-kind row would fail as an unknown identifier, and the rarity row would
// stop at UnitAsset before it got to the missing rarity.
TEST_F(DefinitionFilesTest, AMissingOrIllTypedValueNamesTheFileAndField) {
    Write("items.json", kItems);
    Write("places/units.json", kPlacesAndUnits);
    LoadAll();
    // When a switch is on but the value it needs is absent, the error names the absent field, not
    // the switch: HasGameObject leads to GameObjectTarget, HasRarity to RarityValue.
    const BrokenCase cases[] = {
        {"switch not a bool", "InventoryScriptableEntity", R"({"_id": "x", "HasPrice": "yes"})",
         "[1].fields.HasPrice", "type must be boolean"},
        {"amount not a number", "InventoryScriptableEntity",
         R"({"_id": "x", "PriceAmount": "lots"})", "[1].fields.PriceAmount", "number"},
        {"no raw identifier", "InventoryScriptableEntity", R"({"IsCount": true})", "[1].fields._id",
         "missing value"},
        {"empty raw identifier", "InventoryScriptableEntity", R"({"_id": ""})", "[1].fields._id",
         "missing value"},
        {"unknown definition", "InventoryScriptableEntity",
         R"({"_id": "x", "UnitAsset": "unit.none"})", "[1].fields.UnitAsset",
         "no asset with identifier \"unit.none\""},
        {"definition of another kind", "InventoryScriptableEntity",
         R"({"_id": "x", "PriceCurrency": "unit.guest"})", "[1].fields.PriceCurrency", "is not a"},
        {"ill-typed price inside a value", "PlacementScriptableEntity",
         R"({"_id": "x", "WorkersCapacityPricePrice": {"Amount": 1, "Currency": 5}})",
         "[1].fields.WorkersCapacityPricePrice.Currency", ""},
        {"misspelt switch", "InventoryScriptableEntity", R"({"_id": "x", "HasPrise": true})",
         "[1].fields.HasPrise", "unknown field"},
        {"placement switched to an object it does not name", "PlacementScriptableEntity",
         R"({"_id": "x", "HasGameObject": true})", "[1].fields.GameObjectTarget",
         "needs the scene object"},
        {"card switched to a rarity it does not name", "InventoryScriptableEntity",
         R"({"_id": "x", "HasUnit": true, "UnitAsset": "unit.guest", "HasRarity": true})",
         "[1].fields.RarityValue", "HasRarity needs a rarity"},
    };
    for (const BrokenCase& c : cases) {
        // A valid sprite precedes the broken definition in each file. The rows reuse the same two
        // identifiers, which works because a failed load leaves neither behind.
        const auto file =
            Write(std::string("broken/") + c.label + ".json",
                  std::string(R"([{"type": "Sprite", "id": "sprite.other"}, {"type": ")") + c.type +
                      R"(", "id": "item.broken", "fields": )" + c.fields + "}]");
        try {
            assets_.LoadFile(file);
            // A load that succeeds is a failure here, but not a fatal one, so the remaining rows
            // still run. An exception of another type is not caught and ends the test.
            ADD_FAILURE() << c.label << ": loaded";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.file(), file.string()) << c.label;
            EXPECT_EQ(error.field(), c.field) << c.label;
            EXPECT_THAT(error.what(), HasSubstr(c.problem)) << c.label;
        }
        // Nothing of a failed file is kept.
        EXPECT_EQ(assets_.Find("item.broken"), nullptr) << c.label;
        // The sprite has no fault of its own; its absence shows that a file is taken as a whole or
        // not at all.
        EXPECT_EQ(assets_.Find("sprite.other"), nullptr) << c.label;
    }
}

}  // namespace
