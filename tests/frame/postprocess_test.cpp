/*
 * Follows a group event from an entity change, through the queue on the game context, to the
 * subscribed handlers. Observers turn group changes into queued callbacks, and
 * PostprocessActionsSystem::Execute runs them later in event order; subscribing to an update
 * observer also calls the handler at once for entities already in the group. The system has to be
 * constructed first, because that creates the queue. The tests also cover what becomes of waiting
 * callbacks when an observer is disposed, a handler throws, an owner goes away or the contexts are
 * destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "frame/group_observer_extensions.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using Common::GroupObserverExtensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PostprocessTest : public ::testing::Test {
protected:
    GameEntity* WithId(const std::string& id) {
        GameEntity* entity = contexts.game().CreateEntity();
        entity->AddId(id);
        return entity;
    }

    // Reads the queue that constructing the pass member creates, so it needs that system to exist.
    std::size_t queued() { return contexts.game().postprocessCallbacks()->Actions.size(); }

    // Handler that notes the entities it is called with.
    std::function<void(GameEntity*)> Note(std::vector<GameEntity*>& seen) {
        return [&seen](GameEntity* entity) { seen.push_back(entity); };
    }

    // Declaration order matters: the other two members are built from contexts, and are destroyed
    // before it.
    Contexts contexts;
    tavern::testing::ScopedSharedContexts shared{contexts};
    Common::PostprocessActionsSystem pass{contexts};
};

TEST_F(PostprocessTest, ConstructingTheSystemCreatesTheQueueOnce) {
    EXPECT_TRUE(contexts.game().hasPostprocessCallbacks());
    EXPECT_EQ(queued(), 0u);
    // The queue is already on these contexts, so a second system throws instead of replacing it.
    EXPECT_THROW(Common::PostprocessActionsSystem{contexts}, ecs::EcsException);
}

TEST_F(PostprocessTest, UpdateSubscribeCallsAtOnceForMembersAndQueuesNothing) {
    GameEntity* a = WithId("a");
    GameEntity* b = WithId("b");
    GameEntity* c = WithId("c");
    auto observer =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    std::vector<GameEntity*> seen;
    observer->Subscribe(Note(seen));
    EXPECT_THAT(seen, ElementsAre(a, b, c));
    EXPECT_EQ(queued(), 0u);

    auto removed =
        GroupObserverExtensions::CreateRemoveObserver(contexts.game(), GameMatcher::Id());
    std::vector<GameEntity*> gone;
    // A remove observer has nothing to report on subscribing: the present members have not left
    // the group.
    removed->Subscribe(Note(gone));
    EXPECT_THAT(gone, IsEmpty());
}

TEST_F(PostprocessTest, EventsRunAsCallbacksInEventOrderAtThePass) {
    auto updated =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    auto removed =
        GroupObserverExtensions::CreateRemoveObserver(contexts.game(), GameMatcher::Id());
    std::vector<GameEntity*> seen;
    std::vector<GameEntity*> gone;
    updated->Subscribe(Note(seen));
    removed->Subscribe(Note(gone));

    GameEntity* a = WithId("a");  // enters: one
    GameEntity* b = WithId("b");
    a->ReplaceId("a2");  // removed, added, updated: two on the update observer, one removal
    b->RemoveId();       // leaves: one removal
    EXPECT_THAT(seen, IsEmpty()) << "nothing runs before the pass";
    // Six: one for each of the two creations, three for the replace (two updates, one removal) and
    // one for RemoveId.
    EXPECT_EQ(queued(), 6u);

    pass.Execute();
    EXPECT_THAT(seen, ElementsAre(a, b, a, a));
    EXPECT_THAT(gone, ElementsAre(a, b));
    EXPECT_EQ(queued(), 0u);

    seen.clear();
    pass.Execute();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(PostprocessTest, CallbacksReadTheHandlersWhenTheyRun) {
    auto observer =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    GameEntity* a = WithId("a");
    std::vector<GameEntity*> late;
    observer->Subscribe(Note(late));  // after the event, before the pass
    late.clear();                     // (the at-once call for the member)
    // Disposing stops new events from being queued but does not cancel the callback already
    // waiting for a.
    observer->Dispose();
    WithId("b");  // after the disposal: not queued
    EXPECT_EQ(queued(), 1u);
    pass.Execute();
    EXPECT_THAT(late, ElementsAre(a));
}

TEST_F(PostprocessTest, AfterDisposeGroupChangesQueueNothing) {
    GameEntity* a = WithId("a");
    auto updated =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    auto removed =
        GroupObserverExtensions::CreateRemoveObserver(contexts.game(), GameMatcher::Id());
    updated->Dispose();
    removed->Dispose();
    a->ReplaceId("a2");
    WithId("b")->Destroy();
    EXPECT_EQ(queued(), 0u);
}

TEST_F(PostprocessTest, ACallbackQueuedDuringThePassNeverRuns) {
    auto observer =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    int calls = 0;
    observer->Subscribe([&](GameEntity* entity) {
        ++calls;
        entity->ReplaceId("again");  // queues two more during the pass
    });
    calls = 0;
    WithId("a");
    pass.Execute();
    // The two callbacks queued by ReplaceId are dropped when the pass clears the queue; were they
    // kept, each run would queue two more.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(queued(), 0u);
    pass.Execute();
    EXPECT_EQ(calls, 1);
}

TEST_F(PostprocessTest, AQueuedEntityIsHeldUntilItsCallbackRan) {
    auto removed =
        GroupObserverExtensions::CreateRemoveObserver(contexts.game(), GameMatcher::Id());
    std::vector<GameEntity*> gone;
    removed->Subscribe(Note(gone));
    GameEntity* doomed = WithId("a");
    doomed->Destroy();
    // The one hold left is the queued callback's; without it the context could reuse the object,
    // and the handler would receive a different entity.
    EXPECT_EQ(doomed->retainCount(), 1);
    // While the callback waits the context never hands the same object out again.
    GameEntity* fresh = contexts.game().CreateEntity();
    EXPECT_NE(fresh, doomed);

    pass.Execute();
    EXPECT_THAT(gone, ElementsAre(doomed));
    EXPECT_FALSE(gone.front()->isEnabled());
    EXPECT_EQ(doomed->retainCount(), 0);
}

TEST_F(PostprocessTest, AThrowingCallbackEndsThePassAndNoCallbackRunsTwice) {
    auto observer =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    std::vector<std::string> ran;
    observer->Subscribe([&](GameEntity* entity) {
        ran.push_back(entity->id()->Value);
        if (entity->id()->Value == "bad") {
            throw std::runtime_error("callback failed");
        }
    });
    GameEntity* first = WithId("first");
    GameEntity* bad = WithId("bad");
    GameEntity* after = WithId("after");
    EXPECT_THROW(pass.Execute(), std::runtime_error);
    // The callback for the third entity is not reached, and it is dropped with the rest of the
    // queue, not kept for the next pass.
    EXPECT_THAT(ran, ElementsAre("first", "bad"));
    EXPECT_EQ(queued(), 0u);
    // The holds must go for the callback that ran, the one that threw and the one that never ran,
    // or the entities could not be reused once destroyed.
    for (GameEntity* entity : {first, bad, after}) {
        EXPECT_EQ(entity->retainCount(), 0) << entity->id()->Value;
    }
    pass.Execute();
    EXPECT_THAT(ran, ElementsAre("first", "bad"));
}

TEST_F(PostprocessTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    auto observer =
        GroupObserverExtensions::CreateUpdateObserver(contexts.game(), GameMatcher::Id());
    std::vector<GameEntity*> kept;
    std::vector<GameEntity*> ownedCalls;
    // The char is just a lifetime token. The subscription does not keep it alive, so after the
    // reset the handler is skipped, although the event was queued while the owner existed.
    auto owner = std::make_shared<char>();
    observer->Subscribe(Note(ownedCalls), owner);
    observer->Subscribe(Note(kept));
    GameEntity* a = WithId("a");
    owner.reset();
    pass.Execute();
    EXPECT_THAT(ownedCalls, IsEmpty());
    EXPECT_THAT(kept, ElementsAre(a));
}

// Written without the fixture so that the contexts can be destroyed first, while the pass and both
// observers still exist.
TEST(PostprocessQueueTest, ContextsGoSafelyWithCallbacksStillQueued) {
    auto contexts = std::make_unique<Contexts>();
    tavern::testing::ScopedSharedContexts shared(*contexts);
    Common::PostprocessActionsSystem pass(*contexts);
    auto observer =
        GroupObserverExtensions::CreateUpdateObserver(contexts->game(), GameMatcher::Id());
    auto units =
        GroupObserverExtensions::CreateRemoveObserver(contexts->unit(), UnitMatcher::Resistance());
    contexts->game().CreateEntity()->AddId("pending");
    UnitEntity* unit = contexts->unit().CreateEntity();
    unit->AddResistance(1);
    // Destroy takes the unit out of the Resistance group, which queues a removal callback that
    // holds the unit.
    unit->Destroy();
    contexts.reset();  // the queue still holds both entities
    // Reaching this point without a crash is the result being tested.
    SUCCEED();
}

}  // namespace
