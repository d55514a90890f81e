/*
 * Checks an entity context through its public calls: entities are created, destroyed and counted,
 * and the list the context hands back is compared with the expected pointers. A destroyed entity
 * goes into a stock that the next CreateEntity draws from, so the tests look at object identity as
 * well as at counts. Each test builds its own context, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "test_context.hpp"

namespace ecs_test {
namespace {

TEST(ContextTest, DescribesItselfAndPrintsAsItsName) {
    TestContext context;
    EXPECT_EQ(context.name(), "Test");
    EXPECT_EQ(context.totalComponents(), TotalComponents);
    EXPECT_EQ(context.contextInfo().componentNames[Score], "Score");
    EXPECT_EQ(context.contextInfo().componentTypes[Score], typeid(ScoreComponent));
    std::ostringstream text;
    text << context;
    EXPECT_EQ(text.str(), "Test");
}

TEST(ContextTest, StartCreationIndexIsHonoured) {
    ecs::Context<TestEntity> context(TotalComponents, 10, TestInfo());
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 10);
}

TEST(ContextTest, TracksLiveEntitiesInCreationOrder) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    TestEntity* c = context.CreateEntity();
    EXPECT_EQ(context.count(), 3);
    b->Destroy();
    EXPECT_FALSE(context.HasEntity(b));
    EXPECT_TRUE(context.HasEntity(a));
    EXPECT_EQ(context.GetEntities(), (std::vector<TestEntity*>{a, c}));
    TestEntity* d = context.CreateEntity();
    // The object freed as b is handed out again, but it joins at the end: the list reads a, c, d,
    // not a, d, c.
    EXPECT_EQ(d, b);
    EXPECT_EQ(context.GetEntities(), (std::vector<TestEntity*>{a, c, d}));

    TestContext other;
    EXPECT_FALSE(other.HasEntity(a));
}

TEST(ContextTest, ManyCreationsAndDestructionsKeepTheOrder) {
    TestContext context;
    std::vector<TestEntity*> kept;
    for (int i = 0; i < 100; ++i) {
        TestEntity* entity = context.CreateEntity();
        if (i % 3 == 0) {
            // Keeps i = 0, 3, ..., 99, which is 34 of the 100; the others are destroyed before the
            // next creation.
            kept.push_back(entity);
        } else {
            entity->Destroy();
        }
    }
    EXPECT_EQ(context.GetEntities(), kept);
    EXPECT_EQ(context.count(), static_cast<int>(kept.size()));
}

TEST(ContextTest, DestroyAllEntitiesEmptiesGroupsAndContext) {
    TestContext context;
    auto& group = context.GetGroup(ecs::Matcher::AllOf({Score}));
    for (int i = 0; i < 3; ++i) {
        context.CreateEntity()->AddScore(i);
    }
    int removed = 0;
    // Dropping the returned subscription does not end it: the handler still counts all three
    // removals.
    group.OnEntityRemoved.Subscribe([&](auto&, TestEntity*, int, ecs::IComponent*) { ++removed; });
    context.DestroyAllEntities();
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(group.count(), 0);
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(context.reusableEntitiesCount(), 3);
}

}  // namespace
}  // namespace ecs_test
