/*
 * Loads JSON content files written by each test and checks the assets that come out, or the error
 * that names the file and field at fault. References between assets are resolved by identifier
 * once the files are read, so their order does not matter, and a load that fails leaves nothing
 * behind. The tests also cover numbers at the edges of their ranges, folder entries that are not
 * regular files, and copies of loaded assets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <string>

#include "test_types.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AssetDatabaseTest : public EngineTest {
protected:
    // Files name their types by string, so types such as Item and Shop must be registered before
    // the first load.
    AssetDatabaseTest() { RegisterTestTypes(engine()); }
    AssetDatabase& assets() { return engine().assets(); }
};

TEST_F(AssetDatabaseTest, ReferencesResolveByIdentifierAcrossFilesInAnyOrder) {
    // The shop comes first in path order and refers forward; the two items refer to each other.
    WriteFile("a_shop.json", R"({"type": "Shop", "id": "shop.main", "fields": {
        "Items": ["item.gold", "item.gem"],
        "Prices": [{"Amount": 5, "Currency": "item.gold"}, {"Amount": 1.5}],
        "Model": "prefab.stall"}})");
    WriteFile("b_items.json", R"([
        {"type": "Item", "id": "item.gold", "fields": {"Title": "Gold", "Upgrade": "item.gem"}},
        {"type": "Item", "id": "item.gem", "fields": {"Rarity": 3, "Upgrade": "item.gold"}}])");
    WriteFile("c/stall.json",
              R"({"type": "Template", "id": "prefab.stall", "root": {"name": "Stall"}})");
    assets().LoadFolder(assetsFolder());

    Item& gold = assets().Get<Item>("item.gold");
    Item& gem = assets().Get<Item>("item.gem");
    const Shop& shop = assets().Get<Shop>("shop.main");
    EXPECT_EQ(gold.Title, "Gold");
    EXPECT_EQ(gold.Upgrade, &gem);
    EXPECT_EQ(gem.Upgrade, &gold);
    EXPECT_EQ(gem.Rarity, 3);
    EXPECT_THAT(shop.Items, ElementsAre(&gold, &gem));
    ASSERT_EQ(shop.Prices.size(), 2u);
    EXPECT_EQ(shop.Prices[0].Currency, &gold);
    EXPECT_FLOAT_EQ(shop.Prices[1].Amount, 1.5f);
    // The second price gives no currency, and a reference left out is null.
    EXPECT_EQ(shop.Prices[1].Currency, nullptr);
    EXPECT_EQ(shop.Model, assets().FindTemplate("prefab.stall"));
    EXPECT_EQ(shop.Model->name(), "Stall");

    EXPECT_THAT(assets().FindAll<Item>(), ElementsAre(&gold, &gem));
    EXPECT_NE(gold.InstanceId(), gem.InstanceId());
    // Find answers nullptr when the asset exists but has another type. Get throws in that case, as
    // it does for an unknown identifier.
    EXPECT_EQ(assets().Find<Item>("shop.main"), nullptr);
    EXPECT_THROW(assets().Get<Item>("item.none"), AssetError);
    try {
        assets().Get<Item>("shop.main");
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"shop.main\" is a engine::testing::Shop"));
    }
}

// One faulty file and the error it must give. `field` is the path to the offending value, empty
// when the trouble lies with the file as a whole; `problem` is a piece of the message, not all of
// it.
struct BrokenCase {
    const char* label;
    const char* text;  // nullptr: the file does not exist
    const char* field;
    const char* problem;
};

// A template whose root has `levels` levels of children below it.
std::string DeepTemplate(std::size_t levels) {
    std::string text = R"({"type": "Template", "id": "t", "root": )";
    // Each level opens an object and an array inside it, and the second loop closes the same
    // number with "]}". The last brace closes the object around the root.
    for (std::size_t i = 0; i < levels; ++i) {
        text += R"({"name": "L", "children": [)";
    }
    text += R"({"name": "Leaf"})";
    for (std::size_t i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text + "}";
}

TEST_F(AssetDatabaseTest, BrokenOrMissingFileGivesAnErrorNamingTheFileAndField) {
    // Loaded beforehand for two of the cases: a reference to an asset of the wrong type, and an
    // identifier that is already taken.
    WriteFile("known.json", R"({"type": "Shop", "id": "shop.known"})");
    assets().LoadFile(assetsFolder() / "known.json");

    // The table keeps only a pointer into this string, so it has to live as long as `cases`. Its
    // depth is a hundred times the 1000 levels that the expected message names.
    const std::string deep = DeepTemplate(100000);
    // Where a number is refused decides what the error can name. 1e999 is too large for the JSON
    // reader itself, so no field is given; 1e39 can be read but does not fit a float, so the error
    // points to the exact field.
    const BrokenCase cases[] = {
        {"missing file", nullptr, "", "cannot open the file"},
        {"invalid JSON", R"({"type": "Item", "id": )", "", "invalid JSON: parse error at line 1"},
        {"number too large for the reader",
         R"({"type": "Item", "id": "x", "fields": {"Rarity": 1e999}})", "",
         "invalid JSON: number overflow parsing '1e999'"},
        {"wrong value type", R"({"type": "Item", "id": "x", "fields": {"Rarity": "high"}})",
         "fields.Rarity", "type must be number, but is string"},
        {"fraction for a whole number", R"({"type": "Item", "id": "x", "fields": {"Rarity": 2.5}})",
         "fields.Rarity", "expected a whole number, not 2.5"},
        {"whole number beyond the field's range",
         R"({"type": "Item", "id": "x", "fields": {"Rarity": 3000000000}})", "fields.Rarity",
         "3000000000 is out of range: from -2147483648 to 2147483647"},
        {"huge number for a whole number",
         R"({"type": "Item", "id": "x", "fields": {"Rarity": -1e30}})", "fields.Rarity",
         "is out of range: from -2147483648"},
        {"number beyond a float's range",
         R"({"type": "Shop", "id": "x", "fields": {"Prices": [{"Amount": 1e39}]}})",
         "fields.Prices[0].Amount", "1e+39 is beyond the range of a float"},
        {"vector component beyond a float's range",
         R"({"type": "Template", "id": "t", "root": {"position": [1, -4e38, 2]}})", "root.position",
         "-4e+38 is beyond the range of a float"},
        {"unknown field", R"({"type": "Item", "id": "x", "fields": {"Rarty": 2}})", "fields.Rarty",
         "unknown field"},
        {"unknown reference", R"({"type": "Item", "id": "x", "fields": {"Upgrade": "item.none"}})",
         "fields.Upgrade", "no asset with identifier \"item.none\""},
        {"reference of the wrong type",
         R"({"type": "Item", "id": "x", "fields": {"Upgrade": "shop.known"}})", "fields.Upgrade",
         "shop.known (engine::testing::Shop) is not a engine::testing::Item"},
        {"nested record",
         R"({"type": "Shop", "id": "x", "fields": {"Prices": [{}, {"Currency": 4}]}})",
         "fields.Prices[1].Currency", "expected an identifier (a string) or null"},
        {"entry of an array file", R"([{"type": "Item", "id": "x"}, {"type": "Item", "id": "y",
         "fields": {"Title": 1}}])",
         "[1].fields.Title", "type must be string"},
        {"unknown asset type", R"({"type": "Itme", "id": "x"})", "type",
         "unknown asset type \"Itme\""},
        {"missing identifier", R"({"type": "Item"})", "id", "missing identifier"},
        {"unknown envelope key", R"({"type": "Item", "id": "x", "feilds": {}})", "feilds",
         "unknown field"},
        {"identifier taken", R"({"type": "Item", "id": "shop.known"})", "id",
         "identifier \"shop.known\" is already used in"},
        {"unknown component type",
         R"({"type": "Template", "id": "t", "root": {"children": [{"components": [{"type": "Nope"}]}]}})",
         "root.children[0].components[0].type", "unknown component type \"Nope\""},
        {"missing local object",
         R"({"type": "Template", "id": "t", "root": {"components": [{"type": "Holder", "fields": {"Target": "#head"}}]}})",
         "root.components[0].fields.Target", "no object with id \"head\" in this file"},
        {"bad transform value", R"({"type": "Template", "id": "t", "root": {"position": [1, 2]}})",
         "root.position", "expected an array of 3 numbers"},
        {"children that are no list",
         R"({"type": "Template", "id": "t", "root": {"children": {}}})", "root.children",
         "expected an array"},
        {"components that are no list",
         R"({"type": "Template", "id": "t", "root": {"children": [{}, {"components": 3}]}})",
         "root.children[1].components", "expected an array"},
        {"unknown key of a component deep in a template",
         R"({"type": "Template", "id": "t", "root": {"children": [{}, {"components": [{"type": "Holder", "feilds": {}}]}]}})",
         "root.children[1].components[0].feilds", "unknown field"},
        {"unknown field of a component deep in a template",
         R"({"type": "Template", "id": "t", "root": {"children": [{"children": [{"components": [{"type": "Holder", "fields": {"Targt": null}}]}]}]}})",
         "root.children[0].children[0].components[0].fields.Targt", "unknown field"},
        {"key given twice", R"({"type": "Item", "id": "x", "fields": {"Rarity": 1, "Rarity": 2}})",
         "fields.Rarity", "the key is given twice in one object"},
        {"key given twice deep in an array file",
         R"([{"type": "Item", "id": "x", "fields": {"Prices": [1]}}, {"type": "Shop", "id": "y",
         "fields": {"Prices": [{"Amount": 1}, {"Currency": null, "Amount": 2, "Currency": null}]}}])",
         "[1].fields.Prices[1].Currency", "the key is given twice in one object"},
        {"objects nested a hundred thousand levels deep", deep.c_str(),
         "root.children[0].children[0].children[0].children...", "nested deeper than 1000 levels"},
        {"a scene's key given twice", R"({"type": "Scene", "id": "s", "objects": [{"name": "A"},
         {"name": "B", "children": [], "name": "C"}]})",
         "objects[1].name", "the key is given twice in one object"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the same broken.json. The case without text uses a name that is
        // never written.
        const auto file =
            c.text == nullptr ? assetsFolder() / "absent.json" : WriteFile("broken.json", c.text);
        try {
            assets().LoadFile(file);
            // Records the failure and goes on, where FAIL would end the test and skip the
            // remaining cases.
            ADD_FAILURE() << "loaded without an error";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), file.string());
            // Compared in full, so array indexes and nesting have to be right, not just the last
            // name.
            EXPECT_EQ(error.field(), c.field);
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
            EXPECT_THAT(error.what(), HasSubstr(c.problem));
        }
    }
    // Most of the broken entries used these two identifiers; none of them may have been kept.
    EXPECT_EQ(assets().Find("x"), nullptr);
    EXPECT_EQ(assets().Find("t"), nullptr);
}

TEST_F(AssetDatabaseTest, AWholeNumberWrittenWithAPointReadsAsThatNumber) {
    // 3.0 has no fraction and is accepted, where 2.5 is refused. The second value is the lowest a
    // 32-bit int can hold, so it tests the range check at its very edge.
    WriteFile("items.json", R"([{"type": "Item", "id": "item.a", "fields": {"Rarity": 3.0}},
        {"type": "Item", "id": "item.b", "fields": {"Rarity": -2147483648}}])");
    assets().LoadFolder(assetsFolder());
    EXPECT_EQ(assets().Get<Item>("item.a").Rarity, 3);
    EXPECT_EQ(assets().Get<Item>("item.b").Rarity, -2147483648);
}

TEST_F(AssetDatabaseTest, FloatsAtTheEdgesOfTheirRangeReadAsWritten) {
    // The largest float, written as its shortest decimal, and a number too small for a float,
    // which reads as zero.
    WriteFile("shop.json", R"({"type": "Shop", "id": "shop.edge", "fields": {
        "Prices": [{"Amount": 3.4028234663852886e38}, {"Amount": -3.4028234663852886e38},
                   {"Amount": 1e-50}]}})");
    assets().LoadFolder(assetsFolder());
    const Shop& shop = assets().Get<Shop>("shop.edge");
    ASSERT_EQ(shop.Prices.size(), 3u);
    // Compared exactly, not approximately: the limit itself must be accepted and come through
    // unchanged.
    EXPECT_EQ(shop.Prices[0].Amount, std::numeric_limits<float>::max());
    EXPECT_EQ(shop.Prices[1].Amount, -std::numeric_limits<float>::max());
    // Too small is not an error, unlike too large: the value simply becomes zero.
    EXPECT_EQ(shop.Prices[2].Amount, 0.0f);
}

TEST_F(AssetDatabaseTest, FailedLoadTakesNothingFromAnyOfItsFiles) {
    const auto good = WriteFile("good.json", R"({"type": "Item", "id": "item.good"})");
    const auto bad = WriteFile(
        "bad.json", R"({"type": "Item", "id": "item.bad", "fields": {"Upgrade": "item.none"}})");
    // The good file comes first and has no fault of its own, but the unresolved reference in the
    // second rejects the whole batch.
    EXPECT_THROW(assets().LoadFiles({good, bad}), AssetError);
    EXPECT_EQ(assets().Find("item.good"), nullptr);
    EXPECT_EQ(assets().Find("item.bad"), nullptr);

    // Loading the same file again works only because the failed batch did not leave its identifier
    // taken.
    assets().LoadFile(good);
    EXPECT_NE(assets().Find("item.good"), nullptr);
    // A folder that does not exist is an error, not an empty load.
    EXPECT_THROW(assets().LoadFolder(assetsFolder() / "nowhere"), AssetError);
}

// A named pipe would block the load until something writes to it; a link to nothing would leave
// its entries out without a word. A folder whose name ends in .json is walked as any folder.
TEST_F(AssetDatabaseTest, AContentEntryThatIsNoFileIsRefusedByItsName) {
    struct Case {
        const char* label;
        // A plain function pointer is enough, since the lambdas below capture nothing. It creates
        // the faulty entry at the given path.
        void (*make)(const std::filesystem::path&);
        const char* problem;
    };
    const Case cases[] = {
        {"named pipe",
         [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "not a regular file"},
        {"link to nothing",
         [](const std::filesystem::path& at) {
             std::filesystem::create_symlink(at.parent_path() / "gone.json", at);
         },
         "cannot open the file"},
    };
    // A valid item inside a folder with a misleading name. It is there during both refused loads
    // and is what the last load has to find.
    WriteFile("folder.json/item.json", R"({"type": "Item", "id": "item.inside"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto entry = assetsFolder() / "entry.json";
        std::filesystem::remove(entry);
        c.make(entry);
        try {
            assets().LoadFolder(assetsFolder());
            ADD_FAILURE() << "loaded without an error";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), entry.string());
            EXPECT_THAT(error.what(), HasSubstr(c.problem));
        }
        // Deletes the pipe or the link itself. If it stayed, the load after the loop would be
        // refused too.
        std::filesystem::remove(entry);
    }
    assets().LoadFolder(assetsFolder());
    EXPECT_NE(assets().Find("item.inside"), nullptr);
}

TEST_F(AssetDatabaseTest, AssetCopyIsIndependentAndSharesItsReferences) {
    WriteFile("items.json", R"([
        {"type": "Item", "id": "item.gold", "fields": {"Title": "Gold", "Upgrade": "item.gem"}},
        {"type": "Item", "id": "item.gem"}])");
    assets().LoadFolder(assetsFolder());
    const Item& gold = assets().Get<Item>("item.gold");

    // The caller owns the copy. It keeps the identifier but has an instance id of its own, so the
    // two can still be told apart.
    std::unique_ptr<Item> copy = assets().Instantiate(gold);
    EXPECT_EQ(copy->id(), "item.gold");
    EXPECT_EQ(copy->Title, "Gold");
    // The reference is copied as a pointer: both point to the same gem, which is not duplicated.
    EXPECT_EQ(copy->Upgrade, gold.Upgrade);
    EXPECT_NE(copy->InstanceId(), gold.InstanceId());
    copy->Title = "Changed";
    EXPECT_EQ(gold.Title, "Gold");
    EXPECT_EQ(assets().Find("item.gold"), &gold) << "the copy is not kept";

    // Create accepts a type that was never registered, but Instantiate cannot copy one and throws.
    class Unregistered : public Asset {};
    Unregistered& made = assets().Create<Unregistered>("made.in.code");
    EXPECT_EQ(assets().Find("made.in.code"), &made);
    EXPECT_THROW(assets().Instantiate(made), std::invalid_argument);
    // An identifier can be taken only once, for assets made in code as for those read from files.
    EXPECT_THROW(assets().Create<Unregistered>("made.in.code"), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
