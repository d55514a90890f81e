// ECS operations per entity, from 2^10 to 2^17 entities. "per_entity" is the time per entity.
// Times vary with the machine's load; instructions.sh counts instructions instead.
#include <benchmark/benchmark.h>

#include <vector>

#include "test_context.hpp"

namespace {

using ecs::Matcher;
using ecs_test::Name;
using ecs_test::Position;
using ecs_test::Score;
using ecs_test::TestContext;
using ecs_test::TestEntity;

void ReportPerEntity(benchmark::State& state, long entities) {
    state.counters["per_entity"] = benchmark::Counter(
        static_cast<double>(entities),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<TestEntity*> MakeEntities(TestContext& context, long count) {
    std::vector<TestEntity*> entities;
    entities.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        entities.push_back(context.CreateEntity());
    }
    return entities;
}

// Create an entity, add two components, destroy it; a group watches both components.
void BM_CreateDestroyTwoComponents(benchmark::State& state) {
    const long count = state.range(0);
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position, Score}));
    std::vector<TestEntity*> entities(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (long i = 0; i < count; ++i) {
            TestEntity* entity = context.CreateEntity();
            entity->AddPosition(static_cast<int>(i), 1);
            entity->AddScore(2);
            entities[static_cast<std::size_t>(i)] = entity;
        }
        for (TestEntity* entity : entities) {
            entity->Destroy();
        }
    }
    benchmark::DoNotOptimize(group.count());
    ReportPerEntity(state, count);
}

// Add one component and remove it again; a group watches it.
void BM_AddRemoveComponent(benchmark::State& state) {
    const long count = state.range(0);
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    const std::vector<TestEntity*> entities = MakeEntities(context, count);
    for (auto _ : state) {
        for (TestEntity* entity : entities) {
            entity->AddScore(1);
        }
        for (TestEntity* entity : entities) {
            entity->RemoveComponent(Score);
        }
    }
    benchmark::DoNotOptimize(group.count());
    ReportPerEntity(state, count);
}

// Replace one component of entities in a group watched by an added-collector, then clear the
// collector as a reactive system would.
void BM_ReplaceWithGroupAndCollector(benchmark::State& state) {
    const long count = state.range(0);
    TestContext context;
    auto collector = context.CreateCollector(Matcher::AllOf({Score}));
    const std::vector<TestEntity*> entities = MakeEntities(context, count);
    for (TestEntity* entity : entities) {
        entity->AddScore(0);
    }
    collector->ClearCollectedEntities();
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (TestEntity* entity : entities) {
            entity->ReplaceScore(value);
        }
        collector->ClearCollectedEntities();
    }
    ReportPerEntity(state, count);
}

// Iterate a group and read two components of each member.
void BM_IterateGroupReadTwoComponents(benchmark::State& state) {
    const long count = state.range(0);
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position, Score}));
    for (TestEntity* entity : MakeEntities(context, count)) {
        entity->AddPosition(1, 2);
        entity->AddScore(3);
        entity->AddName("unused");
    }
    for (auto _ : state) {
        long sum = 0;
        for (TestEntity* entity : group) {
            sum += entity->position().x + entity->score().value;
        }
        benchmark::DoNotOptimize(sum);
    }
    ReportPerEntity(state, count);
}

// Look a group up with its matcher built per call, as systems and tasks do; "per_entity" is
// then the time per lookup.
void BM_LookupGroupMatcherPerCall(benchmark::State& state) {
    const long count = state.range(0);
    TestContext context;
    context.GetGroup(Matcher::AllOf({Name, Position, Score}));
    for (auto _ : state) {
        long found = 0;
        for (long i = 0; i < count; ++i) {
            found += context.GetGroup(Matcher::AllOf({Score, Position, Name})).count();
        }
        benchmark::DoNotOptimize(found);
    }
    ReportPerEntity(state, count);
}

constexpr long kFewest = 1L << 10;
constexpr long kMost = 1L << 17;

BENCHMARK(BM_CreateDestroyTwoComponents)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_AddRemoveComponent)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_ReplaceWithGroupAndCollector)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_IterateGroupReadTwoComponents)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_LookupGroupMatcherPerCall)->Arg(kFewest);

}  // namespace
