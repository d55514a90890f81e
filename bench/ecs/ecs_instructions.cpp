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

#include "ecs_cases.hpp"

namespace {

bool measuring = false;
long allocations = 0;

// Runs a first round unmeasured (it fills pools and tables), then `rounds` rounds measured.
template <class Case>
long Measure(long count, long rounds) {
    Case measured(count);
    long result = measured.Round();
    measuring = true;
    CALLGRIND_TOGGLE_COLLECT;
    for (long i = 0; i < rounds; ++i) {
        result += measured.Round();
    }
    CALLGRIND_TOGGLE_COLLECT;
    measuring = false;
    return result;
}

}  // namespace

// The replacements pair malloc with free themselves; GCC, seeing `free` reached from an inlined
// `delete`, takes it for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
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
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <case> <entities> <rounds>\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const long count = std::atol(argv[2]);
    const long rounds = std::atol(argv[3]);
    long result = 0;
    using namespace ecs_bench;
    if (name == "create_destroy") {
        result = Measure<CreateDestroyTwoComponents>(count, rounds);
    } else if (name == "add_remove") {
        result = Measure<AddRemoveComponent>(count, rounds);
    } else if (name == "replace") {
        result = Measure<ReplaceWithGroupAndCollector>(count, rounds);
    } else if (name == "iterate") {
        result = Measure<IterateGroupReadTwoComponents>(count, rounds);
    } else if (name == "lookup") {
        result = Measure<LookupGroupMatcherPerCall>(count, rounds);
    } else {
        std::fprintf(stderr, "unknown case '%s'\n", name.c_str());
        return 2;
    }
    std::printf("allocations %.3f per operation (result %ld)\n",
                static_cast<double>(allocations) / static_cast<double>(count * rounds), result);
    return 0;
}
