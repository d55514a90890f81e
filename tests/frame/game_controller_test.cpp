/*
 * Runs the game controller without a display and checks which systems it collects, in what order
 * it calls them and which it leaves out. Systems reach it in three ways: as classes listed by
 * features, as components hosted in the scene, and inside Feature groups. The first two are sorted
 * by layer, and the groups run after all layers. Most test systems note their phase and name in
 * one shared Calls list, so a run can be compared as a list of strings. Bindings and hosted
 * objects have to be in place before the controller is added, because it gathers its systems at
 * that point.
 */
#include "frame/game_controller.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/base_feature.hpp"
#include "frame/feature.hpp"
#include "frame/mono_system.hpp"
#include "frame/system_registry.hpp"
#include "frame/systems_container.hpp"
#include "platform/di/resolve_error.hpp"
#include "platform/ecs/system.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using Core::OrderingLayerType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What every test system does: note its phase and name.
struct Calls {
    std::vector<std::string> list;
};

class Recording : public ecs::IInitializeSystem,
                  public ecs::IExecuteSystem,
                  public ecs::ICleanupSystem {
public:
    using Inject = di::Deps<Calls>;
    // The name is not injected: the Inject list holds Calls alone. The bound subclasses fix the
    // name in a constructor that takes just Calls, which matches the list they inherit.
    Recording(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Initialize() override { calls_.list.push_back("init " + name_); }
    void Execute() override { calls_.list.push_back("exec " + name_); }
    void Cleanup() override { calls_.list.push_back("clean " + name_); }

private:
    Calls& calls_;
    std::string name_;
};

// States no layer, and so runs in Basic.
class BasicA : public Recording {
public:
    explicit BasicA(Calls& calls) : Recording(calls, "A") {}
};
class BasicB : public Recording {
public:
    explicit BasicB(Calls& calls) : Recording(calls, "B") {}
};
class ProcessingP : public Recording {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;
    explicit ProcessingP(Calls& calls) : Recording(calls, "P") {}
};
class LateBase : public Recording {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;
    using Recording::Recording;
};
// States nothing itself: runs in its base's layer.
class LateL : public LateBase {
public:
    explicit LateL(Calls& calls) : LateBase(calls, "L") {}
};

// Throws in every phase it runs.
class Failing : public ecs::IExecuteSystem {
public:
    // The log test expects this exact message, once per frame.
    void Execute() override { throw std::runtime_error("system failed"); }
};

// Has work only while `pending` is set; a run notes itself and clears it.
class OnDemand : public ecs::IExecuteSystem {
public:
    explicit OnDemand(Calls& calls, std::string name = "D")
        : calls_(calls), name_(std::move(name)) {}
    void Execute() override {
        calls_.list.push_back("exec " + name_);
        // Clears its own flag, so one Set(true) buys one run. Without this it would run in each
        // later pass too.
        pending.Set(false);
    }
    ecs::PendingFlag* pendingFlag() override { return &pending; }
    // Public so that tests can raise it from outside. It starts lowered, so a fresh system has
    // nothing to do.
    ecs::PendingFlag pending{false};

private:
    Calls& calls_;
    std::string name_;
};

// On its first run adds `count` systems to its own layer, every third one with work.
class Spawner : public ecs::IExecuteSystem {
public:
    // `layer` must be the container this system is itself added to; adding to it in the middle of
    // its own pass is the point.
    Spawner(Calls& calls, Core::SystemsContainer& layer, int count)
        : calls_(calls), layer_(layer), count_(count) {}
    void Execute() override {
        // Takes the count and leaves 0 behind, so later passes add nothing.
        const int count = std::exchange(count_, 0);
        for (int i = 0; i < count; ++i) {
            // Each system has its own heap object, so its address stays the same while the vector
            // grows and the layer goes on running it.
            spawned.push_back(std::make_unique<OnDemand>(calls_, std::to_string(i)));
            // Raised before the system is added, so the layer meets it with work already waiting.
            // With 100 systems this marks 0, 3, up to 99, which is 34 of them.
            spawned.back()->pending.Set(i % 3 == 0);
            layer_.Add(*spawned.back());
        }
    }
    std::vector<std::unique_ptr<OnDemand>> spawned;

private:
    Calls& calls_;
    Core::SystemsContainer& layer_;
    int count_;
};

// Has none of the system interfaces; used to show that a feature may list such a class without
// harm.
class NotASystem {};

class TestFeature : public Core::BaseFeature {
public:
    TestFeature(std::string_view name, std::vector<Core::SystemType> types)
        : BaseFeature(name), types_(std::move(types)) {}
    std::vector<Core::SystemType> SupportedSystems() const override { return types_; }

private:
    std::vector<Core::SystemType> types_;
};

class FirstFeature : public TestFeature {
public:
    // Lists the Late system before the Processing one on purpose: the run order has to come from
    // the layers, not from this list.
    FirstFeature()
        : TestFeature("First", {Core::SystemType::Of<BasicA>(), Core::SystemType::Of<LateL>(),
                                Core::SystemType::Of<ProcessingP>()}) {}
};
class SecondFeature : public TestFeature {
public:
    // Lists BasicA a second time. It is not merged with the first listing, so it is counted and
    // run twice in a frame.
    SecondFeature()
        : TestFeature("Second", {Core::SystemType::Of<BasicB>(), Core::SystemType::Of<BasicA>()}) {}
};

// An event-system group: runs its one system inside.
class GroupOne : public Feature {
public:
    using Inject = di::Deps<Calls>;
    // The group adds its own member, so the system lives inside the group that runs it. The
    // controller counts and logs the group, not the system in it.
    explicit GroupOne(Calls& calls) : system_(calls, "G1") { Add(system_); }

private:
    Recording system_;
};
class GroupTwo : public Feature {
public:
    using Inject = di::Deps<Calls>;
    explicit GroupTwo(Calls& calls) : system_(calls, "G2") { Add(system_); }

private:
    Recording system_;
};

// Hosted systems read the shared calls list when they are injected.
class HostedBase : public Core::MonoSystem,
                   public ecs::IInitializeSystem,
                   public ecs::IExecuteSystem,
                   public ecs::ICleanupSystem {
public:
    using ConstructDeps = di::Deps<Calls>;
    // A component is created without arguments, so the list arrives through this call when the
    // container injects it and is kept as a pointer.
    void Construct(Calls& calls) { calls_ = &calls; }
    void Initialize() override { Note("init"); }
    void Execute() override { Note("exec"); }
    void Cleanup() override { Note("clean"); }

protected:
    virtual std::string label() const = 0;

private:
    void Note(const std::string& phase) {
        // Null until Construct has run; a system that was not injected stays silent.
        if (calls_ != nullptr) {
            calls_->list.push_back(phase + " " + label());
        }
    }
    Calls* calls_ = nullptr;
};

class HostedBasic : public HostedBase {
protected:
    // Reads the name from the game object on each call, so the object has to be alive whenever a
    // phase runs.
    std::string label() const override { return "H:" + gameObject().name(); }
};
class HostedLateBase : public HostedBase {
public:
    // Stated on the base so that HostedLate shows an inherited layer working for hosted systems,
    // as LateL does for listed ones.
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;
};
class HostedLate : public HostedLateBase {
protected:
    std::string label() const override { return "HL:" + gameObject().name(); }
};

// Always has work; left out of the catalogue, so it runs in Basic.
class HostedPending : public HostedBase {
public:
    ecs::PendingFlag* pendingFlag() override { return &pending_; }

protected:
    std::string label() const override { return "P:" + gameObject().name(); }

private:
    // Nothing lowers this flag, so the system counts as having work for as long as it exists.
    ecs::PendingFlag pending_{true};
};

// Left out of the system catalogue on purpose.
class HostedUnlisted : public HostedBase {
protected:
    std::string label() const override { return "U:" + gameObject().name(); }
};

}  // namespace

// Puts the class in the catalogue that the controller consults for hosted systems. HostedPending
// and HostedUnlisted have no entry and fall back to Basic.
TAVERN_REGISTER_SYSTEM(HostedBasic);
TAVERN_REGISTER_SYSTEM(HostedLate);

namespace {

class GameControllerTest : public tavern::testing::HeadlessFixture {
protected:
    // Binds the fixture's own object, so injected systems write to the list that the tests read.
    GameControllerTest() { container.Bind<Calls>().FromInstance(calls); }

    template <class T>
    void BindSystem() {
        // One shared instance per class, also seen as ISystem. A class listed by two features is
        // therefore the same object called twice.
        container.Bind<T>().AsSingle().template ViewableAs<ecs::ISystem>();
    }

    void BindOrderingScene() {
        BindSystem<BasicA>();
        BindSystem<BasicB>();
        BindSystem<ProcessingP>();
        BindSystem<LateL>();
        // The order of these bindings shows in the run: systems of the first feature come before
        // those of the second within a layer, and GroupOne comes before GroupTwo.
        container.Bind<Core::BaseFeature>().To<FirstFeature>().NonLazy();
        container.Bind<Core::BaseFeature>().To<SecondFeature>().NonLazy();
        container.Bind<Feature>().To<GroupOne>().NonLazy();
        container.Bind<Feature>().To<GroupTwo>().NonLazy();
    }

    template <class T>
    T& AddHosted(const std::string& name, engine::Transform* parent = nullptr) {
        auto& system = scene().CreateGameObject(name, parent).AddComponent<T>();
        // Injected at once, since a component added by hand has no Calls list until then.
        container.Inject(system);
        return system;
    }

    Calls calls;
};

TEST_F(GameControllerTest, RunsFeatureThenHostedThenGroupSystemsByLayer) {
    BindOrderingScene();
    container.Start();
    // Created before the Basic one, so creation order alone would give the wrong result.
    AddHosted<HostedLate>("late");
    AddHosted<HostedBasic>("basic");
    // The flag turns on a log line for each call, which the second half of this test reads.
    Core::GameController& controller = AddGameController(true);

    // Five listed (BasicA twice), two hosted, two groups.
    EXPECT_EQ(controller.systemsCounter(), 9);
    EXPECT_TRUE(engine->log().Contains("Loaded features: 2"));
    EXPECT_TRUE(engine->log().Contains("Loaded systems: 9"));

    Frames(1);
    // Within Basic the listed systems come first (A and B, then A again from the second feature)
    // and the hosted one follows. The groups close each phase.
    const std::vector<std::string> expected = {
        // Initialise once, layer by layer.
        "init A", "init B", "init A", "init H:basic", "init P", "init L", "init HL:late", "init G1",
        "init G2",
        // Every execute before any cleanup.
        "exec A", "exec B", "exec A", "exec H:basic", "exec P", "exec L", "exec HL:late", "exec G1",
        "exec G2", "clean A", "clean B", "clean A", "clean H:basic", "clean P", "clean L",
        "clean HL:late", "clean G1", "clean G2"};
    EXPECT_THAT(calls.list, ElementsAreArray(expected));

    std::vector<std::string> debug;
    for (const std::string& line : LogLines()) {
        // Keeps just the per-call lines and the end marker, so other log output cannot disturb the
        // comparison. The names logged are class names, not the labels used in Calls.
        if (line.starts_with("Execute system: ") || line.starts_with("Cleanup system: ") ||
            line == "GameController: End systems update") {
            debug.push_back(line);
        }
    }
    EXPECT_THAT(debug, ElementsAre("Execute system: BasicA", "Execute system: BasicB",
                                   "Execute system: BasicA", "Execute system: HostedBasic",
                                   "Execute system: ProcessingP", "Execute system: LateL",
                                   "Execute system: HostedLate", "Execute system: GroupOne",
                                   "Execute system: GroupTwo", "Cleanup system: BasicA",
                                   "Cleanup system: BasicB", "Cleanup system: BasicA",
                                   "Cleanup system: HostedBasic", "Cleanup system: ProcessingP",
                                   "Cleanup system: LateL", "Cleanup system: HostedLate",
                                   "Cleanup system: GroupOne", "Cleanup system: GroupTwo",
                                   "GameController: End systems update"));

    calls.list.clear();
    Frames(1);
    // Nine executes and nine cleanups; a repeated initialise would make it 27.
    EXPECT_EQ(calls.list.size(), 18u) << "no second initialise";
}

TEST_F(GameControllerTest, WithoutDebugLogsOnlyTheCounts) {
    BindOrderingScene();
    container.Start();
    AddGameController(false);
    Frames(2);
    // Seven is five listed systems plus two groups, with nothing hosted. The comparison is exact,
    // so any line per call over the two frames would fail it.
    EXPECT_THAT(LogLines(), ElementsAre("Loaded features: 2", "Loaded systems: 7"));
}

TEST_F(GameControllerTest, WithNoFeatureStillRunsHostedSystemsAndGroups) {
    container.Bind<Feature>().To<GroupOne>().NonLazy();
    container.Start();
    AddHosted<HostedBasic>("basic");
    AddGameController();
    // One hosted system and one group. Having zero features is logged as a plain count and does
    // not stop the loop from being built.
    EXPECT_THAT(LogLines(), ElementsAre("Loaded features: 0", "Loaded systems: 2"));
    Frames(1);
    EXPECT_THAT(calls.list, ElementsAre("init H:basic", "init G1", "exec H:basic", "exec G1",
                                        "clean H:basic", "clean G1"));
}

TEST_F(GameControllerTest, AThrowingSystemIsLoggedEveryFrameAndTheOthersRun) {
    BindSystem<Failing>();
    BindSystem<BasicA>();
    BindSystem<LateL>();
    // Failing stands ahead of BasicA in the same layer, and LateL is in a later one, so the test
    // covers both the rest of the layer and the layers after it.
    TestFeature feature("Failing", {Core::SystemType::Of<Failing>(), Core::SystemType::Of<BasicA>(),
                                    Core::SystemType::Of<LateL>()});
    container.Bind<Core::BaseFeature>().FromInstance(feature);
    container.Start();
    AddGameController();
    Frames(3);
    // Three frames give three entries: a system that throws is kept and called again in the next
    // frame.
    EXPECT_EQ(engine->log().Lines(engine::LogType::Exception),
              std::vector<std::string>(3, "system failed"));
    EXPECT_EQ(std::count(calls.list.begin(), calls.list.end(), "exec A"), 3);
    EXPECT_EQ(std::count(calls.list.begin(), calls.list.end(), "exec L"), 3);
}

TEST_F(GameControllerTest, ASystemWithoutWorkIsSkippedUnlessEachCallIsLogged) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        calls.list.clear();
        OnDemand system(calls);
        // Drives a layer directly, without a controller, so each Execute call is one pass.
        Core::SystemsContainer layer(debug, engine->log());
        layer.Add(system);
        layer.Execute();
        system.pending.Set(true);
        layer.Execute();
        layer.Execute();
        // Without debug, the first pass finds no work, the second runs and lowers the flag, and
        // the third skips again: one call. With debug the flag is ignored and all three passes
        // call the system.
        EXPECT_EQ(calls.list.size(), debug ? 3u : 1u);
        const std::vector<std::string> lines = LogLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Execute system: OnDemand"),
                  debug ? 3 : 0);
    }
}

// The systems a system adds to its own layer run in the same pass when they have work, each by
// its own flag, past the first cache line of flags too; the flags already there stay theirs.
TEST_F(GameControllerTest, SystemsAddedDuringAPassRunByTheirOwnFlags) {
    Core::SystemsContainer layer(false, engine->log());
    OnDemand first(calls, "first");
    // A hundred additions force the layer's storage to grow while it is being walked.
    Spawner spawner(calls, layer, 100);
    layer.Add(first);
    layer.Add(spawner);
    layer.Execute();
    std::vector<std::string> expected;
    for (int i = 0; i < 100; i += 3) {
        expected.push_back("exec " + std::to_string(i));
    }
    EXPECT_THAT(calls.list, ElementsAreArray(expected));

    calls.list.clear();
    // Each spawned system lowered its own flag when it ran and the spawner has nothing left to
    // add, so this pass must be empty.
    layer.Execute();
    EXPECT_THAT(calls.list, ElementsAre());
    first.pending.Set(true);
    // Number 70 was added without work (70 % 3 is 1) and has not run yet. Raising its flag and
    // that of `first` must wake these two and no neighbour, in the order they were added.
    spawner.spawned[70]->pending.Set(true);
    layer.Execute();
    EXPECT_THAT(calls.list, ElementsAre("exec first", "exec 70"));
}

TEST_F(GameControllerTest, HostedSystemsJoinOnlyIfActiveWhenTheLoopIsBuilt) {
    engine::GameObject& parent = scene().CreateGameObject("parent");
    parent.SetActive(false);
    // What counts is the object's own active flag, not that of its parent.
    AddHosted<HostedBasic>("child", &parent.transform());  // active itself: joins
    HostedBasic& off = AddHosted<HostedBasic>("off");
    off.gameObject().SetActive(false);
    container.Start();
    AddGameController();
    // Switched on after the controller has gathered its systems, which is too late to join.
    off.gameObject().SetActive(true);
    AddHosted<HostedBasic>("later");  // made after the search: never joins

    Frames(1);
    EXPECT_THAT(calls.list, ElementsAre("init H:child", "exec H:child", "clean H:child"));
}

TEST_F(GameControllerTest, AHostedSystemMissingFromTheCatalogueRunsInBasic) {
    AddHosted<HostedLate>("late");
    AddHosted<HostedUnlisted>("unlisted");
    AddHosted<HostedBasic>("basic");
    container.Start();
    Core::GameController& controller = AddGameController();
    EXPECT_EQ(controller.systemsCounter(), 3);
    Frames(1);
    // The two Basic systems run in the order they were created, and the Late one comes last
    // although it was made first.
    EXPECT_THAT(calls.list, ElementsAre("init U:unlisted", "init H:basic", "init HL:late",
                                        "exec U:unlisted", "exec H:basic", "exec HL:late",
                                        "clean U:unlisted", "clean H:basic", "clean HL:late"));
}

// With work pending or without a flag at all.
TEST_F(GameControllerTest, AHostedSystemWhoseObjectWasDestroyedIsSkipped) {
    HostedBasic& doomed = AddHosted<HostedBasic>("doomed");
    // Covers the path with a flag: its flag is still raised when the object goes, so pending work
    // alone must not lead to a call. HostedBasic covers the path without a flag.
    HostedPending& doomedPending = AddHosted<HostedPending>("doomed");
    AddHosted<HostedBasic>("kept");
    container.Start();
    AddGameController();
    Frames(1);
    engine::Destroy(doomed.gameObject());
    engine::Destroy(doomedPending.gameObject());
    Frames(1);  // the object goes at the end of this frame
    // Drops the calls made while the doomed objects were still there, so the next frame is judged
    // alone.
    calls.list.clear();
    Frames(1);
    EXPECT_THAT(calls.list, ElementsAre("exec H:kept", "clean H:kept"));
}

TEST_F(GameControllerTest, AListedClassThatIsNoSystemIsSkippedSilently) {
    container.Bind<NotASystem>().AsSingle();
    BindSystem<BasicA>();
    TestFeature feature("Mixed",
                        {Core::SystemType::Of<NotASystem>(), Core::SystemType::Of<BasicA>()});
    container.Bind<Core::BaseFeature>().FromInstance(feature);
    container.Start();
    Core::GameController& controller = AddGameController();
    // The class resolves from the container but is no system, so it is neither counted nor logged
    // as an error.
    EXPECT_EQ(controller.systemsCounter(), 1);
    EXPECT_TRUE(engine->log().Contains("Loaded systems: 1"));
    EXPECT_EQ(engine->log().Count(engine::LogType::Exception), 0u);
}

TEST_F(GameControllerTest, AnUnboundListedClassAbortsTheConstruction) {
    // BasicB is listed here but not bound, so resolving it has to fail.
    TestFeature feature("Broken", {Core::SystemType::Of<BasicB>()});
    container.Bind<Core::BaseFeature>().FromInstance(feature);
    container.Start();
    // Added by hand instead of through AddGameController, so that the injection can be run inside
    // the check for the exception.
    auto& controller =
        scene().CreateGameObject("GameController").AddComponent<Core::GameController>();
    EXPECT_THROW(container.Inject(controller), di::ResolveError);
    EXPECT_FALSE(engine->log().Contains("Loaded systems: 0"));
    // Nothing half-built is left to run.
    EXPECT_EQ(controller.layer(OrderingLayerType::Basic), nullptr);
    EXPECT_EQ(controller.systemsCounter(), 0);
    // The component is still in the scene and still gets its frames, so it has to cope with having
    // no layers.
    EXPECT_NO_THROW(Frames(1));
}

}  // namespace
