// Who receives a published message, in which order, and what disposing does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/composite_disposable.hpp"
#include "platform/rx/message_broker.hpp"

namespace rx_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct ISignal {
    virtual ~ISignal() = default;
};
struct BaseSignal : ISignal {
    int value = 0;
};
struct PurchaseSignal : BaseSignal {};

class MessageBrokerTest : public ::testing::Test {
protected:
    // A receiver of T that logs `name` and the message value.
    template <class T>
    rx::Disposable Log(std::string name) {
        return broker_.Receive<T>([this, name](const T& message) {
            if constexpr (requires { message.value; }) {
                log_.push_back(name + ":" + std::to_string(message.value));
            } else {
                log_.push_back(name);
            }
        });
    }

    rx::MessageBroker broker_;
    std::vector<std::string> log_;
};

TEST_F(MessageBrokerTest, DeliversOnlyToReceiversOfExactlyThePublishedType) {
    rx::Disposable derived = Log<PurchaseSignal>("purchase");
    rx::Disposable base = Log<BaseSignal>("base");
    rx::Disposable marker = Log<ISignal>("interface");

    PurchaseSignal purchase;
    purchase.value = 1;
    broker_.Publish(purchase);
    EXPECT_THAT(log_, ElementsAre("purchase:1"));

    // Published under the base type, it reaches base receivers only.
    log_.clear();
    broker_.Publish<BaseSignal>(purchase);
    EXPECT_THAT(log_, ElementsAre("base:1"));
}

TEST_F(MessageBrokerTest, DeliversInSubscriptionOrderSynchronously) {
    rx::Disposable a = Log<BaseSignal>("a");
    rx::Disposable b = Log<BaseSignal>("b");
    rx::Disposable c = Log<BaseSignal>("c");
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, ElementsAre("a:0", "b:0", "c:0"));
}

TEST_F(MessageBrokerTest, DisposedSubscriptionGetsNothing) {
    rx::Disposable kept = Log<BaseSignal>("kept");
    rx::Disposable dropped = Log<BaseSignal>("dropped");
    dropped.Dispose();
    dropped.Dispose();
    EXPECT_TRUE(dropped.IsDisposed());
    { rx::Disposable scoped = Log<BaseSignal>("scoped"); }
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, ElementsAre("kept:0"));
}

TEST_F(MessageBrokerTest, MovedSubscriptionStaysActiveAndReassigningEndsTheOldOne) {
    rx::Disposable first = Log<BaseSignal>("first");
    rx::Disposable moved = std::move(first);
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, ElementsAre("first:0"));

    log_.clear();
    moved = Log<BaseSignal>("second");
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, ElementsAre("second:0"));
}

TEST_F(MessageBrokerTest, HandlerMayDisposeItselfAndLaterReceiversDuringDelivery) {
    rx::Disposable later;
    rx::Disposable self;
    self = broker_.Receive<BaseSignal>([&](const BaseSignal&) {
        log_.push_back("self");
        self.Dispose();
        later.Dispose();
    });
    later = Log<BaseSignal>("later");
    rx::Disposable last = Log<BaseSignal>("last");

    broker_.Publish(BaseSignal{});
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, ElementsAre("self", "last:0", "last:0"));
}

TEST_F(MessageBrokerTest, ReceiverAddedDuringDeliveryWaitsForTheNextMessage) {
    rx::Disposable added;
    rx::Disposable adder = broker_.Receive<BaseSignal>([&](const BaseSignal& message) {
        if (added.IsDisposed()) {
            added = Log<BaseSignal>("added");
        }
        log_.push_back("adder:" + std::to_string(message.value));
    });

    broker_.Publish(BaseSignal{});
    BaseSignal second;
    second.value = 2;
    broker_.Publish(second);
    EXPECT_THAT(log_, ElementsAre("adder:0", "adder:2", "added:2"));
}

TEST_F(MessageBrokerTest, AHandlerMayPublishAgainAndDestroyTheOwnerOfItsOwnSubscription) {
    struct Panel {
        rx::CompositeDisposable disposables;
    };
    auto panel = std::make_unique<Panel>();
    broker_
        .Receive<BaseSignal>([&](const BaseSignal& message) {
            log_.push_back("panel:" + std::to_string(message.value));
            if (message.value == 0) {
                BaseSignal next;
                next.value = 1;
                broker_.Publish(next);
            }
            panel.reset();  // ends the subscription whose handler this is
            log_.push_back("panel done");
        })
        .AddTo(panel->disposables);
    rx::Disposable last = Log<BaseSignal>("last");

    broker_.Publish(BaseSignal{});
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, ElementsAre("panel:0", "panel:1", "panel done", "last:1", "panel done",
                                  "last:0", "last:0"));
}

TEST_F(MessageBrokerTest, SubscriptionsEndWithTheirOwner) {
    struct Panel {
        rx::CompositeDisposable disposables;
    };
    auto panel = std::make_unique<Panel>();
    Log<BaseSignal>("panel").AddTo(panel->disposables);
    Log<PurchaseSignal>("panel purchase").AddTo(panel->disposables);
    EXPECT_EQ(panel->disposables.Count(), 2u);

    broker_.Publish(BaseSignal{});
    panel.reset();
    broker_.Publish(BaseSignal{});
    broker_.Publish(PurchaseSignal{});
    EXPECT_THAT(log_, ElementsAre("panel:0"));
}

TEST_F(MessageBrokerTest, AddingToADisposedCompositeDisposesAtOnce) {
    rx::CompositeDisposable disposables;
    disposables.Dispose();
    Log<BaseSignal>("late").AddTo(disposables);
    broker_.Publish(BaseSignal{});
    EXPECT_THAT(log_, IsEmpty());
    EXPECT_EQ(disposables.Count(), 0u);
}

TEST(MessageBrokerLifetimeTest, SubscriptionMayOutliveTheBroker) {
    rx::Disposable subscription;
    {
        rx::MessageBroker broker;
        subscription = broker.Receive<BaseSignal>([](const BaseSignal&) {});
    }
    subscription.Dispose();
    EXPECT_TRUE(subscription.IsDisposed());
}

}  // namespace
}  // namespace rx_test
