/*
 * Tests reactive systems hosted by a scene object or an asset, using two small subclasses that
 * record the batches they get. A change to an entity puts it into the system's collector, which
 * retains it until a pass, the call of Execute without arguments, hands the matching entities to
 * the protected Execute and releases them. The cases that run passes first bind the contexts, then
 * inject the listener or bind an asset and resolve its copy. They then alter entities, run passes
 * by hand or through frames, and compare batches and retain counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/command_reactive_listener.hpp"
#include "frame/container_helper.hpp"
#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handles the commands that succeeded, except those that carry a player.
class SuccessListener : public Core::CommandReactiveListener {
public:
    SuccessListener() {
        _allOfComponents = {{"Success"}};
        _noneOfComponents = {{"Player"}};
    }
    // Call this before container.Inject: the names are looked up during injection. Both lists are
    // replaced, so the defaults of the constructor do not linger.
    void SetFilters(std::vector<std::string> allOf, std::vector<std::string> noneOf) {
        _allOfComponents.clear();
        _noneOfComponents.clear();
        for (auto& name : allOf) {
            _allOfComponents.push_back({name});
        }
        for (auto& name : noneOf) {
            _noneOfComponents.push_back({name});
        }
    }

    std::vector<std::vector<CommandEntity*>> batches;
    bool failBatch = false;

protected:
    void Execute(std::vector<CommandEntity*>& entities) override {
        // The batch is copied and recorded before the throw below, so a failed batch still counts
        // in `batches`.
        batches.push_back(entities);
        if (failBatch) {
            throw std::runtime_error("batch failed");
        }
    }
};

// Collects units that get Resistance; keeps only those still resisting above `threshold`.
class ResistAssetSystem : public Core::ScriptableReactiveSystem<UnitEntity> {
public:
    using ConstructDeps = di::Deps<Contexts>;
    // Collecting needs the unit context given here. An instance that was never injected collects
    // nothing, which the asset itself relies on in the tests.
    void Construct(Contexts& contexts) { InitContext(contexts.unit()); }
    using ScriptableReactiveSystem::Execute;

    float threshold = 0;
    std::vector<std::vector<UnitEntity*>> batches;
    bool filterThrowsOnce = false;
    // Each batch raises its units' resistance by this much (collecting them again).
    float raiseInBatch = 0;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override {
        return context.CreateCollector(UnitMatcher::Resistance());
    }
    bool Filter(UnitEntity* entity) override {
        // The flag is cleared before the throw, so only one call fails and the next pass can
        // filter the same entity normally.
        if (filterThrowsOnce) {
            filterThrowsOnce = false;
            throw std::runtime_error("filter failed");
        }
        // The presence check comes first because the component may have been removed since the
        // entity was collected. The comparison is strict: a value equal to the threshold is
        // rejected.
        return entity->hasResistance() && entity->resistance()->Value > threshold;
    }
    // Declaring this overload hides the base's Execute without arguments, so the using declaration
    // above brings that one back for the tests to call.
    void Execute(std::vector<UnitEntity*>& entities) override {
        batches.push_back(entities);
        if (raiseInBatch > 0) {
            for (UnitEntity* entity : entities) {
                // Replacing the component while the batch runs triggers the collector again, so
                // the entity belongs to the next pass, not to this one.
                entity->ReplaceResistance(entity->resistance()->Value + raiseInBatch);
            }
        }
    }
};

}  // namespace

TAVERN_REGISTER_SYSTEM(SuccessListener);
TAVERN_REGISTER_SYSTEM(ResistAssetSystem);

namespace {

class HostedSystemsTest : public tavern::testing::HeadlessFixture {
protected:
    SuccessListener& AddListener() {
        auto& listener = scene().CreateGameObject("listener").AddComponent<SuccessListener>();
        container.Inject(listener);
        return listener;
    }

    CommandEntity* Command(bool success, bool withPlayer = false) {
        CommandEntity* command = contexts.command().CreateEntity();
        if (withPlayer) {
            // The player is added before the success flag, so such a command never matches the
            // default filter, not even briefly. Null is enough, as the filter asks only whether
            // the component is there.
            command->AddPlayer(nullptr);
        }
        command->isSuccess(success);
        return command;
    }

    // Goes through the interface because the listener's protected Execute overload hides the
    // public one without arguments.
    void Run(ecs::IExecuteSystem& system) { system.Execute(); }
};

TEST_F(HostedSystemsTest, CommandListenerHandsTheMatchingCommandsOverOncePerPass) {
    BindContexts();
    SuccessListener& listener = AddListener();
    CommandEntity* done = Command(true);
    Command(true, true);  // carries a player: ignored
    Command(false);
    done->isSuccess(false);
    done->isSuccess(true);  // entered twice: handed over once

    Run(listener);
    ASSERT_EQ(listener.batches.size(), 1u);
    EXPECT_THAT(listener.batches[0], ElementsAre(done));
    // The collector's hold on the command ends with the pass; a count above 0 here would mean a
    // leaked reference.
    EXPECT_EQ(done->retainCount(), 0);
    Run(listener);
    EXPECT_EQ(listener.batches.size(), 1u);
}

TEST_F(HostedSystemsTest, CommandListenerWithoutNoneOfNamesUsesTheAllOfPartOnly) {
    BindContexts();
    // AddListener is not used here, since it injects at once and the filters have to be changed
    // before that.
    auto& listener = scene().CreateGameObject("listener").AddComponent<SuccessListener>();
    listener.SetFilters({"Success"}, {});
    container.Inject(listener);
    CommandEntity* plain = Command(true);
    CommandEntity* withPlayer = Command(true, true);
    Run(listener);
    ASSERT_EQ(listener.batches.size(), 1u);
    EXPECT_THAT(listener.batches[0], ElementsAre(plain, withPlayer));
}

TEST_F(HostedSystemsTest, AnUnknownComponentNameIsAClearError) {
    BindContexts();
    auto& listener = scene().CreateGameObject("listener").AddComponent<SuccessListener>();
    listener.SetFilters({"Sucess"}, {});
    // SetFilters accepts any text; the unknown name surfaces only when injection looks it up.
    EXPECT_THROW(container.Inject(listener), std::invalid_argument);
}

TEST_F(HostedSystemsTest, ABatchThatThrowsIsStillReleasedAndNotHandedOverAgain) {
    BindContexts();
    SuccessListener& listener = AddListener();
    listener.failBatch = true;
    CommandEntity* done = Command(true);
    EXPECT_THROW(Run(listener), std::runtime_error);
    EXPECT_EQ(done->retainCount(), 0);
    listener.failBatch = false;
    Run(listener);
    // The one batch is the failed one, recorded before it threw. The second pass adds nothing,
    // because the collected command was dropped in spite of the exception.
    EXPECT_EQ(listener.batches.size(), 1u);
}

TEST_F(HostedSystemsTest, ListenerRunsInPostprocessingAndStopsWhenItsObjectGoes) {
    BindContexts();
    container.Start();
    SuccessListener& listener = AddListener();
    Core::GameController& controller = AddGameController(true);
    ASSERT_NE(controller.layer(Core::OrderingLayerType::Postprocessing), nullptr);
    Command(true);
    // Nothing here calls the listener directly: the frame reaches it through the controller, so
    // the log line and the batch prove that it was hosted.
    Frames(1);
    EXPECT_TRUE(engine->log().Contains("Execute system: SuccessListener"));
    EXPECT_EQ(listener.batches.size(), 1u);

    engine::Destroy(listener.gameObject());
    Frames(1);
    CommandEntity* later = Command(true);
    // The listener must not be read after its object was destroyed, so the check looks at the
    // command: a collector still listening would have retained it.
    EXPECT_EQ(later->retainCount(), 0) << "the destroyed listener no longer collects";
    Frames(1);
}

TEST_F(HostedSystemsTest, ScriptableReactiveSystemFiltersAtThePassAndCopiesStartEmpty) {
    BindContexts();
    ResistAssetSystem asset;
    asset.threshold = 0.5f;
    const std::vector<const Core::ScriptableSystem*> assets = {&asset};
    Core::Installers::ContainerHelper::BindScriptableSystems(container, assets);
    container.Start();
    // This is the bound copy, a different object from `asset`. It has the asset's threshold but
    // its own collector and batches.
    ResistAssetSystem& system = container.Resolve<ResistAssetSystem>();

    UnitEntity* weak = contexts.unit().CreateEntity();
    weak->AddResistance(0.1f);
    UnitEntity* strong = contexts.unit().CreateEntity();
    strong->AddResistance(0.9f);
    asset.Execute();  // the asset itself never collects
    EXPECT_THAT(asset.batches, IsEmpty());

    // Strong was collected at 0.9 but is judged by its value at the pass: 0.2 is not above 0.5,
    // and neither is weak's 0.1. With nobody left, the batch method is not called at all.
    strong->ReplaceResistance(0.2f);  // fails the filter by the time the pass runs
    system.Execute();
    EXPECT_THAT(system.batches, IsEmpty()) << "every entity failed the filter";
    EXPECT_EQ(weak->retainCount(), 0);
    EXPECT_EQ(strong->retainCount(), 0);
    system.Execute();

    strong->ReplaceResistance(0.7f);
    system.Execute();
    ASSERT_EQ(system.batches.size(), 1u);
    EXPECT_THAT(system.batches[0], ElementsAre(strong));
}

TEST_F(HostedSystemsTest, APassLeftByAThrowOrFedByItsOwnBatchRunsAgain) {
    BindContexts();
    ResistAssetSystem asset;
    const std::vector<const Core::ScriptableSystem*> assets = {&asset};
    Core::Installers::ContainerHelper::BindScriptableSystems(container, assets);
    container.Start();
    ResistAssetSystem& system = container.Resolve<ResistAssetSystem>();
    system.Execute();  // nothing collected yet

    UnitEntity* unit = contexts.unit().CreateEntity();
    unit->AddResistance(0.5f);
    system.filterThrowsOnce = true;
    // A throw in the filter leaves the collector uncleared, unlike a throw in the batch, so the
    // unit is offered again by the next pass.
    EXPECT_THROW(system.Execute(), std::runtime_error);
    EXPECT_THAT(system.batches, IsEmpty());
    system.Execute();  // the collector still holds the unit
    ASSERT_EQ(system.batches.size(), 1u);

    system.raiseInBatch = 0.1f;
    system.Execute();  // nothing new
    EXPECT_EQ(system.batches.size(), 1u);
    // This change leads to batch two, which raises 0.6 to 0.7 and so collects the unit again. With
    // the raise switched off, the next pass makes batch three and the last one finds nothing,
    // hence three in total.
    unit->ReplaceResistance(0.6f);
    system.Execute();
    system.raiseInBatch = 0;
    system.Execute();  // collected again by the batch before
    system.Execute();
    ASSERT_EQ(system.batches.size(), 3u);
    EXPECT_THAT(system.batches[2], ElementsAre(unit));
}

TEST_F(HostedSystemsTest, ReactiveSystemsPrintTheirSimpleClassName) {
    ResistAssetSystem asset;
    // No context or injection is needed for the name. The class sits in an unnamed namespace, and
    // that qualifier must not show.
    EXPECT_EQ(asset.ToString(), "ReactiveSystem(ResistAssetSystem)");
    auto& listener = scene().CreateGameObject("listener").AddComponent<SuccessListener>();
    EXPECT_EQ(listener.ToString(), "ReactiveSystem(SuccessListener)");
    EXPECT_EQ(listener.ToString(), "ReactiveSystem(SuccessListener)");
}

TEST(CommandComponentItemTest, EditorNamesLeaveOutListenerComponents) {
    const std::vector<std::string> names =
        Core::CommandReactiveListener::ComponentItem::ComponentNames();
    EXPECT_TRUE(std::none_of(names.begin(), names.end(),
                             [](const std::string& name) { return name.ends_with("Listener"); }));
    // Exactly one component is left out, and the first name stays first.
    EXPECT_EQ(names.size(), CommandComponentsLookup::componentNames().size() - 1);
    EXPECT_EQ(names.front(), CommandComponentsLookup::componentNames().front());
}

}  // namespace
