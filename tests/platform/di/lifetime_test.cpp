// When the container creates its single objects and in which order it destroys them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/di/container.hpp"
#include "platform/di/installer.hpp"
#include "trace.hpp"

namespace di_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs its name on construction and destruction; `Tag` makes distinct classes.
template <char Tag>
struct Traced {
    using Inject = di::Deps<Trace>;
    // The trace is held by reference and written to again in the destructor, so it has to outlive
    // every Traced object.
    explicit Traced(Trace& trace) : trace_(trace) { trace_.Add(std::string("new ") + Tag); }
    ~Traced() { trace_.Add(std::string("delete ") + Tag); }
    Trace& trace_;
};

// Needs A, so creating it first creates A.
struct NeedsA {
    using Inject = di::Deps<Trace, Traced<'A'>>;
    // By the time this body runs, A has been made and has logged itself, so "new A" comes before
    // "new NeedsA".
    NeedsA(Trace& trace, Traced<'A'>* a) : trace_(trace), a_(a) { trace_.Add("new NeedsA"); }
    ~NeedsA() { trace_.Add("delete NeedsA"); }
    Trace& trace_;
    Traced<'A'>* a_;
};

class LifetimeTest : public ::testing::Test {
protected:
    // Bound as an instance, so the container hands out the fixture's trace without owning it, and
    // the log stays readable after the container is gone.
    LifetimeTest() { container_->Bind<Trace>().FromInstance(trace_); }

    Trace trace_;
    // Held by pointer so that a test can destroy the container early with reset() and then read
    // the log. Declared after trace_, it is also destroyed first when a test leaves it alive.
    std::unique_ptr<di::Container> container_ = std::make_unique<di::Container>();
};

// Start must pass over a binding not marked NonLazy. The first request creates the object and the
// second returns the same one, so the log holds a single entry.
TEST_F(LifetimeTest, LazySingleIsCreatedOnFirstResolveAndOnlyOnce) {
    container_->Bind<Traced<'A'>>().AsSingle();
    container_->Start();
    EXPECT_THAT(trace_.events, IsEmpty());

    Traced<'A'>& first = container_->Resolve<Traced<'A'>>();
    Traced<'A'>& second = container_->Resolve<Traced<'A'>>();
    EXPECT_EQ(&first, &second);
    EXPECT_THAT(trace_.events, ElementsAre("new A"));
}

// The lazy A sits between C and B to show that Start skips it without disturbing the order of the
// others.
TEST_F(LifetimeTest, NonLazySinglesAreCreatedAtStartInBindingOrder) {
    container_->Bind<Traced<'C'>>().AsSingle().NonLazy();
    container_->Bind<Traced<'A'>>().AsSingle();
    container_->Bind<Traced<'B'>>().AsSingle().NonLazy();
    EXPECT_THAT(trace_.events, IsEmpty());

    container_->Start();
    EXPECT_THAT(trace_.events, ElementsAre("new C", "new B"));
}

// Start has already run and won't come round again, so a late NonLazy binding has to create its
// object by itself.
TEST_F(LifetimeTest, NonLazyBindingAddedAfterStartIsCreatedAtOnce) {
    container_->Start();
    container_->Bind<Traced<'A'>>().AsSingle().NonLazy();
    EXPECT_THAT(trace_.events, ElementsAre("new A"));
}

// The order that counts is creation, not binding. NeedsA is bound before A but pulls A in while
// being made, so creation runs B, A, NeedsA. Reversing that destroys NeedsA while the A it points
// to still exists.
TEST_F(LifetimeTest, OwnedObjectsAreDestroyedInReverseCreationOrder) {
    container_->Bind<Traced<'B'>>().AsSingle().NonLazy();
    container_->Bind<NeedsA>().AsSingle().NonLazy();
    container_->Bind<Traced<'A'>>().AsSingle();
    container_->Start();
    container_.reset();

    EXPECT_THAT(trace_.events, ElementsAre("new B", "new A", "new NeedsA", "delete NeedsA",
                                           "delete A", "delete B"));
}

TEST_F(LifetimeTest, BoundInstancesAreNotOwned) {
    // Logs "new X" on its own, before any binding. It lives until the test ends, so a "delete X"
    // in the log checked below could only come from the container.
    Traced<'X'> outside(trace_);
    container_->Bind<Traced<'X'>>().FromInstance(outside);
    container_.reset();
    EXPECT_THAT(trace_.events, ElementsAre("new X"));
}

// Two areas that each bind a feature; the list keeps binding order across installers.
struct Feature {
    virtual ~Feature() = default;
    virtual std::string Name() const = 0;
};
template <char Tag>
struct NamedFeature : Feature {
    std::string Name() const override { return std::string(1, Tag); }
};

struct FirstInstaller : di::Installer {
    void InstallBindings(di::Container& container) override {
        container.Bind<Feature>().To<NamedFeature<'1'>>().NonLazy();
        container.Bind<Feature>().To<NamedFeature<'2'>>();
    }
};
struct SecondInstaller : di::Installer {
    void InstallBindings(di::Container& container) override {
        container.Bind<Feature>().To<NamedFeature<'3'>>().NonLazy();
    }
};

// Features 1 and 3 are made by InstallAndStart, while 2 waits for the list request. The list still
// reads 1, 2, 3, because places follow binding order and not creation order.
TEST(MultiBindingTest, ListFollowsBindingOrderAcrossInstallers) {
    di::Container container;
    FirstInstaller first;
    SecondInstaller second;
    const std::array<di::Installer*, 2> installers{&first, &second};
    di::InstallAndStart(container, installers);

    std::vector<std::string> names;
    for (Feature* feature : container.ResolveAll<Feature>()) {
        names.push_back(feature->Name());
    }
    EXPECT_THAT(names, ElementsAre("1", "2", "3"));
    // Asking again must return the same pointers, not newly made features.
    EXPECT_EQ(container.ResolveAll<Feature>(), container.ResolveAll<Feature>());
    // A list of an unbound type is empty; asking for it as a single object would throw.
    EXPECT_THAT(container.ResolveAll<NamedFeature<'9'>>(), IsEmpty());
}

// A feature that binds another feature while it is made, as installing features do.
struct Spawner : Feature {
    using Inject = di::Deps<di::Container>;
    // Runs in the middle of a list request, so the container's bindings for Feature grow while it
    // is working through them.
    explicit Spawner(di::Container& container) {
        container.Bind<Feature>().To<NamedFeature<'s'>>();
    }
    std::string Name() const override { return "S"; }
};

TEST(MultiBindingTest, AListMadeWhileItsObjectsBindMoreHoldsThoseThereWhenAsked) {
    di::Container container;
    container.Bind<Feature>().To<Spawner>();
    container.Bind<Feature>().To<NamedFeature<'2'>>();
    const auto names = [&] {
        std::vector<std::string> found;
        for (Feature* feature : container.ResolveAll<Feature>()) {
            found.push_back(feature->Name());
        }
        return found;
    };
    // Making S adds a third binding, but the list keeps to the two bindings that existed when it
    // was asked for.
    EXPECT_THAT(names(), ElementsAre("S", "2"));
    // The new binding appears at the end. Spawner is not made again, so just one "s" is added.
    EXPECT_THAT(names(), ElementsAre("S", "2", "s"));
}

}  // namespace
}  // namespace di_test
