#include "platform/sdk/analytics_sdk.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/app_services_core.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "platform/sdk/callback_queue.hpp"
#include "platform/sdk/social_sdk.hpp"

namespace {

using sdk::AnalyticsEvent;
using sdk::AnalyticsParameter;
using sdk::AnalyticsSdk;
using sdk::CallbackQueue;
using sdk::DeliveryMode;
using sdk::DependencyStatus;

TEST(DependencyCheckTest, DeliversTheScriptedStatusOnceAndOnlyZeroMakesTheAppAvailable) {
    const DependencyStatus statuses[] = {DependencyStatus::Available, DependencyStatus::Unavailable,
                                         static_cast<DependencyStatus>(7)};
    for (DependencyStatus status : statuses) {
        SCOPED_TRACE(static_cast<int>(status));
        CallbackQueue callbacks;
        AnalyticsSdk analytics(callbacks);
        analytics.ScriptDependencyStatus(status);
        std::vector<DependencyStatus> answers;
        analytics.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
        EXPECT_TRUE(answers.empty()) << "the check answers asynchronously";
        EXPECT_THROW(analytics.DefaultApp(), std::logic_error);

        callbacks.Pump();
        callbacks.Pump();
        EXPECT_EQ(answers, std::vector<DependencyStatus>{status});
        if (status == DependencyStatus::Available) {
            EXPECT_EQ(&analytics.DefaultApp(), &analytics.DefaultApp());
        } else {
            EXPECT_THROW(analytics.DefaultApp(), std::logic_error);
        }
    }
}

TEST(DependencyCheckTest, ThreadedDeliveryAnswersFromAnotherThread) {
    CallbackQueue callbacks(DeliveryMode::WorkerThread);
    AnalyticsSdk analytics(callbacks);
    std::thread::id answeredOn;
    analytics.CheckAndFixDependenciesAsync(
        [&](DependencyStatus) { answeredOn = std::this_thread::get_id(); });
    callbacks.Pump();
    EXPECT_NE(answeredOn, std::thread::id{});
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_NO_THROW(analytics.DefaultApp());
}

TEST(AnalyticsEventsTest, RecordsEventsWithTypedParametersInOrder) {
    CallbackQueue callbacks;
    AnalyticsSdk analytics(callbacks);
    analytics.LogEvent("tutorial");
    analytics.LogEvent("level_step", {{"level_name", std::string("kitchen")},
                                      {"level_number", std::int64_t{3}},
                                      {"ratio", 0.25}});
    analytics.LogEvent("quest", {});

    const std::vector<AnalyticsEvent> expected{
        {"tutorial", std::nullopt},
        {"level_step", std::vector<AnalyticsParameter>{{"level_name", std::string("kitchen")},
                                                       {"level_number", std::int64_t{3}},
                                                       {"ratio", 0.25}}},
        {"quest", std::vector<AnalyticsParameter>{}},
    };
    EXPECT_EQ(analytics.events(), expected);
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(analytics.events()[1].parameters->at(1).value))
        << "an integer stays an integer parameter";
}

TEST(AttributionSdkTest, RecordsEventsWithTextParametersOrNone) {
    sdk::AttributionSdk attribution;
    attribution.SendEvent("rv_finish", {{"placement", "afk_bonus"}});
    attribution.SendEvent("tutorial");
    attribution.SendEvent("quest", {});

    const std::vector<sdk::AttributionEvent> expected{
        {"rv_finish", std::map<std::string, std::string>{{"placement", "afk_bonus"}}},
        {"tutorial", std::nullopt},
        {"quest", std::map<std::string, std::string>{}},
    };
    EXPECT_EQ(attribution.events(), expected);
}

TEST(StartupSdksTest, SocialInitialisesAtOnceAndAppServicesWhenTheQueueDelivers) {
    sdk::SocialSdk social;
    EXPECT_FALSE(social.isInitialized());
    social.Initialize();
    EXPECT_TRUE(social.isInitialized());

    CallbackQueue callbacks;
    sdk::AppServicesCore core(callbacks);
    using State = sdk::AppServicesCore::State;
    EXPECT_EQ(core.state(), State::Uninitialized);
    core.InitializeAsync();
    core.InitializeAsync();
    EXPECT_EQ(core.state(), State::Initializing);
    EXPECT_EQ(callbacks.Pump(), 1u) << "a second start while initialising starts nothing";
    EXPECT_EQ(core.state(), State::Initialized);
}

}  // namespace
