/*
 * Pins down how an amount is written, split into groups of a thousand, ordered and stored as JSON.
 * ToShortString shows one group with a few digits and takes its symbols from a NumberFormat, while
 * ToString writes every group, lowest first. The current format is shared by the whole process, so
 * tests that change it restore the previous one before checking the strings made under it. Many
 * cases sit on rounding edges or on values that have no ordinary notation.
 */
#include "frame/currency_number.hpp"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Core::Types {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

// The default symbols, a point and a hyphen, as the expected strings show.
const NumberFormat kPoint{};

// Also serves the GetMaxPart table, where the number is compared as text.
struct ShortCase {
    double amount;
    const char* expected;
};

TEST(CurrencyNumberShortStringTest, WritesEachAmountInShortNotation) {
    // From a thousand up, the amount is divided by its group and keeps about three digits: 1230 is
    // 1.23 of K, 12345 is 12.345 and is cut to 12.3, 123456 is 123.456 and gives 123. At 100 of a
    // group or more a half goes up (100500 gives 101K), whereas below a thousand it goes to even
    // (998.5 gives 998). Negative amounts stay whole down to the lowest 32-bit integer and use
    // groups beyond it.
    const ShortCase cases[] = {
        // Below a thousand: whole, halves to even.
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0"},
        {1.5, "2"},
        {2.5, "2"},
        {-2.5, "-2"},
        {999, "999"},
        {999.4, "999"},
        {998.5, "998"},
        {999.5, "1000"},
        {-1e6, "-1000000"},
        {-2147483648.0, "-2147483648"},
        {-2147483648.5, "-2147483648"},
        // Groups of a thousand.
        {1000, "1K"},
        {1230, "1.23K"},
        {1500, "1.5K"},
        {12000, "12K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {100500, "101K"},
        {1e6, "1M"},
        {1.5e6, "1.5M"},
        {1e15, "1aa"},
        {1.25e15, "1.25aa"},
        {1e90, "1zz"},
        // The group is chosen before the digits are rounded.
        {999500, "1000K"},
        {999999, "1000K"},
        // Below 100 of a group the digits are cut, not rounded.
        {1999, "1.99K"},
        {12999, "12.9K"},
        {99999, "99.9K"},
        // Cut on decimal digits: binary products would give 1.14K, 2.29K, 1000ff.
        {1150, "1.15K"},
        {2300, "2.3K"},
        {2010, "2.01K"},
        {1.15e30, "1.15ff"},
        {1e33, "1gg"},
        {1149.9999999999998, "1.15K"},
        // The whole-number test looks at the cut value.
        {12050, "12K"},
        // Amounts without a notation of their own.
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {1e93, "1000zz"},
        {9.9951e92, "1000zz"},
        {1.2345e95, "123450zz"},
        {std::ldexp(1.0, 310), "2086zz"},
        {-2147483649.0, "-2.14B"},
        {-3e9, "-3B"},
    };
    for (const ShortCase& c : cases) {
        EXPECT_EQ(CurrencyNumber(c.amount).ToShortString(kPoint), c.expected) << c.amount;
    }
}

TEST(CurrencyNumberShortStringTest, LargestAmountEndsInZzWithoutOverflow) {
    const std::string text = CurrencyNumber(kMax).ToShortString(kPoint);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.substr(text.size() - 2), "zz");
    // The largest double is about 1.797e308. Divided by 1e90, the size of the zz group, it leaves
    // a whole number of 219 digits, followed by the two letters.
    EXPECT_EQ(text.size(), 219u + 2u);
}

TEST(CurrencyNumberShortStringTest, UsesTheLocaleSymbols) {
    // The minus here is U+2212, not the ASCII hyphen, so a sign written from a constant would be
    // caught, also in front of Infinity.
    const NumberFormat comma{",", "\u2212"};
    EXPECT_EQ(CurrencyNumber(1230).ToShortString(comma), "1,23K");
    EXPECT_EQ(CurrencyNumber(12345).ToShortString(comma), "12,3K");
    EXPECT_EQ(CurrencyNumber(-5).ToShortString(comma), "\u22125");
    EXPECT_EQ(CurrencyNumber(-3e9).ToShortString(comma), "\u22123B");
    EXPECT_EQ(CurrencyNumber(-kInf).ToShortString(comma), "\u2212Infinity");
}

TEST(CurrencyNumberShortStringTest, DefaultsToTheCurrentFormat) {
    const NumberFormat previous = NumberFormat::Current();
    EXPECT_EQ(CurrencyNumber(-1230).ToShortString(), "-1230");
    EXPECT_EQ(CurrencyNumber(1230).ToShortString(), "1.23K");

    NumberFormat::SetCurrent({",", "~"});
    const std::string changed = CurrencyNumber(1230).ToShortString();
    const std::string negative = CurrencyNumber(-7).ToShortString();
    // Restored before the checks, so the changed symbols do not leak into later tests.
    NumberFormat::SetCurrent(previous);
    EXPECT_EQ(changed, "1,23K");
    EXPECT_EQ(negative, "~7");
}

// Each thread keeps its own copy of the format: a change made on one is read on every other.
TEST(CurrencyNumberShortStringTest, AFormatSetOnOneThreadIsReadOnAnother) {
    const NumberFormat previous = NumberFormat::Current();
    std::string before;
    std::string after;
    std::mutex mutex;
    std::condition_variable turn;
    // Hands the turn over: 1 means the reader has formatted with the old symbols, 2 means the new
    // ones are set.
    int step = 0;
    std::thread reader([&] {
        // This first read matters: it makes the reader take its copy of the old format before the
        // change, so the second read has to notice that the copy is stale.
        before = CurrencyNumber(1230).ToShortString();
        std::unique_lock lock(mutex);
        step = 1;
        turn.notify_all();
        // The predicate covers spurious wake-ups and a notification sent before the wait began;
        // `step` changes under the mutex.
        turn.wait(lock, [&] { return step == 2; });
        after = CurrencyNumber(1230).ToShortString();
    });
    {
        std::unique_lock lock(mutex);
        turn.wait(lock, [&] { return step == 1; });
        NumberFormat::SetCurrent({",", "~"});
        step = 2;
        turn.notify_all();
    }
    // Joined before the format is put back, or the reader could format `after` with the restored
    // symbols.
    reader.join();
    NumberFormat::SetCurrent(previous);
    EXPECT_EQ(before, "1.23K");
    EXPECT_EQ(after, "1,23K");
}

TEST(CurrencyNumberFullTextTest, WritesGroupsLowestFirst) {
    // Groups are padded to three digits and a half rounds up: 1234.5 becomes 1235, written
    // "235;001K". Zero and negative amounts give an empty string, but 0.4 is above zero and gives
    // "000".
    const ShortCase cases[] = {
        {1234567, "567;234K;001M"},
        {1000, "000;001K"},
        {1234.5, "235;001K"},
        {1999.5, "000;002K"},  // rounding carries into the next group
        {999.5, "000;001K"},
        {0.4, "000"},
        {0, ""},
        {-5, ""},
        {-kInf, ""},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
    };
    for (const ShortCase& c : cases) {
        EXPECT_EQ(CurrencyNumber(c.amount).ToString(), c.expected) << c.amount;
    }
}

TEST(CurrencyNumberFullTextTest, TopGroupPastZzHoldsTheRest) {
    // 2^310 = 2085924839...131798913024, exact in a double.
    const std::string text = CurrencyNumber(std::ldexp(1.0, 310)).ToString();
    EXPECT_EQ(text.rfind("024;913K;798M;", 0), 0u) << text;
    // The top group is 2085 and not the 2086 of the short form, since the remainder is written out
    // in the groups below it.
    EXPECT_EQ(text.substr(text.size() - 7), ";2085zz") << text;
    // Thirty separators mean 31 groups, from the plain one up to zz.
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 30) << text;
}

TEST(CurrencyNumberPartsTest, SplitsTheWholePartIntoGroups) {
    const CurrencyNumber amount(1234567);
    EXPECT_EQ(amount.GetPart(0), 567);
    EXPECT_EQ(amount.GetPart(1), 234);
    EXPECT_EQ(amount.GetPart(2), 1);
    EXPECT_EQ(amount.GetPart(3), 0);
    // An index below zero or above the highest group gives 0 and does not throw.
    EXPECT_EQ(amount.GetPart(-1), 0);
    EXPECT_EQ(amount.GetMaxPart(), 2);

    // The fraction is dropped without rounding, unlike ToString, which carries 999.5 into the next
    // group.
    EXPECT_EQ(CurrencyNumber(999.7).GetPart(0), 999);
    // 2^110 = 1298074214633706907132624082305024: parts far past double's precision.
    const CurrencyNumber large(std::ldexp(1.0, 110));
    // The lowest three digits are 024, so the part is the number 24; padding belongs to the text
    // form.
    EXPECT_EQ(large.GetPart(0), 24);
    EXPECT_EQ(large.GetPart(10), 298);
    EXPECT_EQ(large.GetPart(11), 1);
    EXPECT_EQ(large.GetMaxPart(), 11);
    EXPECT_EQ(CurrencyNumber(kInf).GetPart(0), 0);
    EXPECT_EQ(CurrencyNumber(kNaN).GetPart(0), 0);
    EXPECT_EQ(CurrencyNumber(-5).GetPart(0), 0);

    // The highest group is not capped at zz: the largest double has 309 digits, which puts its top
    // group at 102. CodeToString accepts nothing above 30, so this result cannot be passed to it
    // unchecked.
    const ShortCase maxParts[] = {{999, "0"}, {1000, "1"}, {1e6, "2"},    {0.5, "0"},   {0, "0"},
                                  {-5, "0"},  {kNaN, "0"}, {kMax, "102"}, {kInf, "102"}};
    for (const ShortCase& c : maxParts) {
        EXPECT_EQ(std::to_string(CurrencyNumber(c.amount).GetMaxPart()), c.expected) << c.amount;
    }
}

TEST(CurrencyNumberSuffixTest, NamesEachGroupAndRejectsOthers) {
    EXPECT_EQ(CurrencyNumber::CodeToString(0), "");
    EXPECT_EQ(CurrencyNumber::CodeToString(1), "K");
    EXPECT_EQ(CurrencyNumber::CodeToString(4), "T");
    EXPECT_EQ(CurrencyNumber::CodeToString(5), "aa");
    EXPECT_EQ(CurrencyNumber::CodeToString(30), "zz");
    EXPECT_THROW(CurrencyNumber::CodeToString(31), std::out_of_range);
    EXPECT_THROW(CurrencyNumber::CodeToString(-1), std::out_of_range);
}

TEST(CurrencyNumberOrderingTest, OrdersNaNBelowEveryNumberAndZerosTogether) {
    struct Ranked {
        double value;
        int rank;
    };
    // Values of equal rank must compare equal. NaN thus equals NaN, whatever its sign, and sorts
    // below negative infinity, which plain doubles do not do; this makes the order total.
    const std::vector<Ranked> values = {
        {kNaN, 0}, {-kNaN, 0}, {-kInf, 1},  {-1e300, 2}, {-1, 3},
        {-0.0, 4}, {0.0, 4},   {1e-300, 5}, {1, 6},      {kInf, 7},
    };
    for (const Ranked& a : values) {
        for (const Ranked& b : values) {
            const CurrencyNumber x(a.value);
            const CurrencyNumber y(b.value);
            // Gives exactly -1, 0 or 1, and CompareTo must return these values, not just the right
            // sign.
            const int expected = (a.rank > b.rank) - (a.rank < b.rank);
            SCOPED_TRACE(std::to_string(a.value) + " vs " + std::to_string(b.value));
            EXPECT_EQ(x.CompareTo(y), expected);
            EXPECT_EQ(CurrencyNumber::Compare(x, y), expected);
            EXPECT_EQ(x < y, expected < 0);
            EXPECT_EQ(x <= y, expected <= 0);
            EXPECT_EQ(x > y, expected > 0);
            EXPECT_EQ(x >= y, expected >= 0);
            EXPECT_EQ(x == y, expected == 0);
            EXPECT_EQ(x != y, expected != 0);
        }
    }
}

TEST(CurrencyNumberTest, CopiesAndSetsItsValue) {
    CurrencyNumber amount(12.5);
    const CurrencyNumber copy(amount);
    amount.Value(amount.Value() * 2);
    EXPECT_EQ(amount.Value(), 25.0);
    EXPECT_EQ(copy.Value(), 12.5);
    EXPECT_EQ(CurrencyNumber().Value(), 0.0);
}

TEST(CurrencyNumberJsonTest, RoundTripsAsABareNumber) {
    // 0.1 has no exact double and 9007199254740993 is 2^53 + 1, which the literal already rounds.
    // The written text must hold enough digits to give back the same double.
    for (const double value : {0.0, 1.5, -2.5, 1234567.891, 1e90, 0.1, 9007199254740993.0}) {
        const nlohmann::json written = CurrencyNumber(value);
        ASSERT_TRUE(written.is_number_float()) << value;
        const auto read = nlohmann::json::parse(written.dump()).get<CurrencyNumber>();
        EXPECT_EQ(read.Value(), value);
    }
}

TEST(CurrencyNumberJsonTest, NonFiniteAmountsWriteValidNumbers) {
    const struct {
        double amount;
        double readBack;
    } cases[] = {{kNaN, 0.0}, {kInf, kMax}, {-kInf, -kMax}};
    for (const auto& c : cases) {
        const std::string text = nlohmann::json(CurrencyNumber(c.amount)).dump();
        const nlohmann::json parsed = nlohmann::json::parse(text);
        // JSON has no NaN or infinity, and the library writes such doubles as null. Null would
        // read back as 0 and hide the mistake for NaN, so the type is checked first.
        ASSERT_TRUE(parsed.is_number()) << text;
        EXPECT_EQ(parsed.get<CurrencyNumber>().Value(), c.readBack) << text;
    }
}

TEST(CurrencyNumberJsonTest, ReadsNumbersNullAndTheAssetForm) {
    const auto read = [](const char* text) {
        return nlohmann::json::parse(text).get<CurrencyNumber>().Value();
    };
    EXPECT_EQ(read("42"), 42.0);
    EXPECT_EQ(read("-7"), -7.0);
    // The largest unsigned 64-bit integer, beyond the signed range; it is compared as the nearest
    // double.
    EXPECT_EQ(read("18446744073709551615"), 18446744073709551615.0);
    EXPECT_EQ(read("2.5e3"), 2500.0);
    EXPECT_EQ(read("null"), 0.0);
    EXPECT_EQ(read(R"({"_value": 3.5})"), 3.5);
    EXPECT_EQ(read(R"({"_value": null})"), 0.0);

    const auto inRecord = nlohmann::json::parse(R"({"Amount": null})");
    EXPECT_EQ(inRecord.at("Amount").get<CurrencyNumber>().Value(), 0.0);

    // Text is refused even when it spells a number.
    EXPECT_THROW(read(R"("12")"), nlohmann::json::type_error);
    EXPECT_THROW(read("true"), nlohmann::json::type_error);
    // An object must have the `_value` key; a similar name is not taken for it.
    EXPECT_THROW(read(R"({"value": 1})"), nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace Core::Types
