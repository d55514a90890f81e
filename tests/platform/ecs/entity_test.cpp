/*
 * Checks the life of a single entity: its components, its owners and its return for reuse. Removed
 * or displaced component records go to a pool the context keeps for each slot, and CreateComponent
 * takes them from there, so many tests compare record addresses. A destroyed entity becomes
 * reusable once no owner retains it, and it then comes back from CreateEntity as the same object
 * with a new creation index. The tests also pin down which exception each misuse raises, and that
 * a failed call leaves the entity as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_context.hpp"

namespace ecs_test {
namespace {

class EntityTest : public ::testing::Test {
protected:
    TestContext context;
};

TEST_F(EntityTest, CreationIndicesStartAtZeroAndReuseGetsANewOne) {
    TestEntity* first = context.CreateEntity();
    EXPECT_EQ(first->creationIndex(), 0);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->totalComponents(), TotalComponents);
    EXPECT_EQ(first->contextInfo().name, "Test");

    first->Destroy();
    EXPECT_FALSE(first->isEnabled());
    TestEntity* reused = context.CreateEntity();
    EXPECT_EQ(reused, first);
    // The index belongs to the creation, not to the object: the same address was 0 before and is 1
    // now, which tells an old use from a new one.
    EXPECT_EQ(reused->creationIndex(), 1);
    EXPECT_TRUE(reused->isEnabled());
}

// One wrong call and the error it must raise. expectedType is compared inside the catch clause
// that was entered, so it checks the exception's class, not its text; component is the quoted name
// that must appear in the message.
struct MisuseCase {
    const char* label;
    std::function<void(TestEntity&)> act;
    const char* expectedType;
    const char* component;
};

TEST_F(EntityTest, MisuseRaisesTheErrorNamingTheComponent) {
    const MisuseCase cases[] = {
        {"add twice",
         [](TestEntity& e) {
             e.AddPosition(1, 2);
             e.AddPosition(3, 4);
         },
         "already", "'Position'"},
        {"get absent", [](TestEntity& e) { e.GetComponent(Score); }, "does not", "'Score'"},
        {"remove absent", [](TestEntity& e) { e.RemoveComponent(Name); }, "does not", "'Name'"},
        {"add destroyed",
         [](TestEntity& e) {
             e.Destroy();
             e.AddName("x");
         },
         "destroyed", "'Name'"},
        {"replace destroyed",
         [](TestEntity& e) {
             e.Destroy();
             e.ReplaceScore(1);
         },
         "destroyed", "'Score'"},
        {"remove destroyed",
         [](TestEntity& e) {
             e.Destroy();
             e.RemoveComponent(Destroyed);
         },
         "destroyed", "'Destroyed'"},
    };
    for (const MisuseCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Cases leave their entity with components, or destroyed, so each starts from a newly
        // created one.
        TestEntity* entity = context.CreateEntity();
        try {
            c.act(*entity);
            // Reports without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ecs::EntityAlreadyHasComponentException& error) {
            EXPECT_STREQ(c.expectedType, "already");
            EXPECT_NE(std::string(error.what()).find(c.component), std::string::npos);
        } catch (const ecs::EntityDoesNotHaveComponentException& error) {
            EXPECT_STREQ(c.expectedType, "does not");
            EXPECT_NE(std::string(error.what()).find(c.component), std::string::npos);
        } catch (const ecs::EntityIsNotEnabledException& error) {
            EXPECT_STREQ(c.expectedType, "destroyed");
            EXPECT_NE(std::string(error.what()).find(c.component), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(EntityTest, ErrorTextIsMessageLineBreakHint) {
    const ecs::EcsException error("message", "hint");
    EXPECT_STREQ(error.what(), "message\nhint");
}

TEST_F(EntityTest, FailedAddKeepsTheOldRecordAndValues) {
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1, 2);
    ecs::IComponent* before = entity->GetComponent(Position);
    // The check for an occupied slot must come before any value is written, or the record in place
    // would end up holding 7 and 8.
    EXPECT_THROW(entity->AddPosition(7, 8), ecs::EntityAlreadyHasComponentException);
    EXPECT_EQ(entity->GetComponent(Position), before);
    EXPECT_EQ(entity->position().x, 1);
    EXPECT_EQ(entity->position().y, 2);
}

TEST_F(EntityTest, RemovedRecordGoesToThePoolAndComesBackWithItsOldValues) {
    TestEntity* a = context.CreateEntity();
    a->AddPosition(5, 6);
    ecs::IComponent* record = a->GetComponent(Position);
    a->RemoveComponent(Position);
    EXPECT_FALSE(a->HasComponent(Position));
    ASSERT_EQ(context.GetComponentPool(Position).size(), 1u);

    TestEntity* b = context.CreateEntity();
    // The pooled record is handed out uncleared: x is still 5 from its former entity. Whoever
    // creates a component must therefore set every field before use.
    auto* reused = b->CreateComponent<PositionComponent>(Position);
    EXPECT_EQ(reused, record);
    EXPECT_EQ(reused->x, 5);
    EXPECT_TRUE(context.GetComponentPool(Position).empty());
}

TEST_F(EntityTest, ReplaceReturnsTheDisplacedRecordUnlessItIsTheSameObject) {
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(1);
    ecs::IComponent* first = entity->GetComponent(Score);
    // Equal values are not compared: the entity gets a different record and the old one goes to
    // the pool.
    entity->ReplaceScore(1);
    EXPECT_NE(entity->GetComponent(Score), first);
    ASSERT_EQ(context.GetComponentPool(Score).size(), 1u);
    EXPECT_EQ(context.GetComponentPool(Score).back(), first);
    // Also empties the pool, so the check after the next replace shows whether that call put
    // anything in.
    EXPECT_EQ(context.CreateEntity()->CreateComponent<ScoreComponent>(Score), first);

    ecs::IComponent* current = entity->GetComponent(Score);
    // Here the old and the new record are one object. Pooling it would let another entity receive
    // a record that is still attached to this one.
    entity->ReplaceComponent(Score, current);
    EXPECT_TRUE(context.GetComponentPool(Score).empty());
    EXPECT_EQ(entity->GetComponent(Score), current);
}

TEST_F(EntityTest, ReplaceWithNothingRemovesAndOnAnEmptySlotDoesNothing) {
    TestEntity* entity = context.CreateEntity();
    // Nothing to remove and nothing to add, so there is no error, unlike RemoveComponent on an
    // absent slot.
    entity->ReplaceComponent(Name, nullptr);
    EXPECT_FALSE(entity->HasComponent(Name));
    entity->AddName("a");
    entity->ReplaceComponent(Name, nullptr);
    EXPECT_FALSE(entity->HasComponent(Name));
    EXPECT_EQ(context.GetComponentPool(Name).size(), 1u);
}

TEST_F(EntityTest, HasComponentsAndIndices) {
    TestEntity* entity = context.CreateEntity();
    entity->AddScore(1);
    entity->isDestroyed(true);
    // The entity has the flag and a score but no name, so the first pair passes the all-of test,
    // while the second passes the any-of test alone.
    const int both[] = {Destroyed, Score};
    const int withName[] = {Name, Score};
    EXPECT_TRUE(entity->HasComponents(both));
    EXPECT_FALSE(entity->HasComponents(withName));
    EXPECT_TRUE(entity->HasAnyComponent(withName));
    // The list is in ascending slot order, although the score was added before the flag.
    EXPECT_EQ(entity->GetComponentIndices(), (std::vector<int>{Destroyed, Score}));
    // An unknown slot is simply absent when asked about, but fetching from it is an error.
    EXPECT_FALSE(entity->HasComponent(99));
    EXPECT_THROW(entity->GetComponent(99), std::out_of_range);
}

TEST_F(EntityTest, DestroyRemovesEveryComponentAndFailsTheSecondTime) {
    TestEntity* entity = context.CreateEntity();
    entity->AddName("n");
    entity->AddScore(3);
    entity->Destroy();
    EXPECT_TRUE(entity->GetComponentIndices().empty());
    // Destroying hands each record to the pool of its own slot, just as a plain removal does.
    EXPECT_EQ(context.GetComponentPool(Name).size(), 1u);
    EXPECT_EQ(context.GetComponentPool(Score).size(), 1u);
    EXPECT_THROW(entity->Destroy(), ecs::EntityIsAlreadyDestroyedException);
    EXPECT_EQ(context.count(), 0);
}

TEST_F(EntityTest, RetainTwiceByOneOwnerAndReleaseByANonOwnerFail) {
    TestEntity* entity = context.CreateEntity();
    // Owners are told apart by address alone; both hold 0, which plays no part.
    int owner = 0;
    int other = 0;
    entity->Retain(&owner);
    EXPECT_THROW(entity->Retain(&owner), ecs::EntityIsAlreadyRetainedByOwnerException);
    EXPECT_THROW(entity->Release(&other), ecs::EntityIsNotRetainedByOwnerException);
    // Neither failed call may alter the count, so it is still 1 from the first retain.
    EXPECT_EQ(entity->retainCount(), 1);
    entity->Release(&owner);
    EXPECT_EQ(entity->retainCount(), 0);
    EXPECT_THROW(entity->Release(&owner), ecs::EntityIsNotRetainedByOwnerException);
}

// The first owners are held in the entity itself, further ones apart: every mix of the two must
// count, find and release the same way, whatever the release order.
TEST_F(EntityTest, ManyOwnersReleaseInAnyOrder) {
    // Each list is one round: its length is the number of owners, retained as 0, 1, 2 and so on,
    // and its entries are the order of release. {1, 3, 0, 2} retains four owners and lets the
    // second go first, leaving a gap among those held.
    const std::vector<std::vector<int>> releaseOrders = {
        {0}, {1, 0}, {0, 1, 2}, {2, 1, 0}, {1, 3, 0, 2}, {0, 4, 1, 3, 2}, {4, 3, 2, 1, 0}};
    int owners[5] = {};
    for (const std::vector<int>& order : releaseOrders) {
        TestEntity* entity = context.CreateEntity();
        for (std::size_t i = 0; i < order.size(); ++i) {
            entity->Retain(&owners[i]);
        }
        // Each owner must be found wherever it is stored, so a second retain fails for the last
        // one as well as the first.
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_THROW(entity->Retain(&owners[i]), ecs::EntityIsAlreadyRetainedByOwnerException);
        }
        // Destroyed while still retained, so the entity must wait for its last owner before it can
        // be reused.
        entity->Destroy();
        int released = 0;
        for (int owner : order) {
            // Checked before each release: while at least one owner is left, the entity must not
            // be on offer.
            EXPECT_EQ(context.reusableEntitiesCount(), 0);
            entity->Release(&owners[owner]);
            ++released;
            EXPECT_EQ(entity->retainCount(), static_cast<int>(order.size()) - released);
            EXPECT_FALSE(entity->IsRetainedBy(&owners[owner]));
            // A repeated release must fail without touching the count, including after the last
            // owner has gone and the entity is already reusable.
            EXPECT_THROW(entity->Release(&owners[owner]), ecs::EntityIsNotRetainedByOwnerException);
        }
        for (int owner = 0; owner < static_cast<int>(order.size()); ++owner) {
            EXPECT_FALSE(entity->IsRetainedBy(&owners[owner]));
        }
        EXPECT_EQ(context.reusableEntitiesCount(), 1);
        EXPECT_EQ(context.CreateEntity(), entity);
        // With no owner left it is reusable at once. The CreateEntity of the next round takes it
        // out again, so the count of reusable entities is back at 0 there.
        entity->Destroy();
    }
}

TEST_F(EntityTest, RetainedDestroyedEntityIsReusedOnlyAfterItsLastRelease) {
    TestEntity* held = context.CreateEntity();
    int a = 0;
    int b = 0;
    held->Retain(&a);
    held->Retain(&b);
    held->Destroy();
    // The held entity is destroyed but has two owners, so this creation must use another object.
    TestEntity* other = context.CreateEntity();
    EXPECT_NE(other, held);
    held->Release(&a);
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    held->Release(&b);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    EXPECT_EQ(context.CreateEntity(), held);
}

TEST_F(EntityTest, DebugOptionNeverReusesEntities) {
    context.SetReuseEntities(false);
    TestEntity* first = context.CreateEntity();
    first->Destroy();
    TestEntity* second = context.CreateEntity();
    EXPECT_NE(second, first);
    // The destroyed entity is still read here, so the context has to keep the object alive even
    // though it will not hand it out again.
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
}

TEST_F(EntityTest, SharedFlagInstancePassesThroughThePoolAndIsNeverFreedByTheContext) {
    {
        TestContext local;
        TestEntity* a = local.CreateEntity();
        a->isDestroyed(true);
        // Setting a flag that is already set is accepted, unlike adding a component twice.
        a->isDestroyed(true);
        // The flag carries no values, so every entity that has it points to one static instance
        // instead of a record of its own.
        EXPECT_EQ(a->GetComponent(Destroyed), &TestEntity::destroyedComponent);
        a->isDestroyed(false);
        TestEntity* b = local.CreateEntity();
        b->isDestroyed(true);
        EXPECT_EQ(b->GetComponent(Destroyed), &TestEntity::destroyedComponent);
        b->Destroy();
    }  // the pool holds the static instance here; destroying the context must not free it
    TestContext again;
    // A fresh context can still attach the static instance after the first one has gone.
    again.CreateEntity()->isDestroyed(true);
}

TEST_F(EntityTest, TextFormNamesIndexAndContext) {
    TestEntity* entity = context.CreateEntity();
    EXPECT_EQ(entity->ToString(), "Entity_0 of Test");
}

}  // namespace
}  // namespace ecs_test
