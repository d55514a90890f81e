#pragma once
// The measured ECS operations, shared by the timed benchmarks and the instruction counts. Each
// case sets its context up when made; Round() does the operation once per entity (per lookup).

#include <memory>
#include <vector>

#include "test_context.hpp"

namespace ecs_bench {

using ecs::Matcher;
using ecs_test::Name;
using ecs_test::Position;
using ecs_test::Score;
using ecs_test::TestContext;
using ecs_test::TestEntity;

inline std::vector<TestEntity*> MakeEntities(TestContext& context, long count) {
    std::vector<TestEntity*> entities;
    entities.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        entities.push_back(context.CreateEntity());
    }
    return entities;
}

// Create an entity, add two components, destroy it; a group watches both components.
struct CreateDestroyTwoComponents {
    explicit CreateDestroyTwoComponents(long count)
        : group(context.GetGroup(Matcher::AllOf({Position, Score}))),
          entities(static_cast<std::size_t>(count)) {}
    long Round() {
        for (std::size_t i = 0; i < entities.size(); ++i) {
            TestEntity* entity = context.CreateEntity();
            entity->AddPosition(static_cast<int>(i), 1);
            entity->AddScore(2);
            entities[i] = entity;
        }
        for (TestEntity* entity : entities) {
            entity->Destroy();
        }
        return group.count();
    }
    TestContext context;
    ecs::Group<TestEntity>& group;
    std::vector<TestEntity*> entities;
};

// Add one component and remove it again; a group watches it.
struct AddRemoveComponent {
    explicit AddRemoveComponent(long count)
        : group(context.GetGroup(Matcher::AllOf({Score}))),
          entities(MakeEntities(context, count)) {}
    long Round() {
        for (TestEntity* entity : entities) {
            entity->AddScore(1);
        }
        for (TestEntity* entity : entities) {
            entity->RemoveComponent(Score);
        }
        return group.count();
    }
    TestContext context;
    ecs::Group<TestEntity>& group;
    std::vector<TestEntity*> entities;
};

// Replace one component of entities in a group watched by an added-collector, then clear the
// collector as a reactive system would.
struct ReplaceWithGroupAndCollector {
    explicit ReplaceWithGroupAndCollector(long count)
        : collector(context.CreateCollector(Matcher::AllOf({Score}))),
          entities(MakeEntities(context, count)) {
        for (TestEntity* entity : entities) {
            entity->AddScore(0);
        }
        collector->ClearCollectedEntities();
    }
    long Round() {
        ++value;
        for (TestEntity* entity : entities) {
            entity->ReplaceScore(value);
        }
        collector->ClearCollectedEntities();
        return value;
    }
    TestContext context;
    std::unique_ptr<ecs::Collector<TestEntity>> collector;
    std::vector<TestEntity*> entities;
    int value = 0;
};

// Iterate a group and read two components of each member.
struct IterateGroupReadTwoComponents {
    explicit IterateGroupReadTwoComponents(long count)
        : group(context.GetGroup(Matcher::AllOf({Position, Score}))) {
        for (TestEntity* entity : MakeEntities(context, count)) {
            entity->AddPosition(1, 2);
            entity->AddScore(3);
            entity->AddName("unused");
        }
    }
    long Round() {
        long sum = 0;
        for (TestEntity* entity : group) {
            sum += entity->position().x + entity->score().value;
        }
        return sum;
    }
    TestContext context;
    ecs::Group<TestEntity>& group;
};

// Look a group up `count` times with its matcher built per call, as systems and tasks do.
struct LookupGroupMatcherPerCall {
    explicit LookupGroupMatcherPerCall(long count) : lookups(count) {
        context.GetGroup(Matcher::AllOf({Name, Position, Score}));
    }
    long Round() {
        long found = 0;
        for (long i = 0; i < lookups; ++i) {
            found += context.GetGroup(Matcher::AllOf({Score, Position, Name})).count();
        }
        return found;
    }
    TestContext context;
    long lookups;
};

}  // namespace ecs_bench
