// ECS operations per entity, from 2^10 to 2^17 entities. "per_entity" is the time per entity
// (per lookup for the lookup). Times vary with the machine's load; instructions.sh counts
// instructions instead.
#include <benchmark/benchmark.h>

#include "ecs_cases.hpp"

namespace {

template <class Case>
void BM_Case(benchmark::State& state) {
    const long count = state.range(0);
    Case measured(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(measured.Round());
    }
    state.counters["per_entity"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

constexpr long kFewest = 1L << 10;
constexpr long kMost = 1L << 17;

using namespace ecs_bench;

BENCHMARK(BM_Case<CreateDestroyTwoComponents>)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_Case<AddRemoveComponent>)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_Case<ReplaceWithGroupAndCollector>)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_Case<IterateGroupReadTwoComponents>)->RangeMultiplier(8)->Range(kFewest, kMost);
BENCHMARK(BM_Case<LookupGroupMatcherPerCall>)->Arg(kFewest);

}  // namespace
