// Stack workers under load: 30 sources and 30 targets, each source holding 20 items of two
// kinds. BM_WorkersSearching: the source choice of 10 empty-handed workers at once (every
// source passes every test, so each search walks the whole set and draws from the table);
// BM_WorkersCarrying: one tick of 10 workers walking to their sources. Both report heap
// allocations per frame, which must be zero (the choice tables are the workers' own).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/StackWorker/BatchWorkerSourceMulti.h"
#include "Modules/StackWorker/BatchWorkerTargetMulti.h"
#include "Modules/StackWorker/SWorkerCollect.h"
#include "Modules/StackWorker/SWorkerFindSource.h"
#include "Modules/StackWorker/VMStackWorker.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using Modules::StackWorker::BatchWorkerSourceMulti;
using Modules::StackWorker::BatchWorkerTargetMulti;
using Modules::StackWorker::SWorkerCollect;
using Modules::StackWorker::SWorkerFindSource;
using Modules::StackWorker::VMStackWorker;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStack;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

// Keep kWorkers at or below kPlaces: BM_WorkersCarrying hands worker i the entry sources[i]
// without a bounds check.
constexpr int kWorkers = 10, kPlaces = 30, kItems = 20;

void ReportAllocations(benchmark::State& state, long long allocations, long long frames) {
    bench::ReportSteadyAllocations(state, allocations, frames);
}

// Declare a World after its engine, as both benchmarks do, so that it is destroyed first and drops
// its definitions while the engine still exists. The pointers in sources and workers don't own
// their components.
struct World {
    explicit World(engine::Engine& engine) {
        // Both definitions need their prefab before the source loop below calls Spawn on them.
        for (auto* type : {burger.get(), fries.get()}) {
            engine::GameObject& item = engine.CreateGameObject("Item");
            item.SetActive(false);
            type->prefab = &item.AddComponent<VMStackable>();
            type->weight = 1;
        }
        for (int i = 0; i < kPlaces; ++i) {
            // Sources stand at z = 10, targets at z = -10 and workers on z = 0. Worker 0 starts 10
            // units from source 0; worker 9, at x = 27, starts about 13.5 from source 9 at x = 18.
            VMStackableBatchMulti& source = MakeBatch(engine, glm::vec3(2.0f * i, 0, 10), 30);
            // Every third item is fries: n = 0, 3, ... 18 gives 7 fries and 13 burgers. The 20
            // items fit in the capacity of 30.
            for (int n = 0; n < kItems; ++n) source.Append(*(n % 3 ? burger : fries)->Spawn());
            sources.push_back(&source.gameObject().AddComponent<BatchWorkerSourceMulti>());
            MakeBatch(engine, glm::vec3(2.0f * i, 0, -10), 100).gameObject().AddComponent<BatchWorkerTargetMulti>();
        }
        for (int i = 0; i < kWorkers; ++i) {
            engine::GameObject& go = engine.CreateGameObject("Worker");
            // The worker stays inactive until its child stack, capacity and load variants are in
            // place; it is switched on just before Init.
            go.SetActive(false);
            go.transform().SetPosition(glm::vec3(3.0f * i, 0, 0));
            engine::GameObject& stackObject = engine.CreateGameObject("Stack");
            stackObject.transform().SetParent(&go.transform(), false);
            auto& stack = stackObject.AddComponent<VMStack>();
            stack.channelCapacity.levels = {10};
            stack.capacityBooster.commonValue = 1;
            auto& worker = go.AddComponent<VMStackWorker>();
            worker.loadVariants = {engine::Ref<StackableDefinition>(burger.get()), engine::Ref<StackableDefinition>(fries.get())};
            go.SetActive(true);
            worker.Init(worker.Tf(), &worker.Tf(), &worker.Tf());
            workers.push_back(&worker);
        }
        // This 30 counts frames and is unrelated to kPlaces.
        for (int i = 0; i < 30; ++i) engine.Frame();  // the items landed
    }
    ~World() {
        burger.reset();
        fries.reset();
    }

    // Usable from the constructor body because burger and fries, though declared last, are
    // initialised before that body runs.
    VMStackableBatchMulti& MakeBatch(engine::Engine& engine, glm::vec3 at, int32_t capacity) {
        engine::GameObject& go = engine.CreateGameObject("Batch");
        go.transform().SetPosition(at);
        auto& batch = go.AddComponent<VMStackableBatchMulti>();
        batch.allowed = {engine::Ref<StackableDefinition>(burger.get()), engine::Ref<StackableDefinition>(fries.get())};
        batch.Capacity.SetValue(capacity);
        return batch;
    }

    std::unique_ptr<StackableDefinition> burger = std::make_unique<StackableDefinition>();
    std::unique_ptr<StackableDefinition> fries = std::make_unique<StackableDefinition>();
    std::vector<BatchWorkerSourceMulti*> sources;
    std::vector<VMStackWorker*> workers;
};

void BM_WorkersSearching(benchmark::State& state) {
    engine::Engine engine;
    World world(engine);
    auto frame = [&] {
        int found = 0;
        // The comparison binds tighter than +=, so each worker that gets a source adds 1.
        // DoNotOptimize then keeps the compiler from discarding the searches as unused.
        for (VMStackWorker* worker : world.workers) found += SWorkerFindSource::ChooseSource(*worker) != nullptr;
        benchmark::DoNotOptimize(found);
    };
    for (int i = 0; i < 10; ++i) frame();  // the choice tables have grown
    // Read after the warm-up, so that building the world and growing the tables stay out of the
    // difference reported below.
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    ReportAllocations(state, bench::Allocations() - before, frames);
}
BENCHMARK(BM_WorkersSearching)->Unit(benchmark::kMicrosecond);

// The measured loop calls TickUpdate directly and never engine.Frame, so the time covers the ten
// worker ticks and no other engine work.
void BM_WorkersCarrying(benchmark::State& state) {
    engine::Engine engine;
    World world(engine);
    // Each worker walks to a source of its own, still out of its radius.
    for (size_t i = 0; i < world.workers.size(); ++i)
        world.workers[i]->FSM.SetState(std::make_shared<SWorkerCollect>(world.sources[i]));
    auto frame = [&] {
        for (VMStackWorker* worker : world.workers) worker->TickUpdate();
    };
    for (int i = 0; i < 10; ++i) frame();
    // The collect states made with make_shared are allocated before this reading and so are not
    // counted.
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    ReportAllocations(state, bench::Allocations() - before, frames);
}
// One iteration ticks all ten workers: a reported 5 microseconds would mean 0.5 per worker.
BENCHMARK(BM_WorkersCarrying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
