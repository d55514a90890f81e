// Instruction counts of the ECS hot paths, for bench/ecs/instructions.sh. Run under callgrind
// with --collect-atstart=no: only the measured rounds are collected (a first round, not
// measured, fills the pools and tables), so the totals divide cleanly into a figure per entity
// (per call for the lookup). Heap allocations made while measuring are counted too.
//
//   ecs_instructions <create_destroy|add_remove|replace|iterate|lookup> <entities> <rounds>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "test_context.hpp"

namespace {

using ecs::Matcher;
using ecs_test::Name;
using ecs_test::Position;
using ecs_test::Score;
using ecs_test::TestContext;
using ecs_test::TestEntity;

bool measuring = false;
long allocations = 0;

std::vector<TestEntity*> MakeEntities(TestContext& context, long count) {
    std::vector<TestEntity*> entities;
    entities.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        entities.push_back(context.CreateEntity());
    }
    return entities;
}

// Runs round() once unmeasured, then `rounds` times measured.
template <class Round>
void Measure(long rounds, Round&& round) {
    round();
    measuring = true;
    CALLGRIND_TOGGLE_COLLECT;
    for (long i = 0; i < rounds; ++i) {
        round();
    }
    CALLGRIND_TOGGLE_COLLECT;
    measuring = false;
}

long CreateDestroy(long count, long rounds) {
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position, Score}));
    std::vector<TestEntity*> entities(static_cast<std::size_t>(count));
    Measure(rounds, [&] {
        for (long i = 0; i < count; ++i) {
            TestEntity* entity = context.CreateEntity();
            entity->AddPosition(static_cast<int>(i), 1);
            entity->AddScore(2);
            entities[static_cast<std::size_t>(i)] = entity;
        }
        for (TestEntity* entity : entities) {
            entity->Destroy();
        }
    });
    return group.count();
}

long AddRemove(long count, long rounds) {
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Score}));
    const std::vector<TestEntity*> entities = MakeEntities(context, count);
    Measure(rounds, [&] {
        for (TestEntity* entity : entities) {
            entity->AddScore(1);
        }
        for (TestEntity* entity : entities) {
            entity->RemoveComponent(Score);
        }
    });
    return group.count();
}

long Replace(long count, long rounds) {
    TestContext context;
    auto collector = context.CreateCollector(Matcher::AllOf({Score}));
    const std::vector<TestEntity*> entities = MakeEntities(context, count);
    for (TestEntity* entity : entities) {
        entity->AddScore(0);
    }
    collector->ClearCollectedEntities();
    int value = 0;
    Measure(rounds, [&] {
        ++value;
        for (TestEntity* entity : entities) {
            entity->ReplaceScore(value);
        }
        collector->ClearCollectedEntities();
    });
    return value;
}

long Iterate(long count, long rounds) {
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position, Score}));
    for (TestEntity* entity : MakeEntities(context, count)) {
        entity->AddPosition(1, 2);
        entity->AddScore(3);
        entity->AddName("unused");
    }
    long sum = 0;
    Measure(rounds, [&] {
        for (TestEntity* entity : group) {
            sum += entity->position().x + entity->score().value;
        }
    });
    return sum;
}

// `count` lookups per round of a group that already exists, the matcher built per call.
long Lookup(long count, long rounds) {
    TestContext context;
    context.GetGroup(Matcher::AllOf({Name, Position, Score}));
    long found = 0;
    Measure(rounds, [&] {
        for (long i = 0; i < count; ++i) {
            found += context.GetGroup(Matcher::AllOf({Score, Position, Name})).count();
        }
    });
    return found;
}

}  // namespace

void* operator new(std::size_t size) {
    if (measuring) {
        ++allocations;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <case> <entities> <rounds>\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const long count = std::atol(argv[2]);
    const long rounds = std::atol(argv[3]);
    long result = 0;
    if (name == "create_destroy") {
        result = CreateDestroy(count, rounds);
    } else if (name == "add_remove") {
        result = AddRemove(count, rounds);
    } else if (name == "replace") {
        result = Replace(count, rounds);
    } else if (name == "iterate") {
        result = Iterate(count, rounds);
    } else if (name == "lookup") {
        result = Lookup(count, rounds);
    } else {
        std::fprintf(stderr, "unknown case '%s'\n", name.c_str());
        return 2;
    }
    std::printf("allocations %.3f per operation (result %ld)\n",
                static_cast<double>(allocations) / static_cast<double>(count * rounds), result);
    return 0;
}
