/*
 * Sends events through the analytics loggers and reads them back at the far end: the events kept
 * by an SDK object, the lines of a file or the engine's log. Mixed() supplies parameters of
 * several kinds, and the expected lists show what each service makes of them. File() names the
 * paths for the tests that touch the disk. The last test joins two loggers in a composite and
 * makes the first of them fail.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/analytics_sdk.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "recording_event_logger.hpp"
#include "services/analytics/appsflyer_event_logger.hpp"
#include "services/analytics/compose_event_logger.hpp"
#include "services/analytics/editor_event_logger.hpp"
#include "services/analytics/firebase_event_logger.hpp"
#include "services/remote_config/stub_remote_config_loader.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using Analytics::EventParameters;

// Every kind of value, including the ones some services cannot take.
EventParameters Mixed() {
    // `count` is a plain int and `big` a 64-bit one on purpose: attribution treats them alike, app
    // analytics does not.
    return {
        {"text", std::string("main")}, {"count", 5}, {"share", 1.5}, {"yes", true}, {"no", false},
        {"big", std::int64_t{7}}};
}

class AnalyticsLoggersTest : public tavern::testing::HeadlessFixture {
protected:
    // The process id keeps test processes that run side by side apart. It goes after the whole
    // name, extension included, so "analytics.jsonl" becomes "analytics.jsonl_4242" in process
    // 4242. Within one process the same name gives the same path again.
    std::filesystem::path File(const std::string& name) const {
        return dataPath / (name + "_" + std::to_string(::getpid()));
    }
};

TEST_F(AnalyticsLoggersTest, EachServiceGetsTheValuesItCanTake) {
    // Attribution: every value as text; no map stays no map.
    sdk::AttributionSdk attribution;
    Analytics::AppsflyerEventLogger appsflyer(attribution);
    appsflyer.LogEvent("quest", Mixed());
    appsflyer.LogEvent("start", std::nullopt);
    // Booleans become "True" and "False" with a capital letter, and both integer kinds become
    // plain digits.
    const std::map<std::string, std::string> texts{{"text", "main"}, {"count", "5"},
                                                   {"share", "1.5"}, {"yes", "True"},
                                                   {"no", "False"},  {"big", "7"}};
    ASSERT_EQ(attribution.events().size(), 2u);
    EXPECT_EQ(attribution.events()[0].parameters, texts);
    EXPECT_FALSE(attribution.events()[1].parameters.has_value());
    // An empty value has no text form, so this logger throws to its caller, where app analytics
    // would leave out a kind it cannot take.
    EXPECT_THROW(appsflyer.LogEvent("quest", EventParameters{{"none", std::monostate{}}}),
                 std::invalid_argument);

    // App analytics: typed, booleans as 1 and 0, other kinds dropped.
    Analytics::FirebaseEventLogger firebase(analytics);
    firebase.LogEvent("quest", Mixed());
    firebase.LogEvent("start", std::nullopt);
    // `count` is widened to 64 bits while `big` is missing although it already has that size: the
    // kind handed in decides, not whether the value would fit. The list is a vector, so the order
    // of Mixed() has to be kept as well.
    const std::vector<sdk::AnalyticsParameter> typed{{"text", std::string("main")},
                                                     {"count", std::int64_t{5}},
                                                     {"share", 1.5},
                                                     {"yes", std::int64_t{1}},
                                                     {"no", std::int64_t{0}}};
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].parameters, typed);
    EXPECT_FALSE(analytics.events()[1].parameters.has_value());

    // The engine's log.
    Analytics::EditorEventLogger editor(*engine);
    editor.LogEvent("rv_finish", EventParameters{{"placement", std::string("free_loot")}});
    editor.LogEvent("start", std::nullopt);
    EXPECT_TRUE(engine->log().Contains("EVENT rv_finish: [placement = free_loot]"));
    EXPECT_TRUE(engine->log().Contains("EVENT start"));
}

TEST_F(AnalyticsLoggersTest, TheAttributionFileHoldsOneJsonLinePerEvent) {
    const std::filesystem::path file = File("analytics.jsonl");
    {
        // Lives in an inner block so that the writer is gone before the file is read as a whole
        // below.
        sdk::AttributionSdk attribution(file);
        Analytics::AppsflyerEventLogger logger(attribution);
        logger.LogEvent("level", EventParameters{{"level_number", 4}});
        logger.LogEvent("start", std::nullopt);
        // Flushed per line: readable while the game runs.
        std::ifstream early(file);
        std::string first;
        std::getline(early, first);
        // The number 4 is stored as the text "4", as attribution holds text only. Comparing parsed
        // JSON keeps key order and spacing out of the test.
        EXPECT_EQ(
            nlohmann::json::parse(first),
            nlohmann::json::parse(R"({"event": "level", "parameters": {"level_number": "4"}})"));
    }
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 2u);
    // An event without parameters has no "parameters" key at all, rather than a null or an empty
    // object.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event": "start"})"));
}

TEST_F(AnalyticsLoggersTest, AFailingLoggerIsLoggedAndTheOthersStillReport) {
    const std::filesystem::path folder = File("analytics_folder");
    // A folder at the path where the logger wants to write a file makes the write fail for real,
    // with no fake logger needed.
    std::filesystem::create_directories(folder);
    sdk::AttributionSdk attribution(folder);
    Analytics::AppsflyerEventLogger appsflyer(attribution);
    tavern::testing::RecordingEventLogger after;
    RemoteConfiguration::StubRemoteConfigLoader config;
    // The failing logger comes first: `after` can get the event only if the composite carries on
    // past the exception.
    Analytics::ComposeEventLogger composite(config, *engine, {&appsflyer, &after});

    EXPECT_NO_THROW(
        composite.LogEvent("rv_finish", EventParameters{{"placement", std::string("free_loot")}}));
    ASSERT_EQ(after.events.size(), 1u);
    const std::vector<std::string> errors = LogLines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The one error line has to name both the logger, by its config parameter, and the path it
    // could not write.
    EXPECT_NE(errors[0].find("logger_appsflyer"), std::string::npos);
    EXPECT_NE(errors[0].find(folder.string()), std::string::npos);
    EXPECT_EQ(Analytics::ComposeEventLogger::GetConfigParameterName(appsflyer), "logger_appsflyer");
    // RecordingEventLogger declares no name of its own, so the key follows from its class:
    // renaming a logger class changes its config key.
    EXPECT_EQ(Analytics::ComposeEventLogger::GetConfigParameterName(after), "logger_recording");
}

}  // namespace
