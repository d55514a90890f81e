#include "platform/sdk/remote_config.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/callback_queue.hpp"

namespace {

using sdk::CallbackQueue;
using sdk::ConfigValue;
using sdk::ConfigValueError;
using sdk::RemoteConfig;
using sdk::TaskResult;
using sdk::ValueSource;

TEST(ConfigValueTest, ReadsTextAsEachKindOrRaisesNamingTheKey) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> asLong;
        std::optional<bool> asBool;
        std::optional<double> asDouble;
    };
    const Case cases[] = {
        {"", 0, false, 0.0},
        {"42", 42, std::nullopt, 42.0},
        {"-9000000000", -9000000000, std::nullopt, -9e9},
        {"1", 1, true, 1.0},
        {"0", 0, false, 0.0},
        {"TRUE", std::nullopt, true, std::nullopt},
        {"false", std::nullopt, false, std::nullopt},
        {"2.5", std::nullopt, std::nullopt, 2.5},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue value("ads_interval", c.text, ValueSource::Remote);
        EXPECT_EQ(value.StringValue(), c.text);
        EXPECT_EQ(value.ByteArrayValue(), std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
        if (c.asLong) {
            EXPECT_EQ(value.LongValue(), *c.asLong);
        } else {
            EXPECT_THROW(value.LongValue(), ConfigValueError);
        }
        if (c.asBool) {
            EXPECT_EQ(value.BooleanValue(), *c.asBool);
        } else {
            EXPECT_THROW(value.BooleanValue(), ConfigValueError);
        }
        if (c.asDouble) {
            EXPECT_DOUBLE_EQ(value.DoubleValue(), *c.asDouble);
        } else {
            EXPECT_THROW(value.DoubleValue(), ConfigValueError);
        }
    }
    try {
        ConfigValue("ads_interval", "soon", ValueSource::Remote).LongValue();
        FAIL() << "expected a ConfigValueError";
    } catch (const ConfigValueError& error) {
        EXPECT_STREQ(error.what(),
                     "Remote config value of \"ads_interval\" is not a 64-bit integer: \"soon\".");
    }
}

class RemoteConfigTest : public testing::Test {
protected:
    std::vector<TaskResult> results;
    RemoteConfig::Callback record = [this](const TaskResult& r) { results.push_back(r); };
    CallbackQueue callbacks;
    RemoteConfig config{callbacks};
};

TEST_F(RemoteConfigTest, DefaultsThenFetchedValuesBecomeActiveWhenDelivered) {
    config.SetDefaultsAsync({{"ads.interval", std::int64_t{60}},
                             {"ads.enabled", true},
                             {"ads.scale", 0.5},
                             {"motd", std::string("hello")},
                             {"blob", std::vector<std::uint8_t>{1, 2}}},
                            record);
    EXPECT_EQ(config.GetValue("ads.interval").source(), ValueSource::Static);
    callbacks.Pump();
    EXPECT_EQ(config.GetValue("ads.interval").source(), ValueSource::Default);
    EXPECT_EQ(config.GetValue("ads.interval").LongValue(), 60);
    EXPECT_TRUE(config.GetValue("ads.enabled").BooleanValue());
    EXPECT_DOUBLE_EQ(config.GetValue("ads.scale").DoubleValue(), 0.5);
    EXPECT_EQ(config.GetValue("motd").StringValue(), "hello");
    EXPECT_EQ(config.GetValue("blob").ByteArrayValue(), (std::vector<std::uint8_t>{1, 2}));

    config.ScriptRemoteValues({{"ads.interval", "120"}, {"ads.title", "Watch"}});
    config.FetchAndActivateAsync(record);
    EXPECT_EQ(config.GetValue("ads.interval").LongValue(), 60) << "not active before delivery";
    callbacks.Pump();

    EXPECT_EQ(config.GetValue("ads.interval").LongValue(), 120);
    EXPECT_EQ(config.GetValue("ads.interval").source(), ValueSource::Remote);
    EXPECT_EQ(config.GetValue("ads.scale").source(), ValueSource::Default);
    const ConfigValue missing = config.GetValue("nothing");
    EXPECT_EQ(missing.source(), ValueSource::Static);
    EXPECT_EQ(missing.StringValue(), "");
    EXPECT_EQ(missing.LongValue(), 0);
    EXPECT_EQ(config.GetKeysByPrefix("ads."),
              (std::vector<std::string>{"ads.enabled", "ads.interval", "ads.scale", "ads.title"}));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].succeeded());
    EXPECT_TRUE(results[1].succeeded());
    EXPECT_EQ(config.fetchCount(), 1);
}

TEST_F(RemoteConfigTest, ScriptedFailuresReportTheErrorAndChangeNothing) {
    config.SetDefaultsAsync({{"motd", std::string("hello")}}, record);
    callbacks.Pump();
    config.ScriptSetDefaultsError("Defaults rejected.");
    config.ScriptFetchError("Network unavailable.");
    config.ScriptRemoteValues({{"motd", "remote"}});

    config.SetDefaultsAsync({{"motd", std::string("other")}}, record);
    config.FetchAndActivateAsync(record);
    callbacks.Pump();

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].error, "Defaults rejected.");
    EXPECT_EQ(results[2].error, "Network unavailable.");
    EXPECT_EQ(config.GetValue("motd").StringValue(), "hello");
    EXPECT_EQ(config.GetValue("motd").source(), ValueSource::Default);

    config.ScriptFetchError(std::nullopt);
    config.FetchAndActivateAsync(nullptr);
    callbacks.Pump();
    EXPECT_EQ(config.GetValue("motd").StringValue(), "remote");
    EXPECT_EQ(config.fetchCount(), 2);
}

}  // namespace
