// What a binding answers to: interfaces and self, runtime keys, identifiers through a
// parent, copies of assets, read-only instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/di/container.hpp"

namespace di_test {
namespace {

// Two interfaces at different offsets inside the object, so a wrong cast shows.
struct IPrices {
    virtual ~IPrices() = default;
    virtual int Price() const = 0;
};
struct IStock {
    virtual ~IStock() = default;
    virtual int Stock() const = 0;
};
struct IUnrelated {
    virtual ~IUnrelated() = default;
};

// IStock is the second base, so its address differs from that of the Shop itself. The Interfaces
// list is what BindInterfacesAndSelfTo reads to learn which contracts to bind.
struct Shop : IPrices, IStock {
    using Interfaces = di::Types<IPrices, IStock>;
    int Price() const override { return 7; }
    int Stock() const override { return 3; }
};

// One AsSingle binding is asked for under three types. All three answers must be parts of one
// object, not three separate singles.
TEST(InterfacesAndSelfTest, OneObjectAnswersToEveryInterfaceAndItsOwnClass) {
    di::Container container;
    container.BindInterfacesAndSelfTo<Shop>().AsSingle();

    Shop& shop = container.Resolve<Shop>();
    IPrices& prices = container.Resolve<IPrices>();
    IStock& stock = container.Resolve<IStock>();
    // The static_cast shifts the Shop pointer to the right base part, giving the exact address a
    // correct container must return.
    EXPECT_EQ(&prices, static_cast<IPrices*>(&shop));
    EXPECT_EQ(&stock, static_cast<IStock*>(&shop));
    // The calls also prove the pointers usable: with a wrongly adjusted pointer, Price and Stock
    // could dispatch through the wrong table.
    EXPECT_EQ(prices.Price(), 7);
    EXPECT_EQ(stock.Stock(), 3);
}

// Copying must happen once per binding and not once per contract, or changes made through one
// interface would be invisible through another.
TEST(InterfacesAndSelfTest, CopyOfAssetUnderInterfacesIsOneCopy) {
    Shop asset;
    di::Container container;
    container.BindInterfacesAndSelfTo<Shop>().FromCopyOf(asset).NonLazy();
    container.Start();

    EXPECT_NE(&container.Resolve<Shop>(), &asset);
    EXPECT_EQ(static_cast<IStock*>(&container.Resolve<Shop>()), &container.Resolve<IStock>());
}

// A runtime key (as a feature lists its system types) resolved through an interface; the
// phase interfaces share a virtual base, as systems do.
struct ISystem {
    virtual ~ISystem() = default;
};
struct IExecute : virtual ISystem {
    virtual int Run() = 0;
};
struct ICleanup : virtual ISystem {
    virtual void Cleanup() = 0;
};
struct Padding {
    virtual ~Padding() = default;
    long long bytes[4]{};
};
// Padding comes first to push the phase interfaces away from the start of the object, and ISystem
// is a virtual base, so its position is only known at run time. A container that merely
// reinterpreted a stored address would fail the test below.
struct MoveSystem : Padding, IExecute, ICleanup {
    int Run() override { return ++runs; }
    void Cleanup() override {}
    int runs = 0;
};
struct Plain {};

TEST(RuntimeKeyTest, KeyResolvesToTheBoundObjectSeenThroughTheRequestedInterface) {
    di::Container container;
    // ViewableAs records how to convert a MoveSystem to ISystem, since a runtime key alone carries
    // no static type to cast from.
    container.Bind<MoveSystem>().AsSingle().ViewableAs<ISystem>();
    container.Bind<Plain>().AsSingle();
    const di::TypeId key = di::TypeId::Of<MoveSystem>();

    ISystem* system = container.ResolveAs<ISystem>(key);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system, static_cast<ISystem*>(&container.Resolve<MoveSystem>()));
    // A static_cast can't go down from a virtual base, so dynamic_cast is needed here. It also
    // confirms that the pointer leads to a complete MoveSystem.
    auto* execute = dynamic_cast<IExecute*>(system);
    ASSERT_NE(execute, nullptr);
    // The counter starts at 0 and is incremented before it is returned, so the first run gives 1.
    EXPECT_EQ(execute->Run(), 1);
    EXPECT_EQ(container.ResolveAs<ISystem>(key), system);

    // A viewing interface is not a contract.
    EXPECT_TRUE(container.ResolveAll<ISystem>().empty());
    // An object that cannot be seen as the interface gives nothing rather than a bad cast.
    EXPECT_EQ(container.ResolveAs<ISystem>(di::TypeId::Of<Plain>()), nullptr);
    // The key is bound, but no conversion to IUnrelated was declared for it, which gives null; an
    // unbound key throws instead.
    EXPECT_EQ(container.ResolveAs<IUnrelated>(key), nullptr);
}

// No ViewableAs is called here: the class's own Interfaces list supplies the conversion.
TEST(RuntimeKeyTest, InterfacesStatedByTheClassAreViewsOfAnyBindingOfIt) {
    di::Container container;
    container.Bind<Shop>().AsSingle();
    IStock* stock = container.ResolveAs<IStock>(di::TypeId::Of<Shop>());
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->Stock(), 3);
}

// Scene points bound in the project-wide container and found from a scene container.
struct Transform {
    std::string name;
};

struct GuestTask {
    using ConstructDeps =
        di::Deps<di::Named<Transform, "OutPoint">, di::Named<Transform, "WorkerPoint">>;
    // Arguments arrive in the order of the Deps list. Both are Transforms, so swapping the two
    // names there would still compile and silently exchange the points.
    void Construct(Transform& out, const Transform* worker) {
        outPoint = &out;
        workerPoint = worker;
    }
    Transform* outPoint = nullptr;
    const Transform* workerPoint = nullptr;
};

// Nothing is bound in the scene itself, so each successful lookup here has to climb to the project
// container.
TEST(IdentifierTest, SceneContainerResolvesIdentifiersThroughItsParent) {
    Transform out{"out"};
    Transform worker{"worker"};
    di::Container project;
    di::Container scene(&project);
    scene.Parent()->Bind<Transform>().WithId("OutPoint").FromInstance(out);
    scene.Parent()->Bind<Transform>().WithId("WorkerPoint").FromInstance(worker);

    EXPECT_EQ(&scene.Resolve<Transform>("OutPoint"), &out);
    EXPECT_EQ(&scene.Resolve<Transform>("WorkerPoint"), &worker);
    // Bindings made with an identifier don't answer a request without one, even though two
    // Transforms exist.
    EXPECT_THROW(scene.Resolve<Transform>(), di::ResolveError);

    GuestTask task;
    scene.Inject(task);
    EXPECT_EQ(task.outPoint, &out);
    EXPECT_EQ(task.workerPoint, &worker);
}

// A single lookup stops at the nearest container that has a match, so equal identifiers in child
// and parent are not ambiguous. The parent still sees just its own.
TEST(IdentifierTest, OwnBindingIsFoundBeforeTheParents) {
    Transform parentPoint{"parent"};
    Transform scenePoint{"scene"};
    di::Container project;
    di::Container scene(&project);
    project.Bind<Transform>().WithId("OutPoint").FromInstance(parentPoint);
    scene.Bind<Transform>().WithId("OutPoint").FromInstance(scenePoint);

    EXPECT_EQ(&scene.Resolve<Transform>("OutPoint"), &scenePoint);
    EXPECT_EQ(&project.Resolve<Transform>("OutPoint"), &parentPoint);
    // A list request doesn't stop at the first match: it gathers from both levels, the child's
    // objects first.
    EXPECT_THAT(scene.ResolveAll<Transform>("OutPoint"),
                ::testing::ElementsAre(&scenePoint, &parentPoint));
}

// A configuration asset: its designer values travel into the copy, injection reaches only
// the copy.
struct Rates {
    int value = 5;
};
struct ProviderAsset {
    using ConstructDeps = di::Deps<Rates>;
    void Construct(Rates& injected) { rates = &injected; }
    int designerValue = 0;
    Rates* rates = nullptr;
};

// The copy starts with the asset's values and then receives its dependencies through Construct.
TEST(AssetCopyTest, CopyIsDistinctKeepsAssetValuesAndIsInjected) {
    ProviderAsset asset;
    asset.designerValue = 42;
    di::Container container;
    container.Bind<Rates>().AsSingle();
    container.Bind<ProviderAsset>().FromCopyOf(asset).NonLazy();
    container.Start();

    ProviderAsset& copy = container.Resolve<ProviderAsset>();
    EXPECT_NE(&copy, &asset);
    EXPECT_EQ(copy.designerValue, 42);
    EXPECT_EQ(copy.rates, &container.Resolve<Rates>());
    // Construct ran on the copy alone. A pointer written into the asset would dangle once the
    // container had destroyed its Rates.
    EXPECT_EQ(asset.rates, nullptr);
}

// Start is never called, so the list request itself makes the copies. They come in binding order,
// 1 then 2.
TEST(AssetCopyTest, TwoAssetsOfOneClassGiveTwoCopies) {
    ProviderAsset first;
    first.designerValue = 1;
    ProviderAsset second;
    second.designerValue = 2;
    di::Container container;
    container.Bind<Rates>().AsSingle();
    container.Bind<ProviderAsset>().FromCopyOf(first);
    container.Bind<ProviderAsset>().FromCopyOf(second);

    std::vector<ProviderAsset*> copies = container.ResolveAll<ProviderAsset>();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->designerValue, 1);
    EXPECT_EQ(copies[1]->designerValue, 2);
    EXPECT_NE(copies[0], &first);
}

// The constness of the bound object is kept by the binding: a mutable request fails with an error
// instead of casting it away.
TEST(InstanceTest, ConstInstanceIsHandedOutOnlyAsConst) {
    const Rates config{9};
    di::Container container;
    container.Bind<Rates>().FromInstance(config);

    EXPECT_EQ(&container.Resolve<const Rates>(), &config);
    EXPECT_THROW(container.Resolve<Rates>(), di::ResolveError);
}

}  // namespace
}  // namespace di_test
