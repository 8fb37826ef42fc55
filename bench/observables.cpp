// Observable notification and entity-set walks: nanoseconds per call and heap allocations per
// steady-state call (which must be zero).
//   BM_ObservableNotify/N: one ObservableData<int> change delivered to N method listeners.
//   BM_EntitySetWalk: one newest-first walk over an entity set of 1,000 components.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ObservableData.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

// Times change delivery and set iteration with one recipe: build the fixture, read the allocation
// counter, run the timed loop, read the counter again and pass the difference to
// ReportAllocations, which fails the run on any allocation. Setup stays outside the counted
// stretch. Both loops feed a sum that goes to DoNotOptimize, so the compiler cannot drop the
// measured work.
struct Counter {
    long long sum = 0;
    void OnValue(int value) { sum += value; }
};

struct Member : engine::Behaviour {
    int weight = 1;
};

// The check uses the raw total, not the average: one allocation in a million calls shows as
// 0.000001 yet still fails the run.
void ReportAllocations(benchmark::State& state, long long allocations, long long calls) {
    state.counters["allocs_per_call"] = calls ? static_cast<double>(allocations) / static_cast<double>(calls) : 0;
    if (allocations != 0) state.SkipWithError("steady-state calls allocated");
}

void BM_ObservableNotify(benchmark::State& state) {
    const auto listeners = static_cast<size_t>(state.range(0));
    std::vector<Counter> receivers(listeners);
    Core::MVVM::ObservableData<int> data(0);
    // Listeners are registered by address, so receivers gets its full size first and must not grow
    // afterwards.
    for (auto& r : receivers) data.AddListener<&Counter::OnValue>(&r);
    int value = 0;
    data.SetValue(++value);  // warm up

    const long long before = bench::Allocations();
    long long calls = 0;
    for (auto _ : state) {
        data.SetValue(++value);
        ++calls;
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(receivers.front().sum);
    ReportAllocations(state, allocations, calls);
}
BENCHMARK(BM_ObservableNotify)->Arg(1)->Arg(8)->Arg(64);

void BM_EntitySetWalk(benchmark::State& state) {
    engine::Engine engine;
    Core::DependencyManagement::EntitySet<Member> set;
    constexpr int kMembers = 1000;
    for (int i = 0; i < kMembers; ++i) set.Add(&engine.CreateGameObject("m").AddComponent<Member>());

    const long long before = bench::Allocations();
    long long calls = 0;
    long long total = 0;
    for (auto _ : state) {
        for (Member* m : set) total += m->weight;
        ++calls;
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(total);
    // Every weight is 1, so 3 walks over 1,000 members must total 3,000.
    if (total != calls * kMembers) state.SkipWithError("a walk missed members");
    // kIsRate divides by elapsed time and kInvert turns that over, leaving time per member: 1,000
    // walks in 1 ms are 1,000,000 members, or 1 ns each.
    state.counters["ns_per_member"] = benchmark::Counter(static_cast<double>(calls) * kMembers,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportAllocations(state, allocations, calls);
}
BENCHMARK(BM_EntitySetWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
