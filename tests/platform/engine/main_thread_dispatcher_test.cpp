/*
 * Checks which thread runs a posted action and when. A post from the main thread runs inside the
 * call, while posts from another thread wait in a queue that the next Frame empties in posting
 * order.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using MainThreadDispatcherTest = EngineTest;

TEST_F(MainThreadDispatcherTest, PostFromTheMainThreadRunsAtOnce) {
    bool ran = false;
    engine().dispatcher().Post([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(engine().dispatcher().IsMainThread());
}

TEST_F(MainThreadDispatcherTest, PostFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        EXPECT_FALSE(engine().dispatcher().IsMainThread());
        engine().dispatcher().Post([&] {
            order.push_back(1);
            ranOn = std::this_thread::get_id();
        });
        engine().dispatcher().Post([&] { order.push_back(2); });
    });
    // Joining first means both posts have finished, so the count of 2 is exact and order can be
    // read without a lock.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(engine().dispatcher().queuedCount(), 2u);

    engine().Frame(0.1f);
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, FailingPostedActionIsLoggedAndTheRestRun) {
    bool second = false;
    std::thread worker([&] {
        // The throw happens inside Frame on the main thread, so Frame has to catch it for the
        // second action to run.
        engine().dispatcher().Post([] { throw std::runtime_error("callback failed"); });
        engine().dispatcher().Post([&] { second = true; });
    });
    worker.join();
    engine().Frame(0.1f);
    EXPECT_TRUE(second);
    EXPECT_TRUE(engine().log().Contains("callback failed"));
}

}  // namespace
}  // namespace engine::testing
