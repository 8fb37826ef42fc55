// The tween engine and the object pools under load. Reports nanoseconds per advanced tween step
// with 10,000 running queues, nanoseconds per pooled spawn-and-return, and heap allocations per
// steady-state frame for both (which must be zero).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Core/EZTween/EZ.h"
#include "Core/Pooling/PrefabPool.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

#include "AllocationCounter.h"

namespace {

struct BenchCoin : engine::Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(BenchCoin, "TweensBenchCoin");

namespace {

using Core::EZTween::EZ;
using Core::EZTween::EZData;
using Core::EZTween::EZQueue;

void ReportAllocations(benchmark::State& state, long long allocations, long long frames) {
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("steady-state frames allocated");
}

// 10,000 looped one-second tweens at 60 frames per second: each frame advances every tween
// once, and every second each one finishes and goes round to the back of its queue.
void BM_RunningTweens(benchmark::State& state) {
    engine::Engine engine;
    constexpr int kTweens = 10000;
    float sink = 0;
    std::vector<std::shared_ptr<EZQueue>> queues;
    queues.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        queues.push_back(EZ::Spawn());
        queues.back()->Loop().Tween(1.0f + 0.001f * static_cast<float>(i % 100),
                                    [&sink](const EZData& d) { sink += d.Linear; });
    }
    for (int i = 0; i < 130; ++i) engine.Frame();  // every loop has gone round twice
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_step"] = benchmark::Counter(static_cast<double>(frames) * kTweens,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportAllocations(state, allocations, frames);
    for (auto& q : queues) q->Clear();
}
BENCHMARK(BM_RunningTweens)->Unit(benchmark::kMicrosecond);

// A frame that takes 64 coins from their pool and gives them all back.
void BM_PooledSpawnReturn(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& prototype = engine.CreateGameObject("Coin");
    BenchCoin& coin = prototype.AddComponent<BenchCoin>();
    auto& pool = Core::Pooling::PrefabPool<BenchCoin>::Instance(coin);
    constexpr int kBatch = 64;
    std::vector<BenchCoin*> out;
    out.reserve(kBatch);
    auto cycle = [&] {
        for (int i = 0; i < kBatch; ++i) out.push_back(&pool.Spawn());
        for (BenchCoin* c : out) pool.Remove(c);
        out.clear();
        engine.Frame();
    };
    for (int i = 0; i < 3; ++i) cycle();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        cycle();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["ns_per_spawn_return"] = benchmark::Counter(
        static_cast<double>(frames) * kBatch, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportAllocations(state, allocations, frames);
}
BENCHMARK(BM_PooledSpawnReturn)->Unit(benchmark::kMicrosecond);


// Spawn plus return with `idle` objects waiting in the pool: the object returned last comes
// out and goes back, so the cost must not depend on how many others wait.
void BM_PoolSpawnReturnWithIdle(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& prototype = engine.CreateGameObject("Coin");
    BenchCoin& coin = prototype.AddComponent<BenchCoin>();
    auto& pool = Core::Pooling::PrefabPool<BenchCoin>::Instance(coin);
    const auto idle = static_cast<size_t>(state.range(0));
    std::vector<BenchCoin*> out;
    for (size_t i = 0; i < idle; ++i) out.push_back(&pool.Spawn());
    engine.Frame();  // every coin has started
    for (BenchCoin* c : out) pool.Remove(c);
    engine.Frame();
    const long long before = bench::Allocations();
    long long cycles = 0;
    for (auto _ : state) {
        BenchCoin& c = pool.Spawn();
        pool.Remove(c);
        ++cycles;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["ns_per_spawn_return"] =
        benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportAllocations(state, allocations, cycles);
}
BENCHMARK(BM_PoolSpawnReturnWithIdle)->Arg(16)->Arg(300)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
