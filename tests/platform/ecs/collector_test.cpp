/*
 * Exercises collectors, which note entities as group events reach them, and the reactive systems
 * that consume what was collected. A component change on an entity fires its group, the collector
 * stores and retains the entity, and a system's Execute() filters the collected entities and
 * passes the survivors on as one batch. Retain counts are checked throughout, because an entity
 * may return to its context's pool only after its last holder lets go. Later tests cover failures
 * in the middle of a run and systems fed by two contexts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "test_context.hpp"

namespace ecs_test {
namespace {

using ecs::GroupEvent;
using ecs::Matcher;

class CollectorTest : public ::testing::Test {
protected:
    TestContext context;
};

// Three changes to one entity give one collected entry and one retain, however often its group
// fires.
TEST_F(CollectorTest, CollectsEachEntityOnceRetainsItAndReleasesOnClear) {
    auto collector = context.CreateCollector(Matcher::AllOf({Score}));
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(1);
    entity->ReplaceScore(2);
    entity->ReplaceScore(3);
    EXPECT_EQ(collector->count(), 1);
    EXPECT_EQ(entity->retainCount(), 1);
    EXPECT_EQ(collector->GetCollectedEntities<TestEntity>(), (std::vector<TestEntity*>{entity}));

    entity->Destroy();
    // Destroying the entity doesn't make it reusable while the collector retains it; otherwise the
    // context could hand the same object out as a new entity while it was still listed.
    EXPECT_EQ(context.reusableEntitiesCount(), 0);  // still held by the collector
    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->count(), 0);
    // Clearing drops the last hold, and that is the moment the entity moves to the reusable pool.
    EXPECT_EQ(entity->retainCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

// Each case adds and then removes a name, and the table states which of the two steps the
// collector should notice.
TEST_F(CollectorTest, GroupEventsChooseWhatIsCollected) {
    struct Case {
        GroupEvent event;
        bool onAdd;
        bool onRemove;
    };
    for (const Case c :
         {Case{GroupEvent::Added, true, false}, Case{GroupEvent::Removed, false, true},
          Case{GroupEvent::AddedOrRemoved, true, true}}) {
        // Adds the event's number to any failure message, since all cases run through the same
        // lines.
        SCOPED_TRACE(static_cast<int>(c.event));
        auto collector = context.CreateCollector(Matcher::AllOf({Name}), c.event);
        TestEntity* entity = context.CreateEntity();
        entity->AddName("x");
        EXPECT_EQ(collector->count(), c.onAdd ? 1 : 0);
        // Emptied between the two steps so that an entity collected on adding can't be mistaken
        // for one collected on removal.
        collector->ClearCollectedEntities();
        entity->RemoveComponent(Name);
        EXPECT_EQ(collector->count(), c.onRemove ? 1 : 0);
    }
}

// The result follows the order of the triggering events, not creation or trigger order.
TEST_F(CollectorTest, CollectsOverSeveralGroupsInOrder) {
    const ecs::TriggerOnEvent triggers[] = {ecs::Added(Matcher::AllOf({Name})),
                                            ecs::Removed(Matcher::AllOf({Score}))};
    auto collector = context.CreateCollector(triggers);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    // Collects nothing: the Score group is watched for removal alone. It only sets up the removal
    // below.
    b->AddScore(1);
    a->AddName("a");
    b->RemoveComponent(Score);
    b->AddName("b");  // already collected
    // The name puts a in first, and losing the score adds b. The name given to b later fires the
    // other group but neither repeats it nor retains it twice.
    EXPECT_EQ(collector->GetCollectedEntities<TestEntity>(), (std::vector<TestEntity*>{a, b}));
    EXPECT_EQ(b->retainCount(), 1);
    // The numbers are component indices: 1 is Name and 3 is Score.
    EXPECT_EQ(collector->ToString(), "Collector(Group(AllOf(1)), Group(AllOf(3)))");
}

// Groups and events are paired by position, so one group with two events has no valid pairing, and
// the constructor throws.
TEST_F(CollectorTest, UnbalancedGroupsAndEventsAreRejected) {
    std::vector<ecs::Group<TestEntity>*> groups{&context.GetGroup(Matcher::AllOf({Name}))};
    try {
        ecs::Collector<TestEntity> collector(groups, {GroupEvent::Added, GroupEvent::Removed});
        FAIL();
    } catch (const ecs::CollectorException& error) {
        EXPECT_STREQ(error.what(),
                     "Unbalanced count with groups (1) and group events (2).\n"
                     "Group and group events count must be equal.");
    }
}

// Deactivating both releases what was held and stops listening, so the change to "b" leaves no
// mark. After two activations, one change must still give one entry and one retain.
TEST_F(CollectorTest, DeactivateStopsAndClearsActivateTwiceSubscribesOnce) {
    auto collector = context.CreateCollector(Matcher::AllOf({Name}));
    TestEntity* entity = context.CreateEntity();
    entity->AddName("a");
    collector->Deactivate();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(entity->retainCount(), 0);
    entity->ReplaceName("b");
    EXPECT_EQ(collector->count(), 0);
    collector->Activate();
    collector->Activate();
    entity->ReplaceName("c");
    EXPECT_EQ(collector->count(), 1);
    EXPECT_EQ(entity->retainCount(), 1);
}

// The collector still holds an entity when the inner scope ends and the context is destroyed,
// which makes the later release the delicate step.
TEST(CollectorLifetimeTest, CollectorMayOutliveItsContext) {
    std::unique_ptr<ecs::Collector<TestEntity>> collector;
    {
        TestContext context;
        collector = context.CreateCollector(Matcher::AllOf({Name}));
        context.CreateEntity()->AddName("a");
    }
    collector.reset();  // must neither touch the freed entity nor the freed group
}

// Passes entities named "keep" and records every batch; can be told to throw.
class NameSystem : public ecs::ReactiveSystem<TestEntity> {
public:
    explicit NameSystem(TestContext& context)
        : ReactiveSystem(context.CreateCollector(Matcher::AllOf({Name}))) {}
    using ReactiveSystem::Execute;

    std::vector<std::vector<TestEntity*>> batches;
    std::vector<int> retainCounts;
    bool throwInExecute = false;
    bool renameDuringExecute = false;

protected:
    // The name may have been removed between collection and the run, so its presence is tested
    // before it is read. Calling rfind with position 0 matches only at the start: "keep again"
    // passes and "drop" doesn't.
    bool Filter(TestEntity* entity) override {
        return entity->HasComponent(Name) && entity->name().value.rfind("keep", 0) == 0;
    }
    // Declaring this overload hides the inherited Execute() without arguments; the
    // using-declaration above keeps it callable.
    void Execute(std::vector<TestEntity*>& entities) override {
        // The batch is copied before anything can throw, so a failed run is still counted.
        batches.push_back(entities);
        for (TestEntity* entity : entities) {
            // Read before the rename below, which makes the collector retain the entity once more.
            retainCounts.push_back(entity->retainCount());
            if (renameDuringExecute) {
                // Fires the Name group while the system is running, so the entity is collected
                // again.
                entity->ReplaceName("keep again");
            }
        }
        if (throwInExecute) {
            throw std::runtime_error("execute failed");
        }
    }
};

// With nothing collected, the batch overload isn't called at all. Both entities are released after
// a run, including the one the filter rejected.
TEST_F(CollectorTest, ReactivePassFiltersRetainsClearsExecutesAndReleases) {
    NameSystem system(context);
    system.Execute();
    EXPECT_TRUE(system.batches.empty());

    TestEntity* kept = context.CreateEntity();
    TestEntity* dropped = context.CreateEntity();
    kept->AddName("keep");
    dropped->AddName("drop");
    system.Execute();
    ASSERT_EQ(system.batches.size(), 1u);
    EXPECT_EQ(system.batches[0], (std::vector<TestEntity*>{kept}));
    // The single retain is the system's own, keeping the entity alive during the batch after the
    // collector has let it go.
    EXPECT_EQ(system.retainCounts, (std::vector<int>{1}));  // the system, the collector is clear
    EXPECT_EQ(kept->retainCount(), 0);
    EXPECT_EQ(dropped->retainCount(), 0);
    EXPECT_EQ(system.collectors().front()->count(), 0);

    dropped->ReplaceName("drop again");
    system.Execute();  // only failing entities: no batch
    EXPECT_EQ(system.batches.size(), 1u);
}

// The collector was emptied before the batch ran, so after the throw the entities are neither held
// nor offered again.
TEST_F(CollectorTest, ReactivePassReleasesEvenWhenExecuteThrows) {
    NameSystem system(context);
    system.throwInExecute = true;
    TestEntity* entity = context.CreateEntity();
    entity->AddName("keep");
    EXPECT_THROW(system.Execute(), std::runtime_error);
    EXPECT_EQ(entity->retainCount(), 0);
    system.throwInExecute = false;
    system.Execute();
    EXPECT_EQ(system.batches.size(), 1u);  // the failed batch is not handed over again
}

// The rename lands in the emptied collector and not in the running batch, which stops a system
// from feeding itself endlessly. The next run finds "keep again", which passes the filter and
// makes a second batch.
TEST_F(CollectorTest, EntitiesCollectedDuringExecuteWaitForTheNextRun) {
    NameSystem system(context);
    system.renameDuringExecute = true;
    TestEntity* entity = context.CreateEntity();
    entity->AddName("keep");
    system.Execute();
    EXPECT_EQ(system.batches.size(), 1u);
    EXPECT_EQ(system.collectors().front()->count(), 1);
    system.renameDuringExecute = false;
    system.Execute();
    EXPECT_EQ(system.batches.size(), 2u);
}

// Entities of two contexts sharing an interface, handled by one system.
class IScored {
public:
    virtual ~IScored() = default;
    virtual int scoreValue() const = 0;
};
// IScored is a second base, so turning a collected entity into an IScored pointer needs a real
// conversion and not a reinterpretation.
class ScoredA : public TestEntity, public IScored {
public:
    int scoreValue() const override { return score().value; }
};
class ScoredB : public TestEntity, public IScored {
public:
    // The factor of ten makes the sum reveal which context each score came from.
    int scoreValue() const override { return score().value * 10; }
};

class ScoreSumSystem : public ecs::ReactiveSystem<IScored> {
public:
    ScoreSumSystem(ecs::Context<ScoredA>& a, ecs::Context<ScoredB>& b)
        : ReactiveSystem(Collectors(a, b)) {}
    using ReactiveSystem::Execute;
    int sum = 0;
    bool filterThrowsOnce = false;

protected:
    // The flag is cleared before throwing, so the same system succeeds on its next run.
    bool Filter(IScored*) override {
        if (filterThrowsOnce) {
            filterThrowsOnce = false;
            throw std::runtime_error("filter failed");
        }
        return true;
    }
    void Execute(std::vector<IScored*>& entities) override {
        for (IScored* entity : entities) {
            sum += entity->scoreValue();
        }
    }

private:
    // Static because it runs while the base class is still being constructed. The collectors are
    // move-only, so they are pushed one at a time; an initializer list would try to copy them.
    static std::vector<std::unique_ptr<ecs::ICollector>> Collectors(ecs::Context<ScoredA>& a,
                                                                    ecs::Context<ScoredB>& b) {
        std::vector<std::unique_ptr<ecs::ICollector>> collectors;
        collectors.push_back(a.CreateCollector(Matcher::AllOf({Score})));
        collectors.push_back(b.CreateCollector(Matcher::AllOf({Score})));
        return collectors;
    }
};

TEST(MultiContextReactiveTest, OneBatchFromCollectorsOfSeveralContexts) {
    ecs::Context<ScoredA> a(TotalComponents, 0, TestInfo());
    ecs::Context<ScoredB> b(TotalComponents, 0, TestInfo());
    ScoreSumSystem system(a, b);
    a.CreateEntity()->AddScore(1);
    b.CreateEntity()->AddScore(2);
    system.Execute();
    // The first context gives 1 and the second 2 times 10, so 21 shows that both were handled.
    EXPECT_EQ(system.sum, 21);
}

// A throw from Filter differs from one in Execute: the batch was never handed over, so the
// entities must stay collected.
TEST(MultiContextReactiveTest, ARunStoppedByAThrowLeavesTheRestForTheNextRun) {
    ecs::Context<ScoredA> a(TotalComponents, 0, TestInfo());
    ecs::Context<ScoredB> b(TotalComponents, 0, TestInfo());
    ScoreSumSystem system(a, b);
    // An empty run beforehand shows that having run once doesn't affect what is collected later.
    system.Execute();  // nothing collected yet
    a.CreateEntity()->AddScore(1);
    b.CreateEntity()->AddScore(2);
    system.filterThrowsOnce = true;
    EXPECT_THROW(system.Execute(), std::runtime_error);
    EXPECT_EQ(system.sum, 0);
    // Nothing new was collected since: both collectors still hold theirs.
    system.Execute();
    // The full 1 + 20 arrives on the retry, so neither collector lost its entity to the failed
    // run.
    EXPECT_EQ(system.sum, 21);
    system.Execute();
    // The successful run emptied both collectors, so another one adds nothing.
    EXPECT_EQ(system.sum, 21);
}

}  // namespace
}  // namespace ecs_test
