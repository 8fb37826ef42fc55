// The tween engine and the object pools under load. Reports nanoseconds per advanced tween step
// at 1,000, 10,000 and 100,000 running queues beside a plain struct array doing the same work,
// allocations when starting a queue from warm pools (also with no other queue running),
// nanoseconds per pooled spawn-and-return
// (also with many idle objects), and heap allocations per steady-state frame (which must be zero).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZCurve.h"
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
    bench::ReportSteadyAllocations(state, allocations, frames);
}

// `count` looped one-second tweens at 60 frames per second: each frame advances every tween
// once, and every second each one finishes and goes round to the back of its queue.
void BM_RunningTweens(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    float sink = 0;
    std::vector<std::shared_ptr<EZQueue>> queues;
    queues.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        queues.push_back(EZ::Spawn());
        queues.back()->Loop().Tween(1.0f + 0.001f * static_cast<float>(i % 100),
                                    [&sink](const EZData& d) { sink += d.QuadOut(); });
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
    state.counters["ns_per_step"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportAllocations(state, allocations, frames);
    for (auto& q : queues) q->Clear();
}
BENCHMARK(BM_RunningTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The floor to compare with: a plain array of structs advancing the same looped tweens and
// easing one float each, plus an empty engine frame, in the same run.
void BM_PlainTweens(benchmark::State& state) {
    engine::Engine engine;
    struct Tween {
        float t;
        float duration;
    };
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Tween> tweens(count);
    for (size_t i = 0; i < count; ++i) tweens[i] = {0, 1.0f + 0.001f * static_cast<float>(i % 100)};
    float sink = 0;
    const float dt = 1.0f / 60;
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        for (Tween& tw : tweens) {
            tw.t += dt;
            if (tw.t >= tw.duration) tw.t -= tw.duration;
            sink += Core::EZTween::EZCurve::QuadOut(tw.t / tw.duration);
        }
        ++frames;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_step"] = benchmark::Counter(static_cast<double>(frames) * static_cast<double>(count),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Starting a short queue while 1,000 others run, once the pools are warm: no allocation.
void BM_StartQueueWarm(benchmark::State& state) {
    engine::Engine engine;
    float sink = 0;
    std::vector<std::shared_ptr<EZQueue>> running;
    for (int i = 0; i < 1000; ++i) {
        running.push_back(EZ::Spawn());
        running.back()->Loop().Tween(1, [&sink](const EZData& d) { sink += d.Linear; });
    }
    auto start = [&sink] {
        EZ::Spawn()->Delay(0.05f).Tween(0.1f, [&sink](const EZData& d) { sink += d.Linear; }).Call([&sink] { sink += 1; });
    };
    for (int i = 0; i < 64; ++i) {
        for (int k = 0; k < 8; ++k) start();
        engine.Frame();
    }
    for (int i = 0; i < 30; ++i) engine.Frame();  // every short queue has ended
    const long long before = bench::Allocations();
    long long started = 0;
    for (auto _ : state) {
        for (int k = 0; k < 8; ++k) start();
        engine.Frame();
        started += 8;
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(sink);
    state.counters["allocs_per_start"] = static_cast<double>(allocations) / static_cast<double>(started);
    if (allocations != 0) state.SkipWithError("starting a queue allocated");
    for (auto& q : running) q->Clear();
}
BENCHMARK(BM_StartQueueWarm)->Unit(benchmark::kMicrosecond);

// Starting a queue when none runs (the runner has ended and starts again), until it ends:
// no allocation once the first such start has warmed the pools.
void BM_StartQueueAfterIdle(benchmark::State& state) {
    engine::Engine engine;
    float sink = 0;
    auto run = [&] {
        EZ::Spawn()->Tween(0.05f, [&sink](const EZData& d) { sink += d.Linear; }).Call([&sink] { sink += 1; });
        for (int i = 0; i < 5; ++i) engine.Frame();  // the queue and its runner have ended
    };
    run();
    const long long before = bench::Allocations();
    long long started = 0;
    for (auto _ : state) {
        run();
        ++started;
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(sink);
    state.counters["allocs_per_start"] = static_cast<double>(allocations) / static_cast<double>(started);
    if (allocations != 0) state.SkipWithError("starting a queue after an idle spell allocated");
}
BENCHMARK(BM_StartQueueAfterIdle)->Unit(benchmark::kMicrosecond);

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
