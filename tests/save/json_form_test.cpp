/*
 * Checks how single values turn into JSON and back: a value is written, its text or number is
 * compared, and the reading side gets both good and bad input. Most cases go through one fixture,
 * whose Write and Read hand the same settings to JsonForm, so asset identifiers and the local time
 * offset come from a registry and a clock that the test controls. Others call the registry,
 * IsoDateTime or the generated component forms directly. Exact dumps pin the written format, and
 * input of the wrong shape must end in JsonFormError.
 */
#include "save/json_form.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "gen/game.hpp"
#include "gen/json/game_components_json.hpp"
#include "gen/json/placement_components_json.hpp"
#include "gen/json/player_components_json.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "manual_clock.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "progression/objective_group.hpp"
#include "save/iso_date_time.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "services/provide_ad_type.hpp"
#include "tavern/basic_rarity_type.hpp"

namespace Storage {
namespace {

using Testing::At;
using Testing::ManualClock;

class JsonFormTest : public ::testing::Test {
protected:
    JsonFormTest() {
        // The constructor body runs after `settings` is built, so the settings must see these
        // later additions to the registry. "group.b" goes in before "group.a", which keeps
        // registration order different from identifier order.
        registry.Add("item.gold", &gold);
        registry.Add("group.b", &groupB);
        registry.Add("group.a", &groupA);
    }

    template <class T>
    Json Write(const T& value) {
        Json out;
        JsonForm::WriteValue(out, value, settings);
        return out;
    }

    template <class T>
    T Read(const Json& in) {
        // The target starts as zero, null or empty, so an expected zero can also come from a
        // reader that leaves it untouched.
        T value{};
        JsonForm::ReadValue(in, value, settings);
        return value;
    }

    InventoryScriptableEntity gold;
    ObjectiveGroup groupA;
    ObjectiveGroup groupB;
    // Stays out of the registry, so its identifier is the empty string.
    ObjectiveGroup unregistered;
    StoreScriptableDataManager registry;
    ManualClock clock{At(), std::chrono::minutes(120)};
    // Built from the registry and the clock, so it must stay declared after both.
    JsonSettings settings{registry, clock};
};

// A failed lookup is an empty string or a null pointer, not an exception.
TEST_F(JsonFormTest, RegistryGivesBackWhatItWasGivenAndNothingElse) {
    EXPECT_EQ(registry.GetGuid(&gold), "item.gold");
    EXPECT_EQ(registry.GetObject<InventoryScriptableEntity>("item.gold"), &gold);
    EXPECT_EQ(registry.GetGuid(&unregistered), "");
    EXPECT_EQ(registry.GetGuid<ObjectiveGroup>(nullptr), "");
    EXPECT_EQ(registry.GetObject<InventoryScriptableEntity>(""), nullptr);
    // An identifier of one kind does not hand its asset out as another kind.
    EXPECT_EQ(registry.GetObject<ObjectiveGroup>("item.gold"), nullptr);
}

// An identifier that the registry does not know reads as null, just like a JSON null, while a
// value of the wrong kind, such as the number 3, is an error.
TEST_F(JsonFormTest, AssetReferencesAreIdentifiers) {
    const InventoryScriptableEntity* none = nullptr;
    EXPECT_EQ(Write(&gold).dump(), "\"item.gold\"");
    EXPECT_EQ(Write(none).dump(), "null");
    EXPECT_EQ(Read<const InventoryScriptableEntity*>(Json("item.gold")), &gold);
    EXPECT_EQ(Read<const InventoryScriptableEntity*>(Json("item.unknown")), nullptr);
    EXPECT_EQ(Read<const InventoryScriptableEntity*>(Json(nullptr)), nullptr);
    EXPECT_THROW(Read<const InventoryScriptableEntity*>(Json(3)), JsonFormError);
}

// JSON has no text for NaN or infinity. NaN becomes 0.0 and an infinity becomes the limit of its
// own type: the lowest double for -inf in a CurrencyNumber, the largest float for a float's +inf.
TEST_F(JsonFormTest, NumbersNeverBecomeInvalidJsonAndNullReadsAsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Write(Core::Types::CurrencyNumber(nan)).dump(), "0.0");
    EXPECT_EQ(Write(Core::Types::CurrencyNumber(-inf)).get<double>(),
              std::numeric_limits<double>::lowest());
    EXPECT_EQ(Read<float>(Write(static_cast<float>(inf))), std::numeric_limits<float>::max());
    EXPECT_EQ(Write(nan).dump(), "0.0");
    // A float is written as its shortest text, which reads back as the same float.
    EXPECT_EQ(Write(0.1f).dump(), "0.1");
    EXPECT_EQ(Read<float>(Write(0.1f)), 0.1f);

    EXPECT_EQ(Read<Core::Types::CurrencyNumber>(Json(nullptr)).Value(), 0.0);
    EXPECT_EQ(Read<std::int32_t>(Json(nullptr)), 0);
    EXPECT_EQ(Read<float>(Json(nullptr)), 0.0f);
    EXPECT_FALSE(Read<bool>(Json(nullptr)));
}

// What counts is the value and not the spelling: 2.0 is accepted as 2, but 2.5 is refused and not
// rounded.
TEST_F(JsonFormTest, IntegersAreCheckedForKindAndRange) {
    EXPECT_EQ(Read<std::int32_t>(Json(2.0)), 2);
    EXPECT_EQ(Read<std::uint32_t>(Json(4294967295u)), 4294967295u);
    // The lowest 64-bit value has no literal of its own, because 9223372036854775808 does not fit
    // a long long before the minus applies; hence the subtraction.
    EXPECT_EQ(Read<std::int64_t>(Json(-9223372036854775807LL - 1)),
              std::numeric_limits<std::int64_t>::min());
    // The second and third values lie one step outside the 32-bit range, which ends at 2147483647
    // and -2147483648. 1e300 is a whole number, so the range check has to stop it before the
    // conversion to an integer, which would be undefined.
    for (const Json& bad : {Json(2.5), Json(2147483648LL), Json(-2147483649LL), Json("7"),
                            Json(1e300), Json::array()}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW(Read<std::int32_t>(bad), JsonFormError);
    }
    // 4294967296 is one past the unsigned limit. The library's own conversion would turn true into
    // 1; here a bool is not a number.
    for (const Json& bad : {Json(-1), Json(4294967296LL), Json(0.5), Json(true)}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_THROW(Read<std::uint32_t>(bad), JsonFormError);
    }
}

TEST_F(JsonFormTest, AssetKeyedDictionariesAreWrittenInIdentifierOrder) {
    // Map order follows addresses; the written order must not.
    std::map<const ObjectiveGroup*, std::int32_t> levels{
        {&groupB, 2}, {&groupA, 1}, {&unregistered, 9}};
    // The unregistered group has no identifier to serve as a key, so its entry with the value 9 is
    // left out.
    EXPECT_EQ(Write(levels).dump(), R"({"group.a":1,"group.b":2})");
    // "group.gone" resolves to no asset, and its entry is dropped without becoming a null key or
    // failing the read.
    const auto read = Read<std::map<const ObjectiveGroup*, std::int32_t>>(
        Json::parse(R"({"group.b":2,"group.gone":5,"group.a":1})"));
    EXPECT_EQ(read, (std::map<const ObjectiveGroup*, std::int32_t>{{&groupA, 1}, {&groupB, 2}}));
}

// Here the order is that of the enum values, not of the names: Simple comes before Epic although E
// sorts before S. A key that names no value, such as Mythic, is dropped on reading.
TEST_F(JsonFormTest, EnumKeyedDictionariesUseTheValueNames) {
    std::map<BasicRarityType, std::int32_t> counters{{BasicRarityType::Epic, 3},
                                                     {BasicRarityType::Simple, 1}};
    EXPECT_EQ(Write(counters).dump(), R"({"Simple":1,"Epic":3})");
    EXPECT_EQ((Read<std::map<BasicRarityType, std::int32_t>>(
                  Json::parse(R"({"Epic":3,"Simple":1,"Mythic":4})"))),
              counters);
}

TEST_F(JsonFormTest, DateTimesCarryTheLocalOffsetAndReadBackAsTheSameMoment) {
    // At() is 12:00 UTC and the fixture's offset is 120 minutes, which gives 14:00 and +02:00. The
    // 250 ms are written as .25 without trailing zeros, and a whole second has no fraction at all.
    const auto moment = At() + std::chrono::milliseconds(250);
    EXPECT_EQ(Write(moment).dump(), "\"2024-03-10T14:00:00.25+02:00\"");
    EXPECT_EQ(Write(At()).dump(), "\"2024-03-10T14:00:00+02:00\"");
    // The same moment from another time zone, and with the offset changed since.
    EXPECT_EQ(Read<std::chrono::system_clock::time_point>(Json("2024-03-10T07:00:00.25-05:00")),
              moment);
    // The offset in the text decides, not the clock's present one: 14:00 minus two hours is 12:00
    // UTC even while the clock says -05:00.
    clock.SetOffset(std::chrono::minutes(-300));
    EXPECT_EQ(Read<std::chrono::system_clock::time_point>(Json("2024-03-10T14:00:00.25+02:00")),
              moment);
    // The second argument counts just for text without an offset: Z ignores the 60 minutes, while
    // the bare 13:00 below becomes 12:00 UTC.
    EXPECT_EQ(IsoDateTime::Parse("2024-03-10T12:00:00Z", std::chrono::minutes(60)), At());
    EXPECT_EQ(IsoDateTime::Parse("2024-03-10T13:00:00", std::chrono::minutes(60)), At());
    EXPECT_EQ(IsoDateTime::Format(
                  IsoDateTime::Parse("2024-03-10T13:00:00.1234567+01:00", std::chrono::minutes(0)),
                  std::chrono::minutes(60)),
              "2024-03-10T13:00:00.1234567+01:00");
    // In order: a day that does not exist, a space for the T, hour 24, a one-digit offset hour, a
    // year beyond what a 64-bit count of nanoseconds can hold (it ends in 2262), empty text, and
    // text after the end.
    for (const char* bad :
         {"2024-02-30T00:00:00Z", "2024-03-10 12:00:00Z", "2024-03-10T24:00:00Z",
          "2024-03-10T12:00:00+2:00", "9999-12-31T23:59:59Z", "", "2024-03-10T12:00:00Zx"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(IsoDateTime::Parse(bad, std::chrono::minutes(0)), JsonFormError);
    }
}

// in_place_type names the stored kind outright, so neither 3 nor a string literal is left to the
// conversion rules.
TEST_F(JsonFormTest, StorageValuesKeepTheirPlainKinds) {
    std::map<std::string, StorageValue> map;
    map["audio.value"] = StorageValue(std::in_place_type<double>, 0.5);
    map["LastTaskIndex"] = StorageValue(std::in_place_type<std::string>, "objective.first");
    map["TutorialStep"] = StorageValue(std::in_place_type<std::int64_t>, 3);
    map["done"] = StorageValue(std::in_place_type<bool>, true);
    map["none"] = StorageValue();
    const Json json = Write(map);
    // Keys follow the string order of the map, where capitals sort before small letters, so
    // TutorialStep precedes audio.value.
    EXPECT_EQ(
        json.dump(),
        R"({"LastTaskIndex":"objective.first","TutorialStep":3,"audio.value":0.5,"done":true,"none":null})");
    EXPECT_EQ((Read<std::map<std::string, StorageValue>>(json)), map);
    EXPECT_THROW((Read<std::map<std::string, StorageValue>>(Json::parse(R"({"a":[1]})"))),
                 JsonFormError);
}

// The innermost reader reports the fault and each level outside it puts its member name in front:
// first "Amount: ", then "Price: ".
TEST_F(JsonFormTest, ErrorsNameThePathToTheValue) {
    Json in = Json::parse(R"({"Price":{"Amount":"ten"}})");
    try {
        Core::Components::Placement::GuestsCapacityPriceComponent record;
        JsonForm::ReadMember(in, "Price", record.Price, settings);
        FAIL() << "no error";
    } catch (const JsonFormError& error) {
        EXPECT_STREQ(error.what(), "Price: Amount: expected a number, got string");
    }
}

TEST_F(JsonFormTest, GeneratedFormsWriteFieldsInOrderWithoutSkippedOnes) {
    const ComponentJsonForm* guests =
        PlacementComponentsJson::Form(PlacementComponentsLookup::Guests);
    ASSERT_NE(guests, nullptr);
    Core::Components::Placement::GuestsComponent record;
    record.Capacity = 4;
    // The guest units are a skipped field: just the capacity reaches the text.
    EXPECT_EQ(guests->write(record, settings).dump(), R"({"Capacity":4})");

    const ComponentJsonForm* price = PlayerComponentsJson::Form(PlayerComponentsLookup::Price);
    ASSERT_NE(price, nullptr);
    Core::Components::PriceComponent cost;
    cost.Amount = Core::Types::CurrencyNumber(12.5);
    cost.Currency = &gold;
    EXPECT_EQ(price->write(cost, settings).dump(), R"({"Amount":12.5,"Currency":"item.gold"})");
    // A member missing from the object is no error: Amount keeps its zero. The form returns the
    // component through its base type, hence the casts.
    auto read = price->read(Json::parse(R"({"Currency":"item.gold"})"), settings);
    EXPECT_EQ(static_cast<Core::Components::PriceComponent&>(*read).Currency, &gold);
    EXPECT_EQ(static_cast<Core::Components::PriceComponent&>(*read).Amount.Value(), 0.0);

    // A null form means that the component has no generated one, so callers must check before they
    // use it. CombatUnits is such a case although player records can carry an entry of that name.
    EXPECT_EQ(GameComponentsJson::Form(GameComponentsLookup::GameObject), nullptr);
    EXPECT_EQ(PlayerComponentsJson::Form(PlayerComponentsLookup::CombatUnits), nullptr);
    EXPECT_THROW(price->read(Json::array(), settings), JsonFormError);
}

TEST_F(JsonFormTest, VisitedCellsAreWrittenAsTheirLineAndLevel) {
    ecs::OrderedSet<glm::ivec2, Vector2IntHash> visited;
    visited.insert(glm::ivec2(0, 2));
    visited.insert(glm::ivec2(1, 0));
    EXPECT_EQ(Write(visited).dump(), R"([{"x":0,"y":2},{"x":1,"y":0}])");
    const auto read = Read<ecs::OrderedSet<glm::ivec2, Vector2IntHash>>(Write(visited));
    // Arrays compare element by element, so this checks the order of the cells as well as their
    // values.
    EXPECT_EQ(Write(read), Write(visited));
}

}  // namespace
}  // namespace Storage
