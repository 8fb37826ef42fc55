// BM_TryLocateFiltered: a filtered station search over 32 counters, half of them busy and half
// of them filtered away. Target: under 1 us.
// BM_QueuePlaces30: the places of every customer in a 30-long line. Target: under 5 us.
// BM_SpawnCycle: one pooled customer spawned and removed again. All three count heap
// allocations, which must be zero.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "Modules/CustomerSystem/Dispatching/TransformQueue.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/TypeRegistry.h"

#include "AllocationCounter.h"

namespace {

using Modules::CustomerSystem::ACustomer;
using Modules::CustomerSystem::CustomerPoolManager;
using Modules::CustomerSystem::CustomerSpawnPoint;
using Modules::CustomerSystem::ModelCashbox;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherCashbox;
using Modules::CustomerSystem::Dispatching::TransformQueue;

class BenchCustomer : public ACustomer {
protected:
    void OnInitDone() override {}
};

template <class F>
void CountAllocations(benchmark::State& state, F&& body) {
    body();  // first-use caches (component look-ups, the spline's length table)
    const long long before = bench::Allocations();
    long long runs = 0;
    for (auto _ : state) {
        body();
        ++runs;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_run"] = runs ? static_cast<double>(allocations) / static_cast<double>(runs) : 0;
    if (allocations != 0) state.SkipWithError("allocated");
}

CustomerDispatcherCashbox& MakeDispatcher(engine::Engine& engine) {
    engine::GameObject& go = engine.CreateGameObject("Dispatcher");
    auto& spline = go.AddComponent<engine::SplineContainer>();
    engine::BezierKnot a, b;
    b.position = glm::vec3(30, 0, 0);
    spline.SetKnots({a, b});
    go.AddComponent<TransformQueue>();
    return go.AddComponent<CustomerDispatcherCashbox>();
}

void BM_TryLocateFiltered(benchmark::State& state) {
    engine::Engine engine;
    CustomerDispatcherCashbox& d = MakeDispatcher(engine);
    for (int i = 0; i < 32; ++i) {
        auto& c = engine.CreateGameObject("Counter").AddComponent<ModelCashbox>();
        c.IsServing.SetValue(i % 2 == 0);
        d.items.emplace_back(&c);
    }
    const ModelCashbox* skipped = d.items[1].Get();
    CountAllocations(state, [&] {
        ModelCashbox* got = nullptr;
        const bool found = d.TryLocate(got, [skipped](ModelCashbox& c) { return &c != skipped; });
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(got);
    });
    engine.DestroyAll();
}
BENCHMARK(BM_TryLocateFiltered);

void BM_QueuePlaces30(benchmark::State& state) {
    engine::Engine engine;
    CustomerDispatcherCashbox& d = MakeDispatcher(engine);
    std::vector<ACustomer*> line;
    for (int i = 0; i < 30; ++i) {
        line.push_back(&engine.CreateGameObject("Walker").AddComponent<BenchCustomer>());
        d.Enqueue(*line.back());
    }
    CountAllocations(state, [&] {
        for (ACustomer* c : line) {
            auto place = d.GetPosition(*c);
            benchmark::DoNotOptimize(place);
        }
    });
    engine.DestroyAll();
}
BENCHMARK(BM_QueuePlaces30);

void BM_SpawnCycle(benchmark::State& state) {
    engine::EngineOptions options;
    engine::StderrLogSink quiet(engine::LogLevel::Warning);  // spawn and leave lines are not formatted
    options.logSink = &quiet;
    engine::Engine engine(options);
    engine::GameObject& templateObject = engine.CreateGameObject("BenchCustomer");
    auto kind = std::make_unique<CustomerPoolManager>();
    kind->prefab = &templateObject.AddComponent<BenchCustomer>();
    kind->maxAmount.levels = {100};
    kind->Enable();
    auto& point = engine.CreateGameObject("Spawn").AddComponent<CustomerSpawnPoint>();
    for (int i = 0; i < 4; ++i) kind->Remove(*kind->Spawn(point));
    CountAllocations(state, [&] { kind->Remove(*kind->Spawn(point)); });
    engine.DestroyAll();
}
BENCHMARK(BM_SpawnCycle);

}  // namespace

ENGINE_REGISTER_COMPONENT(BenchCustomer, "BenchCustomer");

BENCHMARK_MAIN();
