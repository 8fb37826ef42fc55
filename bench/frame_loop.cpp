// The frame loop over 10,000 components of which 1,000 override Update. Reports nanoseconds
// per updated component and heap allocations per steady-state frame (which must be zero).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};
struct Idle : engine::Behaviour {
    int value = 0;
};

void BM_FrameLoop(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine engine(options);
    constexpr int kObjects = 1000;
    for (int i = 0; i < kObjects; ++i) {
        auto& go = engine.CreateGameObject("o");
        go.AddComponent<Spinner>();
        for (int k = 0; k < 9; ++k) go.AddComponent<Idle>();
    }
    for (int i = 0; i < 3; ++i) engine.Frame();  // starts, first lists
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["ns_per_updated_component"] = benchmark::Counter(
        static_cast<double>(frames) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench::ReportSteadyAllocations(state, allocations, frames);
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
