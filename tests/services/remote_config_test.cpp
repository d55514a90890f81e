/*
 * Checks two remote config loaders: a stub that answers from its own dictionaries and a Firebase
 * one that is driven by signals. In the fixture, Load() publishes the signal that starts a load
 * and pumps the SDK until its answers are in. The subscriptions turn the loader's signals into
 * words in `signals`, which show how far a load got: a full one gives defaults, init, loaded and
 * complete, a failing one stops after init. Values meant as defaults must be set before the first
 * load, or while a load announces its defaults.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/firebase_fix_dependencies_signal.hpp"
#include "frame/loading_state_signals.hpp"
#include "platform/sdk/remote_config.hpp"
#include "services/remote_config/firebase_remote_config_loader.hpp"
#include "services/remote_config/remote_config_signals.hpp"
#include "services/remote_config/stub_remote_config_loader.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using RemoteConfiguration::ConfigSetting;

TEST(StubRemoteConfigLoaderTest, CustomValuesWinNoneFallsBackAndAnotherKindGivesTheDefault) {
    RemoteConfiguration::StubRemoteConfigLoader stub;
    stub._stringParams = {{"greeting", "hello"}};
    stub._intParams = {{"cap", 8}};
    stub._boolParams = {{"ads", true}};
    stub._floatParams = {{"scale", 1.5f}};
    stub.Construct();

    EXPECT_EQ(stub.GetStringValue("greeting"), "hello");
    stub.SetConfigValue("greeting", std::string("hi"));
    EXPECT_EQ(stub.GetStringValue("greeting"), "hi");
    // An empty value takes the custom one away, so the "hello" of the dictionary shows through
    // again.
    stub.SetConfigValue("greeting", std::monostate{});
    EXPECT_EQ(stub.GetStringValue("greeting"), "hello");

    // A key of another dictionary reads as the asked kind's default.
    EXPECT_EQ(stub.GetLongValue("greeting"), 0);
    EXPECT_FALSE(stub.GetBooleanValue("cap"));
    EXPECT_EQ(stub.GetStringValue("ads"), "");
    EXPECT_FLOAT_EQ(stub.GetFloatValue("scale"), 1.5f);
    EXPECT_EQ(stub.GetLongValue("cap"), 8);
    // A custom value hides the dictionary even when its kind does not match: the read gives 0, not
    // the 8 underneath.
    stub.SetConfigValue("cap", std::string("nine"));
    EXPECT_EQ(stub.GetLongValue("cap"), 0);
    EXPECT_TRUE(stub.GetByteArrayValue("greeting").empty());

    stub.SetConfigValue("custom", true);
    // "custom" is in neither list, though it starts with "c": a value set at run time adds no key.
    // The keys come dictionary by dictionary (string, int, bool, float), not sorted, and an empty
    // prefix matches them all.
    const std::vector<std::string> keys{"greeting", "cap", "ads", "scale"};
    EXPECT_EQ(stub.GetKeysByPrefix(""), keys);
    EXPECT_EQ(stub.GetKeysByPrefix("c"), std::vector<std::string>{"cap"});
}

class FirebaseRemoteConfigLoaderTest : public tavern::testing::HeadlessFixture {
protected:
    FirebaseRemoteConfigLoaderTest() {
        loader.Construct(broker, analytics, *engine);
        subscriptions.push_back(
            broker.Receive<RemoteConfiguration::Signals::InitializeDefaultConfigSignal>(
                [this](const auto&) { signals.push_back("defaults"); }));
        subscriptions.push_back(
            broker.Receive<Core::Signals::InitLoadingStateSignal>([this](const auto& signal) {
                // A loading state that belongs to another owner is noted as "init?" and so fails
                // the comparison.
                signals.push_back(signal.Owner == &loader ? "init" : "init?");
            }));
        subscriptions.push_back(
            broker.Receive<RemoteConfiguration::Signals::LoadRemoteConfigSignal>(
                [this](const auto&) { signals.push_back("loaded"); }));
        subscriptions.push_back(broker.Receive<Core::Signals::CompleteLoadingStateSignal>(
            [this](const auto&) { signals.push_back("complete"); }));
    }

    // Publishing only starts the load; the SDK's answers arrive with the pumps, and three are
    // enough for a load to reach "complete". A loader with more asynchronous steps would need more
    // of them. It may be called again for a second load.
    void Load() {
        broker.Publish(Core::Signals::FirebaseFixDependenciesSignal{});
        for (int i = 0; i < 3; ++i) {
            PumpSdk();
        }
    }

    // The process id keeps parallel runs apart, but within one process each call overwrites the
    // same file, so only the latest text exists. The unnamed stream closes at the end of its
    // statement, which puts the text on disk before the path is returned.
    std::filesystem::path ValuesFile(const std::string& text) {
        std::filesystem::create_directories(dataPath);
        const auto file = dataPath / ("remote_config_" + std::to_string(::getpid()) + ".json");
        std::ofstream(file) << text;
        return file;
    }

    RemoteConfiguration::FirebaseRemoteConfigLoader loader;
    std::vector<rx::Disposable> subscriptions;
    std::vector<std::string> signals;
};

TEST_F(FirebaseRemoteConfigLoaderTest, ALoadSetsTheDefaultsKeptSoFarThenTheFileValues) {
    // Set before any load, the value is kept until the load sets its defaults. The file does not
    // name "early", so the 3 is still readable next to the remote values.
    loader.SetConfigValue("early", std::int64_t{3});
    analytics.DefaultRemoteConfig().SetValuesFile(
        ValuesFile(R"({"greeting": "hi", "cap": 12, "ads": true, "scale": 0.5})"));
    Load();
    const std::vector<std::string> all{"defaults", "init", "loaded", "complete"};
    EXPECT_EQ(signals, all);
    EXPECT_EQ(loader.GetLongValue("early"), 3);
    EXPECT_EQ(loader.GetStringValue("greeting"), "hi");
    EXPECT_EQ(loader.GetLongValue("cap"), 12);
    EXPECT_TRUE(loader.GetBooleanValue("ads"));
    EXPECT_FLOAT_EQ(loader.GetFloatValue("scale"), 0.5f);
    EXPECT_EQ(loader.GetKeysByPrefix("ca"), std::vector<std::string>{"cap"});
}

TEST_F(FirebaseRemoteConfigLoaderTest, ALaterLoadSetsOnlyTheDefaultsGivenForIt) {
    loader.SetConfigValue("early", std::int64_t{3});
    Load();
    // Without this check, the 0 after the second load could also mean that the value had never
    // arrived.
    ASSERT_EQ(loader.GetLongValue("early"), 3);
    // Set after one load but before the next one asks for defaults, this value does not count for
    // the second load and reads as 0 below.
    loader.SetConfigValue("between", std::int64_t{4});
    // A handler of this signal is the place to give defaults for a later load. The second load
    // replaces the earlier set: "early" is gone, and only "again" has its value.
    subscriptions.push_back(
        broker.Receive<RemoteConfiguration::Signals::InitializeDefaultConfigSignal>(
            [this](const auto&) { loader.SetConfigValue("again", std::int64_t{5}); }));
    Load();
    EXPECT_EQ(loader.GetLongValue("early"), 0);
    EXPECT_EQ(loader.GetLongValue("between"), 0);
    EXPECT_EQ(loader.GetLongValue("again"), 5);
}

TEST_F(FirebaseRemoteConfigLoaderTest, AFailingStepIsLoggedAndEndsTheLoad) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::vector<std::string> signals;
        const char* logged;
    };
    // No row may get past "init": a failed step publishes neither "loaded" nor "complete".
    // `logged` is just a part of the error text.
    const std::vector<Case> cases{
        {"defaults refused",
         [this] { analytics.DefaultRemoteConfig().ScriptSetDefaultsError("no defaults"); },
         {"defaults", "init"},
         "no defaults"},
        {"bad file",
         [this] { analytics.DefaultRemoteConfig().SetValuesFile(ValuesFile("{not json")); },
         {"defaults", "init"},
         "is not a JSON object"},
        {"bad value",
         [this] {
             // Valid JSON, but an array is no config value; the error has to quote the key it
             // belongs to.
             analytics.DefaultRemoteConfig().SetValuesFile(ValuesFile(R"({"list": [1, 2]})"));
         },
         {"defaults", "init"},
         "\"list\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one loader and one SDK, so the traces of the row before must go. A
        // defaults error left in place would end the next load before it reached its file.
        signals.clear();
        engine->log().Clear();
        analytics.DefaultRemoteConfig().ScriptSetDefaultsError(std::nullopt);
        c.script();
        Load();
        EXPECT_EQ(signals, c.signals);
        const std::vector<std::string> errors = LogLines(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    }
}

TEST_F(FirebaseRemoteConfigLoaderTest, WithoutAFileThereAreNoRemoteValues) {
    analytics.DefaultRemoteConfig().SetValuesFile(dataPath / "absent.json");
    Load();
    // A missing file is no failure: the load runs through all four signals, and reads give the
    // default of their kind.
    EXPECT_EQ(signals.size(), 4u);
    EXPECT_EQ(loader.GetStringValue("greeting"), "");
}

}  // namespace
