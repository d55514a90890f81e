// Constructor and method injection, and the container injecting itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/di/container.hpp"

namespace di_test {
namespace {

struct Contexts {};
struct Config {
    int fps = 60;
};
struct Feature {
    virtual ~Feature() = default;
};
struct CoreFeature : Feature {};
struct ViewFeature : Feature {};

// Reference, pointer and list parameters all come from one Deps list.
struct Controller {
    using Inject = di::Deps<Contexts, Config>;
    // The same kind of dependency can be taken by reference or by pointer; the constructor's
    // parameter decides which.
    Controller(Contexts& c, const Config* cfg) : contexts(&c), config(cfg) {}

    using ConstructDeps = di::Deps<di::Container, di::All<Feature>>;
    // Runs after the constructor, on a finished object. The counter lets tests show that it ran
    // exactly once for each object.
    void Construct(di::Container& c, std::vector<Feature*> list) {
        container = &c;
        features = std::move(list);
        ++constructCalls;
    }

    Contexts* contexts;
    const Config* config;
    di::Container* container = nullptr;
    std::vector<Feature*> features;
    int constructCalls = 0;
};

class InjectionTest : public ::testing::Test {
protected:
    // Contexts is bound in the parent and the rest in the child, so making a Controller from the
    // scene has to draw on both containers.
    InjectionTest() {
        project_.Bind<Contexts>().FromInstance(contexts_);
        scene_.Bind<Config>().AsSingle();
        scene_.Bind<Feature>().To<CoreFeature>();
        scene_.Bind<Feature>().To<ViewFeature>();
    }

    Contexts contexts_;
    di::Container project_;
    // Members are destroyed in reverse order, so the scene goes before the project it points to,
    // and both go before contexts_.
    di::Container scene_{&project_};
};

TEST_F(InjectionTest, SingleGetsConstructorThenMethodInjection) {
    scene_.Bind<Controller>().AsSingle();
    Controller& controller = scene_.Resolve<Controller>();

    EXPECT_EQ(controller.contexts, &contexts_);
    EXPECT_EQ(controller.config, &scene_.Resolve<Config>());
    EXPECT_EQ(controller.container, &scene_);
    // The lists hold pointers, so equality means that injection and a direct request see the same
    // two Feature objects in the same order.
    EXPECT_EQ(controller.features, scene_.ResolveAll<Feature>());
    EXPECT_EQ(controller.features.size(), 2u);
    EXPECT_EQ(controller.constructCalls, 1);
}

// Controller has no binding in this test: Instantiate needs only its Deps lists. The objects
// differ, yet both share the single Config.
TEST_F(InjectionTest, InstantiatedObjectIsNewEveryTimeAndOwnedByTheCaller) {
    std::unique_ptr<Controller> first = scene_.Instantiate<Controller>();
    std::unique_ptr<Controller> second = scene_.Instantiate<Controller>();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->config, second->config);
    EXPECT_EQ(second->constructCalls, 1);
}

// A scene component: the engine made it, the container only calls Construct.
struct PanelComponent {
    using ConstructDeps = di::Deps<Config, Contexts>;
    void Construct(Config& cfg, Contexts& c) {
        config = &cfg;
        contexts = &c;
    }
    Config* config = nullptr;
    Contexts* contexts = nullptr;
};

// Dependencies reach Construct in the order of its own Deps list, here the reverse of the order in
// Controller.
TEST_F(InjectionTest, ExistingObjectGetsMethodInjection) {
    PanelComponent panel;
    scene_.Inject(panel);
    EXPECT_EQ(panel.config, &scene_.Resolve<Config>());
    EXPECT_EQ(panel.contexts, &contexts_);
}

// Each container answers for itself without being bound, so the child never climbs to its parent
// for this type.
TEST_F(InjectionTest, ContainerResolvesItselfAndChildResolvesTheChild) {
    EXPECT_EQ(&project_.Resolve<di::Container>(), &project_);
    EXPECT_EQ(&scene_.Resolve<di::Container>(), &scene_);
}

// A parent's objects are made from the parent's bindings, even when a child asks.
struct NeedsConfig {
    using Inject = di::Deps<Config>;
    explicit NeedsConfig(Config& c) : config(&c) {}
    Config* config;
};

TEST_F(InjectionTest, ParentObjectsDoNotSeeChildBindings) {
    project_.Bind<NeedsConfig>().AsSingle();
    // The scene has a Config, but NeedsConfig belongs to the project, which has none yet. Using
    // the scene's would leave a longer-lived object pointing into a shorter-lived container.
    EXPECT_THROW(scene_.Resolve<NeedsConfig>(), di::ResolveError);

    project_.Bind<Config>().AsSingle();
    // The failed attempt leaves nothing behind that blocks a retry: once the project has its own
    // Config, the same request succeeds.
    NeedsConfig& fromChild = scene_.Resolve<NeedsConfig>();
    EXPECT_EQ(fromChild.config, &project_.Resolve<Config>());
    EXPECT_NE(fromChild.config, &scene_.Resolve<Config>());
}

}  // namespace
}  // namespace di_test
