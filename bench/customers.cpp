// BM_TryLocateFiltered: a filtered station search over 32 counters, half of them busy and half
// of them filtered away. Target: under 1 us.
// BM_QueuePlaces30: the places of every customer in a 30-long line. Target: under 5 us.
// BM_SpawnCycle: one pooled customer spawned and removed again.
// BM_ShopCustomers60: 60 shop customers cycling through 4 stocked showcases and 4 staffed
// counters: spawn ticks, states, queue places, station searches, item flights, checkout and
// pay. Goals are reached at once (the navigation crowd is measured apart). Target: under 50 us
// per frame, state changes and pooled re-spawns included.
// All four count heap allocations, which must be zero.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "Modules/CustomerSystem/Dispatching/TransformQueue.h"
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/CustomerSystem/CustomerShop/VMCustomerShop.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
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

// Gives the hook an empty body, so the queue and spawn benchmarks run the shared customer code
// without the work of a concrete kind.
class BenchCustomer : public ACustomer {
protected:
    void OnInitDone() override {}
};

// Puts its customer on its goal every frame.
class GoalTeleport : public Core::MVVM::ZelBehaviour {
public:
    // The customer is looked up on the first update and then kept, so later frames pay only for
    // the pointer test. One without a pool manager is left where it stands, and its navigation
    // target is not read.
    void Update() override {
        if (!customer) customer = gameObject().GetComponent<ACustomer>();
        if (!customer || !customer->PoolManager.Get()) return;
        transform().SetPosition(customer->NavigationTarget.Value().Position);
    }
    ACustomer* customer = nullptr;
};

// Runs the body once untimed, then compares the allocation counter around the whole timed loop.
// The failure test uses the total and not the average: 3 allocations in 1000 runs report 0.003 per
// run and still fail. Everything the body captures must stay valid across repeated calls.
template <class F>
void CountAllocations(benchmark::State& state, F&& body) {
    body();  // first-use caches (component look-ups, the spline's length table)
    const long long before = bench::Allocations();
    long long runs = 0;
    for (auto _ : state) {
        body();
        ++runs;
    }
    // Taken before the counter entry and any error text are created, since those may allocate too.
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_run"] = runs ? static_cast<double>(allocations) / static_cast<double>(runs) : 0;
    if (allocations != 0) state.SkipWithError("allocated");
}

// Puts the spline, the queue and the dispatcher on one object. The first knot keeps its default
// position and the second is moved to x = 30. The reference returned is to a component of the
// engine's object, so it must not be used after DestroyAll.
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
        // Even indices are serving, which makes 16 of the 32 counters busy and leaves index 1 as
        // the first idle one.
        c.IsServing.SetValue(i % 2 == 0);
        d.items.emplace_back(&c);
    }
    // The filter compares addresses and refuses just this counter, the first idle one in the list,
    // so a search has to settle on another.
    const ModelCashbox* skipped = d.items[1].Get();
    CountAllocations(state, [&] {
        ModelCashbox* got = nullptr;
        const bool found = d.TryLocate(got, [skipped](ModelCashbox& c) { return &c != skipped; });
        // Without these two calls the optimizer could drop results that nothing else reads.
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(got);
    });
    engine.DestroyAll();
}
BENCHMARK(BM_TryLocateFiltered);

// One timed run asks for the places of the whole line, so the reported time covers 30 calls: 5
// microseconds would be about 167 ns a customer. Queueing happens once in the setup and is not
// measured.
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
    // Declared before the engine, which holds a pointer to it through the options, so the sink is
    // destroyed after the engine.
    engine::StderrLogSink quiet(engine::LogLevel::Warning);  // spawn and leave lines are not formatted
    options.logSink = &quiet;
    engine::Engine engine(options);
    engine::GameObject& templateObject = engine.CreateGameObject("BenchCustomer");
    auto kind = std::make_unique<CustomerPoolManager>();
    kind->prefab = &templateObject.AddComponent<BenchCustomer>();
    kind->maxAmount.levels = {100};
    kind->Enable();
    auto& point = engine.CreateGameObject("Spawn").AddComponent<CustomerSpawnPoint>();
    // Each customer is removed before the next is spawned, so these calls have at most one out at
    // a time, far below the limit of 100. Spawn's result is dereferenced at once, so the limit
    // must leave room for it.
    for (int i = 0; i < 4; ++i) kind->Remove(*kind->Spawn(point));
    CountAllocations(state, [&] { kind->Remove(*kind->Spawn(point)); });
    engine.DestroyAll();
}
BENCHMARK(BM_SpawnCycle);


// Sets up the whole shop before the spawn point: stock and wait points, the showcase line, the
// checkout with its counters, and the exit. Customers then come from the pool by timer, and a
// timed frame is the restocking plus one engine frame.
void BM_ShopCustomers60(benchmark::State& state) {
    using Modules::CustomerSystem::CustomerExitPoint;
    using Modules::CustomerSystem::CustomerShop::OrderVariantUnlocker;
    using Modules::CustomerSystem::CustomerShop::VMCustomerShop;
    using Modules::CustomerSystem::Dispatching::CustomerDispatcherShowcaseWaitPoints;
    using Modules::Stacking::Core::StackableDefinition;
    using Modules::Stacking::Core::VMStack;
    using Modules::Stacking::Core::VMStackable;
    using Modules::Stacking::Core::VMStackableBatchMulti;
    constexpr int kCustomers = 60, kShowcases = 4, kCounters = 4;

    engine::EngineOptions options;
    engine::StderrLogSink quiet(engine::LogLevel::Exception);  // the counters have no coin stacks
    options.logSink = &quiet;
    engine::Engine engine(options);
    auto burger = std::make_unique<StackableDefinition>();
    engine::GameObject& itemObject = engine.CreateGameObject("Burger");
    itemObject.SetActive(false);
    burger->prefab = &itemObject.AddComponent<VMStackable>();
    burger->weight = 1;
    // The scene has no OrderVariantUnlocker component, so the burger is entered in the unlocked
    // set directly.
    engine.Facility<OrderVariantUnlocker::UnlockedSet>().Add(burger.get());

    engine::GameObject& templateObject = engine.CreateGameObject("Shopper");
    auto& shopper = templateObject.AddComponent<VMCustomerShop>();
    auto& carried = templateObject.AddComponent<VMStack>();
    carried.channelCapacity.levels = {4};
    carried.capacityBooster.commonValue = 1;
    shopper.stack = &carried;
    shopper.orderVariants = {burger.get()};
    // Its look-up by ACustomer finds the VMCustomerShop on the same object. This is what brings
    // customers to their goals without a navigation crowd.
    templateObject.AddComponent<GoalTeleport>();

    std::vector<VMStackableBatchMulti*> showcases;
    for (int i = 0; i < kShowcases; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Showcase");
        go.transform().SetPosition(glm::vec3(4.0f * i, 0, 10));
        auto& batch = go.AddComponent<VMStackableBatchMulti>();
        batch.allowed.emplace_back(burger.get());
        // The batch and the showcase's table are given the same 16, twice the restocking mark of 8
        // used in the frame step below.
        batch.Capacity.SetValue(16);
        go.AddComponent<Modules::StackableShowcase::ComponentStackableShowcase>().capacityTable.levels = {16};
        for (int w = 0; w < 3; ++w) {
            engine::GameObject& point = engine.CreateGameObject("Wait point");
            point.transform().SetParent(&go.transform(), false);
            // Three points stand 1 apart in front of each showcase, and showcases are 4 apart, so
            // no two points coincide: showcase 2 has them at x = 8, 9 and 10. The position is
            // written after parenting, so attaching the point cannot shift it.
            point.transform().SetPosition(glm::vec3(4.0f * i + w, 0, 8));
            point.AddComponent<Modules::StackableShowcase::CustomerWaitPoint>();
        }
        showcases.push_back(&batch);
    }
    {
        engine::GameObject& go = engine.CreateGameObject("Showcase line");
        auto& spline = go.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        a.position = glm::vec3(0, 0, 6);
        b.position = glm::vec3(0, 0, -20);
        spline.SetKnots({a, b});
        // The spline runs 26 units, from z = 6 to z = -20. Sixty steps of 0.02 add up to 1.2
        // units, so a line holding every customer still fits.
        go.AddComponent<TransformQueue>().step = 0.02f;
        go.AddComponent<CustomerDispatcherShowcaseWaitPoints>();
    }
    // This node is shared by the counters' cashier, sleep and upgrade settings and by the spawn
    // condition further down. Changing its progress therefore affects both checkout and arrivals.
    auto cashier = std::make_unique<Modules::Progression::ProgressionNode>();
    cashier->guid = "bench_cashier";
    cashier->Enable();
    cashier->Progress.SetValue(1);
    CustomerDispatcherCashbox& checkout = MakeDispatcher(engine);
    checkout.Queue().step = 0.02f;
    checkout.productVariants = {burger.get()};
    for (int i = 0; i < kCounters; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Counter");
        // Kept inactive until the cashier fields are set, so the counter wakes with its full
        // configuration.
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(4.0f * i, 0, -4));
        auto& counter = go.AddComponent<ModelCashbox>();
        counter.nodeCashier = cashier.get();
        counter.cashierSleepAllowed.node = cashier.get();
        counter.cashierSleepAllowed.range = {1, 0, false};  // never sleeps
        counter.nodeCashierUpgrade.node = cashier.get();
        counter.nodeCashierUpgrade.levels = {{1.0f}};
        go.SetActive(true);
        checkout.items.emplace_back(&counter);
    }
    engine.CreateGameObject("Exit").AddComponent<CustomerExitPoint>();

    auto kind = std::make_unique<CustomerPoolManager>();
    kind->SetId("customer_bench");
    kind->prefab = &shopper;
    // With no noise the spawn cadence is regular, and 60 customers need at least 60 * 0.02 = 1.2
    // seconds to arrive.
    kind->timer.minCooldown = 0.02f;
    kind->timer.noiseSpread = 0;
    kind->maxAmount.levels = {kCustomers};
    kind->unlockCondition.node = cashier.get();
    kind->unlockCondition.range = {0, 100, false};
    kind->Enable();
    engine.CreateGameObject("Spawn").AddComponent<CustomerSpawnPoint>().poolManagers.emplace_back(kind.get());

    // Keeps every showcase stocked.
    auto frame = [&] {
        // Adds at most one burger per showcase and frame: a batch at 7 goes to 8 and is then left
        // alone until something is taken. This runs inside the timed loop, so spawning the items
        // counts towards both the time and the allocations.
        for (VMStackableBatchMulti* batch : showcases)
            if (batch->Amount.Value() < 8) batch->Append(*burger->Spawn());
        engine.Frame();
    };
    for (int i = 0; i < 1200; ++i) frame();  // full house, pools and lines grown
    // An empty shop would be fast and allocate nothing, so the figures mean something only if
    // customers did arrive during the warm-up.
    if (kind->CurrentCount() == 0) state.SkipWithError("nobody came");

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    // The head count after the last frame, not an average over the run.
    state.counters["customers"] = kind->CurrentCount();
    // The burger definition, the cashier node and the pool manager are destroyed before the
    // engine, as they are declared after it. The scene objects that point at them must be gone by
    // then.
    engine.DestroyAll();
}
BENCHMARK(BM_ShopCustomers60);

}  // namespace

// Both classes sit in the anonymous namespace above, yet can be named here without qualification
// because this is the same translation unit.
ENGINE_REGISTER_COMPONENT(BenchCustomer, "BenchCustomer");
ENGINE_REGISTER_COMPONENT(GoalTeleport, "GoalTeleport");

BENCHMARK_MAIN();
