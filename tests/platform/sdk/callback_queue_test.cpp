#include "platform/sdk/callback_queue.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using sdk::CallbackQueue;
using sdk::DeliveryMode;

TEST(CallbackQueueTest, DeliversOnlyWhenPumpedInPostingOrder) {
    CallbackQueue queue;
    std::vector<std::string> trace;
    queue.Post([&] {
        trace.push_back("first");
        queue.Post([&] { trace.push_back("posted by first"); });
    });
    queue.Post([&] { trace.push_back("second"); });
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(queue.pendingCount(), 2u);

    EXPECT_EQ(queue.Pump(), 2u);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    // What a callback posts is a later answer, not part of the batch that ran it.
    EXPECT_EQ(queue.pendingCount(), 1u);

    EXPECT_EQ(queue.Pump(), 1u);
    EXPECT_EQ(trace.back(), "posted by first");
    EXPECT_EQ(queue.Pump(), 0u);
    // A pump that found nothing leaves the queue taking posts as before.
    queue.Post([&] { trace.push_back("after an empty pump"); });
    EXPECT_EQ(queue.pendingCount(), 1u);
    EXPECT_EQ(queue.Pump(), 1u);
    EXPECT_EQ(trace.back(), "after an empty pump");
}

TEST(CallbackQueueTest, WorkerModeRunsOnAnotherThreadAndJoinsBeforeReturning) {
    CallbackQueue queue(DeliveryMode::WorkerThread);
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 3; ++i) {
        queue.Post([&] { threads.push_back(std::this_thread::get_id()); });
    }
    EXPECT_EQ(queue.Pump(), 3u);

    // Read without a lock: the join inside Pump orders the worker's writes before this.
    ASSERT_EQ(threads.size(), 3u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(threads[1], threads[0]);
    EXPECT_EQ(threads[2], threads[0]);

    queue.SetMode(DeliveryMode::CallingThread);
    queue.Post([&] { threads.push_back(std::this_thread::get_id()); });
    queue.Pump();
    EXPECT_EQ(threads.back(), std::this_thread::get_id());
}

class CallbackQueueFailureTest : public testing::TestWithParam<DeliveryMode> {};

TEST_P(CallbackQueueFailureTest, FailingCallbackReachesCallerAndKeepsTheRestQueued) {
    CallbackQueue queue(GetParam());
    std::vector<std::string> trace;
    queue.Post([&] { trace.push_back("before"); });
    queue.Post([&] {
        queue.Post([&] { trace.push_back("posted by failing"); });
        throw std::runtime_error("handler failed");
    });
    queue.Post([&] { trace.push_back("after"); });

    EXPECT_THROW(
        {
            try {
                queue.Pump();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "handler failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(trace, std::vector<std::string>{"before"});

    // The undelivered rest keeps its place ahead of what the failing callback posted.
    EXPECT_EQ(queue.Pump(), 2u);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after", "posted by failing"}));
}

INSTANTIATE_TEST_SUITE_P(BothModes, CallbackQueueFailureTest,
                         testing::Values(DeliveryMode::CallingThread, DeliveryMode::WorkerThread));

}  // namespace
