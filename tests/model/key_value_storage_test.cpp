// The player's key-value storage: writes, typed reads with their conversions, and how writes
// reach listeners.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "frame/number_format.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/player/key_value_storage_event_system.hpp"
#include "model/player/storage_errors.hpp"
#include "platform/engine/log.hpp"

namespace {

// A new player for each test, with no storage component until the first write.
class KeyValueStorageTest : public ::testing::Test {
protected:
    Contexts contexts;
    PlayerEntity* player = contexts.player().CreateEntity();
};

TEST_F(KeyValueStorageTest, ReadsOfANewPlayerGiveTheDefaultAndAddNothing) {
    // The type of the default selects the read: int, bool, float or optional text. The second read
    // uses a different default to show that the first one was not stored.
    EXPECT_EQ(player->GetStorageValue("TutorialStep", 0), 0);
    EXPECT_EQ(player->GetStorageValue("TutorialStep", 4), 4);
    EXPECT_TRUE(player->GetStorageValue("done", true));
    EXPECT_FLOAT_EQ(player->GetStorageValue("audio.value", 0.75F), 0.75F);
    EXPECT_EQ(player->GetStorageValue("LastTaskIndex", std::nullopt), std::nullopt);
    EXPECT_FALSE(player->HasStorageValue("TutorialStep"));
    // Reading must not create the component either, not just leave the key out.
    EXPECT_FALSE(player->hasKeyValueStorage());
}

TEST_F(KeyValueStorageTest, WritesKeepTheirTypeInStorageFormAndOverwrite) {
    player->SetStorageValue("TutorialStep", 3);
    player->SetStorageValue("audio.value", 0.5F);
    player->SetStorageValue("tutorial.shop", true);
    // A literal has to land in the text form. A pointer also converts to bool, so a careless
    // overload would store true here.
    player->SetStorageValue("LastTaskIndex", "objective.daily");
    player->SetStorageValue("TutorialStep", 4);

    const auto& map = player->keyValueStorage()->Map;
    // Five writes but four entries, since TutorialStep was written twice.
    EXPECT_EQ(map.size(), 4u);
    // An int is widened to 64 bits and a float to double when stored. 0.5 is exact in both real
    // types, so the next comparison can be exact.
    EXPECT_EQ(map.at("TutorialStep"), StorageValue(std::int64_t{4}));
    EXPECT_EQ(map.at("audio.value"), StorageValue(0.5));
    EXPECT_EQ(map.at("tutorial.shop"), StorageValue(true));
    EXPECT_EQ(map.at("LastTaskIndex"), StorageValue(std::string("objective.daily")));
    EXPECT_FALSE(player->HasStorageValue("tutorialstep"));  // keys are exact
}

TEST_F(KeyValueStorageTest, EveryWriteReplacesTheComponentWithItselfAndItsMap) {
    auto& group = contexts.player().GetGroup(PlayerMatcher::KeyValueStorage());
    int added = 0;
    int updated = 0;
    auto onAdded = group.OnEntityAdded.Subscribe([&](auto&, auto*, int, auto*) { ++added; });
    auto onUpdated =
        group.OnEntityUpdated.Subscribe([&](auto&, auto*, int, auto*, auto*) { ++updated; });

    player->SetStorageValue("music.value", 0.25F);
    // The addresses are taken after the first write, to show below that later writes keep the same
    // component and the same map instead of building new ones.
    const auto* record = player->keyValueStorage();
    const auto* map = &record->Map;
    EXPECT_EQ(updated, 1);  // the first write adds the component, then replaces it

    player->SetStorageValue("music.value", 0.25F);  // the same value still counts as a change
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(player->keyValueStorage(), record);
    EXPECT_EQ(&player->keyValueStorage()->Map, map);
    // A lower bound on purpose: the test leaves open whether a replace is also reported as an add.
    EXPECT_GE(added, 1);
}

// Records who was reported and how many entries the map had at the time of the call, so a test can
// check both the number of calls and the state they saw.
class StorageListener : public IKeyValueStorageListener {
public:
    void OnKeyValueStorage(PlayerEntity* entity,
                           const std::map<std::string, StorageValue>& map) override {
        calls.push_back({entity, map.size()});
    }
    struct Call {
        PlayerEntity* player;
        std::size_t entries;
    };
    std::vector<Call> calls;
};

TEST_F(KeyValueStorageTest, WritesOfOneFrameReachTheListenerOnceAtTheNextEventRun) {
    // Set up before the writes, so that all three of them fall into its first run.
    KeyValueStorageEventSystem events(contexts);
    StorageListener listener;
    player->AddKeyValueStorageListener(&listener);

    player->SetStorageValue("audio.value", 0.5F);
    player->SetStorageValue("music.value", 0.5F);
    player->SetStorageValue("music.value", 0.5F);
    // A write alone must not call the listener; the call waits for the event run.
    EXPECT_TRUE(listener.calls.empty());

    static_cast<ecs::IExecuteSystem&>(events).Execute();
    // Ends the test when there is no call, because the next lines read the first one.
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].player, player);
    // Three writes to two keys are merged into one call that sees the final map with two entries.
    EXPECT_EQ(listener.calls[0].entries, 2u);

    // Nothing was written since the last run, so the count stays at one.
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(KeyValueStorageTest, ReadsNeverTouchTheComponent) {
    player->SetStorageValue("TutorialStep", 2);
    KeyValueStorageEventSystem events(contexts);
    // Runs once before the listener is attached, so that the write above cannot be mistaken for an
    // effect of the reads.
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    StorageListener listener;
    player->AddKeyValueStorageListener(&listener);

    EXPECT_EQ(player->GetStorageValue("TutorialStep", 0), 2);
    EXPECT_EQ(player->GetStorageValue("other", 0), 0);
    EXPECT_TRUE(player->HasStorageValue("TutorialStep"));
    static_cast<ecs::IExecuteSystem&>(events).Execute();

    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(player->keyValueStorage()->Map.size(), 1u);
}

// What a stored value reads as. `error` names the failure expected instead of a value.
enum class Read { Int, Bool, Float };
// Format and Overflow stand for StorageFormatError and StorageOverflowError in the loop of the
// test; None means that a value is expected.
enum class Error { None, Format, Overflow };

// One row of the conversion table. The expected result is a double for all three reads: it holds
// each int exactly, and a bool is compared as 1 or 0. Rows that expect an error do not use it.
struct ConversionCase {
    const char* label;
    StorageValue stored;
    Read read;
    double expected;
    // Last and with a default, so that rows expecting a value can leave it out.
    Error error = Error::None;
};

TEST_F(KeyValueStorageTest, ReadsConvertWhatIsStored) {
    const double inf = std::numeric_limits<double>::infinity();
    // Reals are rounded to the nearest integer with halves going to the even neighbour: 2.5 gives
    // 2, 3.5 gives 4 and -2.5 gives -2. The int limit is 2147483647, so the text 2147483648
    // overflows while -2147483648 is still read. Null differs by read: an int read gives the
    // default, a bool read false and a float read zero.
    const ConversionCase cases[] = {
        // Integer reads.
        {"64-bit integer", std::int64_t{3}, Read::Int, 3},
        {"negative integer", std::int64_t{-12}, Read::Int, -12},
        {"integer above the range", std::int64_t{3'000'000'000}, Read::Int, 0, Error::Overflow},
        {"real rounds down", 2.4, Read::Int, 2},
        {"real rounds up", 2.6, Read::Int, 3},
        {"half to even, down", 2.5, Read::Int, 2},
        {"half to even, up", 3.5, Read::Int, 4},
        {"negative half to even", -2.5, Read::Int, -2},
        {"real above the range", 3e9, Read::Int, 0, Error::Overflow},
        {"not a number", std::nan(""), Read::Int, 0, Error::Overflow},
        {"true", true, Read::Int, 1},
        {"false", false, Read::Int, 0},
        {"null gives the default", std::monostate{}, Read::Int, 7},
        {"digits", std::string("42"), Read::Int, 42},
        {"signs and white space", std::string("  -7 "), Read::Int, -7},
        {"plus sign", std::string("+5"), Read::Int, 5},
        {"lowest integer", std::string("-2147483648"), Read::Int, -2147483648.0},
        {"text above the range", std::string("2147483648"), Read::Int, 0, Error::Overflow},
        {"text with letters", std::string("4x"), Read::Int, 0, Error::Format},
        {"decimal text", std::string("1.5"), Read::Int, 0, Error::Format},
        {"empty text", std::string(""), Read::Int, 0, Error::Format},
        // Boolean reads.
        {"zero is false", std::int64_t{0}, Read::Bool, 0},
        {"other integers are true", std::int64_t{-3}, Read::Bool, 1},
        {"zero real is false", 0.0, Read::Bool, 0},
        {"real is true", 0.5, Read::Bool, 1},
        {"null is false", std::monostate{}, Read::Bool, 0},
        {"bool itself", true, Read::Bool, 1},
        {"word in any case", std::string(" TRUE "), Read::Bool, 1},
        {"word false", std::string("False"), Read::Bool, 0},
        {"yes is no word", std::string("yes"), Read::Bool, 0, Error::Format},
        {"digit is no word", std::string("1"), Read::Bool, 0, Error::Format},
        // Float reads.
        {"real", 0.5, Read::Float, 0.5},
        {"whole number restored", std::int64_t{1}, Read::Float, 1},
        {"bool", true, Read::Float, 1},
        {"null is zero", std::monostate{}, Read::Float, 0},
        {"real beyond float", 1e300, Read::Float, inf},
        {"decimal text", std::string(" 0.25 "), Read::Float, 0.25},
        {"exponent text", std::string("-1e3"), Read::Float, -1000},
        {"whole text", std::string("5"), Read::Float, 5},
        {"text with letters", std::string("abc"), Read::Float, 0, Error::Format},
        {"comma is no separator here", std::string("1,5"), Read::Float, 0, Error::Format},
        {"lone separator", std::string("."), Read::Float, 0, Error::Format},
    };
    for (const ConversionCase& c : cases) {
        // The same key is overwritten for each row, so a row depends only on its own stored value.
        player->SetStorageValue("key", c.stored);
        // Wrapped in a lambda so that the read runs inside the assertion and a throw is caught
        // there. Results are widened to double to compare with the table.
        const auto read = [&]() -> double {
            switch (c.read) {
                case Read::Int:
                    // The default is 7 so that the null row can tell a returned default from a
                    // conversion to 0.
                    return player->GetStorageValue("key", 7);
                case Read::Bool:
                    return player->GetStorageValue("key", false) ? 1 : 0;
                case Read::Float:
                    // The default is 9 for the opposite reason: null has to read as 0 here, and a
                    // returned default would show.
                    return player->GetStorageValue("key", 9.0F);
            }
            // Reached by no Read value, as each case above returns; it gives the function a result
            // on all paths.
            return 0;
        };
        switch (c.error) {
            case Error::None:
                // An exact comparison works because the float rows use values such as 0.25 and
                // -1000 that a float holds exactly. The label names the row in a failure.
                EXPECT_EQ(read(), c.expected) << c.label;
                break;
            case Error::Format:
                EXPECT_THROW(read(), StorageFormatError) << c.label;
                break;
            case Error::Overflow:
                EXPECT_THROW(read(), StorageOverflowError) << c.label;
                break;
        }
    }
}

TEST_F(KeyValueStorageTest, TextIsParsedInTheCurrentNumberFormat) {
    // The format is shared by the whole program, so it is saved here and put back before the
    // checks. Left in place, it would break other tests that parse text with a point.
    const Core::Types::NumberFormat saved = Core::Types::NumberFormat::Current();
    // A comma as decimal separator and a tilde as negative sign: "~1,5" then reads as -1.5 and
    // "~12" as -12.
    Core::Types::NumberFormat::SetCurrent({",", "~"});
    player->SetStorageValue("volume", "~1,5");
    player->SetStorageValue("step", "~12");
    const float volume = player->GetStorageValue("volume", 0.0F);
    const int step = player->GetStorageValue("step", 0);
    Core::Types::NumberFormat::SetCurrent(saved);

    EXPECT_FLOAT_EQ(volume, -1.5F);
    EXPECT_EQ(step, -12);
}

TEST_F(KeyValueStorageTest, TextReadGivesTextOrNoneAndRefusesOtherTypes) {
    player->SetStorageValue("LastTaskIndex", "objective.daily");
    // Stores an explicit null, which is not the same as having no entry.
    player->SetStorageValue("cleared", nullptr);
    player->SetStorageValue("count", 3);

    EXPECT_EQ(player->GetStorageValue("LastTaskIndex", std::nullopt), "objective.daily");
    // The key exists, so its null is returned as no text and the fallback is not used. The absent
    // key on the next line does get the fallback.
    EXPECT_EQ(player->GetStorageValue("cleared", "fallback"), std::nullopt);
    EXPECT_EQ(player->GetStorageValue("absent", "fallback"), "fallback");
    EXPECT_EQ(player->GetStorageValue("absent", nullptr), std::nullopt);
    // Numbers are not turned into text, unlike the int, bool and float reads, which do convert
    // from other types.
    EXPECT_THROW(player->GetStorageValue("count", std::nullopt), StorageCastError);
    EXPECT_TRUE(player->HasStorageValue("cleared"));
}

TEST_F(KeyValueStorageTest, IntegerReadNamesTheStoredTypeInTheLog) {
    engine::Log log;
    player->SetStorageValue("TutorialStep", 3);
    player->SetStorageValue("volume", 0.5);

    // The stored int was widened on write, so the logged type is int64 and not int.
    EXPECT_EQ(player->GetStorageValue("TutorialStep", 0, &log), 3);
    // There is no stored value to name, so this read must add no line even though it is given the
    // log.
    EXPECT_EQ(player->GetStorageValue("absent", 0, &log), 0);
    player->GetStorageValue("volume", false);
    player->GetStorageValue("volume", 0.0F);

    // Compares the full list of lines, so a line from the absent key or from the bool and float
    // reads would fail the test.
    EXPECT_EQ(log.Lines(engine::LogType::Info), std::vector<std::string>{"result type is: int64"});
}

}  // namespace
