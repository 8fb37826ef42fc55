// BM_FoodBeltFrame: one frame of a 24-slot food belt, every slot holding a dish, with 12 seated
// customers each eating a dish (eating takes long, so the load holds still); its time is one
// whole frame and heap allocations per steady-state frame, which must be zero. Target: under
// 5 us for the belt's own work.
// BM_SideCustomersFrame: the full load: the same belt, two vending lines (one of each copy) of 10
// customers before a dozing cashier, and 3 couriers going round a hatch whose shelf is topped up
// every frame, so hand-overs, pooled items, ray tests and state changes run all the time. Target:
// under 30 us for their logic; zero allocations per steady-state frame.
// BM_FoodBeltLogic and BM_SideCustomersLogic: the same loads with the engine's phase timing on,
// which splits each frame into the logic (every phase but the physics sync and step and the
// crowd step) and those two. logic_us is the logic's share of the frame's thread CPU time (a
// shared machine preempts the thread, and the phases' wall clock counts that too); update_us is
// the Update phase's share alone (the models' own steps, without the engine's fixed per-frame
// work). The timing reads the clock once per phase, which these variants carry and the
// whole-frame ones do not: logic_net_us is logic_us less the measured cost of the reads that
// fall in the logic's phases. The wall times follow as logic_wall_us, physics_wall_us and
// crowd_wall_us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "Modules/Courier/ComponentCourierSpawner.h"
#include "Modules/Courier/ModelCashboxCourier.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/Customers/FoodConveyor/FoodConveyorCustomerSpawnPoint.h"
#include "Modules/Customers/FoodConveyor/ModelCustomerFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyor.h"
#include "Modules/Customers/FoodConveyor/ModelFoodConveyorSeat.h"
#include "Modules/Customers/Vending/CustomerVendingSpawnPoint.h"
#include "Modules/Customers/Vending/ModelCashboxVending.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"
#include "Modules/Customers/Vending/ServiceCustomerVendingSpawner.h"
#include "Modules/Customers/VendingAlt/CustomerVendingSpawnPoint.h"
#include "Modules/Customers/VendingAlt/ModelCashboxVendingAlt.h"
#include "Modules/Customers/VendingAlt/ModelCustomerVendingAlt.h"
#include "Modules/Customers/VendingAlt/ServiceCustomerVendingAltSpawner.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Splines/SplineContainer.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::Customers::FoodConveyor;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStackable;

// A 24-slot belt, every slot holding a dish, and 12 seats whose customers eat for good.
void MakeBelt(engine::Engine& engine, StackableDefinition& dish) {
    constexpr int kSlots = 24, kSeats = 12;
    engine::GameObject& beltObject = engine.CreateGameObject("Belt");
    beltObject.SetActive(false);
    auto& belt = beltObject.AddComponent<ModelFoodConveyor>();
    belt.slotsAmount = kSlots;
    belt.conveyorSpeed = 0.0f;  // the dishes hold still
    engine::GameObject& splineObject = engine.CreateGameObject("Spline");
    splineObject.transform().SetParent(&beltObject.transform());
    auto& spline = splineObject.AddComponent<engine::SplineContainer>();
    engine::BezierKnot a, b, c;
    b.position = glm::vec3(12, 0, 0);
    c.position = glm::vec3(6, 0, 6);
    spline.SetKnots({a, b, c});
    spline.SetClosed(true);
    beltObject.SetActive(true);
    for (int i = 0; i < kSlots; ++i) belt.Content[static_cast<size_t>(i)] = dish.Spawn();

    engine::GameObject& customerPrefab = engine.CreateGameObject("Customer");
    customerPrefab.SetActive(false);
    auto& customerTemplate = customerPrefab.AddComponent<ModelCustomerFoodConveyor>();
    for (int s = 0; s < kSeats; ++s) {
        engine::GameObject& go = engine.CreateGameObject("Seat");
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(static_cast<float>(s), 0, -3));
        auto& seat = go.AddComponent<ModelFoodConveyorSeat>();
        seat.conveyor = &belt;
        seat.eatSeconds = 1e7f;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        seat.hitbox = &box;
        seat.foodAnchor = &go.transform();
        seat.seatAnchor = &go.transform();
        go.SetActive(true);
        engine::GameObject& pointObject = engine.CreateGameObject("Point");
        auto& point = pointObject.AddComponent<FoodConveyorCustomerSpawnPoint>();
        engine::GameObject& customerObject = engine.CreateGameObject("Customer");
        auto& customer = customerObject.AddComponent<ModelCustomerFoodConveyor>();
        customer.Init(customerTemplate, point, seat, 3);
        seat.Dish = dish.Spawn();
    }
}

std::unique_ptr<StackableDefinition> MakeDish(engine::Engine& engine, const char* name) {
    auto dish = std::make_unique<StackableDefinition>();
    engine::GameObject& prefab = engine.CreateGameObject(name);
    prefab.SetActive(false);
    dish->prefab = &prefab.AddComponent<VMStackable>();
    dish->weight = 1;
    return dish;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Sums the measured frames' phase times into the logic, the physics and the crowd.
class PhaseSplit {
public:
    explicit PhaseSplit(engine::Engine& engine) : _engine(engine) {
        constexpr int kReads = 20000;
        const double start = ThreadCpuSeconds();
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(std::chrono::steady_clock::now());
        _clockRead = (ThreadCpuSeconds() - start) / kReads;
        _engine.SetPhaseTiming(true);
        _cpuStart = ThreadCpuSeconds();
    }
    ~PhaseSplit() { _engine.SetPhaseTiming(false); }

    void AddFrame() {
        const engine::FramePhaseTimes& times = _engine.phaseTimes();
        for (size_t i = 0; i < engine::kFramePhaseCount; ++i) {
            const auto phase = static_cast<engine::FramePhase>(i);
            if (phase == engine::FramePhase::Physics) _physics += times.seconds[i];
            if (phase == engine::FramePhase::Crowd) _crowd += times.seconds[i];
            if (phase == engine::FramePhase::Update) _update += times.seconds[i];
            if (IsLogic(phase)) _logic += times.seconds[i];
        }
        ++_frames;
    }

    void Report(benchmark::State& state) const {
        if (_frames == 0) return;
        const double frames = static_cast<double>(_frames);
        const double wall = _logic + _physics + _crowd;
        const double cpu = ThreadCpuSeconds() - _cpuStart;
        const double logic = wall > 0 ? cpu * (_logic / wall) / frames * 1e6 : 0;
        int logicPhases = 0;
        for (size_t i = 0; i < engine::kFramePhaseCount; ++i) logicPhases += IsLogic(static_cast<engine::FramePhase>(i)) ? 1 : 0;
        state.counters["logic_us"] = logic;
        state.counters["logic_net_us"] = logic - logicPhases * _clockRead * 1e6;
        state.counters["update_us"] = wall > 0 ? cpu * (_update / wall) / frames * 1e6 : 0;
        state.counters["logic_wall_us"] = _logic / frames * 1e6;
        state.counters["physics_wall_us"] = _physics / frames * 1e6;
        state.counters["crowd_wall_us"] = _crowd / frames * 1e6;
    }

private:
    // Drawing is left out too: nothing draws headless.
    static bool IsLogic(engine::FramePhase phase) {
        return phase != engine::FramePhase::Physics && phase != engine::FramePhase::Crowd &&
               phase != engine::FramePhase::Draw;
    }

    engine::Engine& _engine;
    double _clockRead = 0;  // thread CPU seconds per clock read
    double _cpuStart = 0;
    double _logic = 0, _update = 0, _physics = 0, _crowd = 0;
    long long _frames = 0;
};

int EatingSeats() {
    int eating = 0;
    for (const auto& seat : ModelFoodConveyorSeat::Set().Items()) eating += seat.Get()->IsEating() ? 1 : 0;
    return eating;
}

void RunBelt(benchmark::State& state, bool split) {
    engine::Engine engine;
    auto dish = MakeDish(engine, "Dish");
    MakeBelt(engine, *dish);
    for (int i = 0; i < 60; ++i) engine.Frame();

    std::unique_ptr<PhaseSplit> phases = split ? std::make_unique<PhaseSplit>(engine) : nullptr;
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        if (phases) phases->AddFrame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    if (phases) phases->Report(state);
    phases.reset();
    bench::ReportSteadyAllocations(state, allocations, frames);
    if (EatingSeats() != 12) state.SkipWithError("a seat stopped eating");
    engine.DestroyAll();
}

void BM_FoodBeltFrame(benchmark::State& state) { RunBelt(state, false); }
BENCHMARK(BM_FoodBeltFrame)->Unit(benchmark::kMicrosecond);
void BM_FoodBeltLogic(benchmark::State& state) { RunBelt(state, true); }
BENCHMARK(BM_FoodBeltLogic)->Unit(benchmark::kMicrosecond);

std::unique_ptr<Modules::Progression::ProgressionNode> MakeNode(const char* guid, int level) {
    auto node = std::make_unique<Modules::Progression::ProgressionNode>();
    node->guid = guid;
    node->Enable();
    node->Progress.SetValue(level);
    return node;
}

engine::SplineContainer& MakeLine(engine::Engine& engine, glm::vec3 from, glm::vec3 to) {
    auto& spline = engine.CreateGameObject("Line").AddComponent<engine::SplineContainer>();
    engine::BezierKnot a, b;
    a.position = from;
    b.position = to;
    a.tangentOut = (to - from) / 3.0f;
    b.tangentIn = (from - to) / 3.0f;
    spline.SetKnots({a, b});
    return spline;
}

// A line of 10 before a dozing cashier: the front has its cart full and rages, the rest wait.
template <class Cashbox, class Customer, class Spawner, class Point>
void MakeVendingLine(engine::Engine& engine, StackableDefinition& product, glm::vec3 origin,
                     std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>>& nodes) {
    engine::GameObject& go = engine.CreateGameObject("Counter");
    go.SetActive(false);
    go.transform().SetPosition(origin);
    auto& cashbox = go.AddComponent<Cashbox>();
    cashbox.queueSpline = &MakeLine(engine, origin, origin + glm::vec3(0, 0, -12));
    cashbox.product = &product;
    nodes.push_back(MakeNode("vending_cashier", 1));
    cashbox.nodeCashier = nodes.back().get();
    nodes.push_back(MakeNode("vending_speed", 0));
    cashbox.nodeCashierUpgrade.node = nodes.back().get();
    cashbox.nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{1.0f}};
    nodes.push_back(MakeNode("vending_sleep", 1));
    cashbox.cashierSleepAllowed.node = nodes.back().get();
    cashbox.cashierSleepAllowed.range = {1, 10, false};
    cashbox.cashierActiveTime = {0.0f, 0.0f};  // asleep from the start
    go.SetActive(true);

    engine::GameObject& templateObject = engine.CreateGameObject("VendingCustomer");
    templateObject.SetActive(false);
    templateObject.AddComponent<engine::NavMeshAgent>().stoppingDistance = 0.2f;
    auto& customerTemplate = templateObject.AddComponent<Customer>();
    engine::GameObject& spawnerObject = engine.CreateGameObject("Spawner");
    auto& spawner = spawnerObject.AddComponent<Spawner>();
    nodes.push_back(MakeNode("vending", 1));
    spawner.spawnAfterBuy = nodes.back().get();
    spawner.maxAmount.node = nodes.back().get();
    spawner.maxAmount.levels = {10, 10};
    spawner.demand.node = nodes.back().get();
    spawner.demand.levels = {Core::Utils::IntRange(1, 1), Core::Utils::IntRange(1, 1)};
    spawner.timer.minCooldown = 0.3f;
    spawner.timer.noiseSpread = 0.0f;
    spawner.customerTemplate = &customerTemplate;
    engine::GameObject& pointObject = engine.CreateGameObject("Point");
    pointObject.transform().SetPosition(origin + glm::vec3(0, 0, -14));
    pointObject.AddComponent<Point>();
}

void RunSideCustomers(benchmark::State& state, bool split) {
    namespace V = Modules::Customers::Vending;
    namespace VA = Modules::Customers::VendingAlt;
    using namespace Modules::Courier;
    engine::EngineOptions options;
    engine::StderrLogSink quiet(engine::LogLevel::Warning);  // spawn and leave lines are not formatted
    options.logSink = &quiet;
    engine::Engine engine(options);
    std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>> nodes;
    auto dish = MakeDish(engine, "Dish");
    auto soda = MakeDish(engine, "Soda");
    auto order = MakeDish(engine, "Order");
    engine.Facility<Modules::CustomerSystem::CustomerShop::OrderVariantUnlocker::UnlockedSet>().Add(order.get());

    engine::GameObject& ground = engine.CreateGameObject("Ground");
    ground.transform().SetPosition(glm::vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>().size = glm::vec3(80, 1, 80);
    ground.navigationStatic = true;
    engine::NavigationSettings settings;
    engine.Facility<engine::Navigation>().Bake(engine.scenes().GetActiveScene(), settings);

    MakeBelt(engine, *dish);
    MakeVendingLine<V::ModelCashboxVending, V::ModelCustomerVending, V::ServiceCustomerVendingSpawner,
                    V::CustomerVendingSpawnPoint>(engine, *soda, glm::vec3(-20, 0, 10), nodes);
    MakeVendingLine<VA::ModelCashboxVendingAlt, VA::ModelCustomerVendingAlt, VA::ServiceCustomerVendingAltSpawner,
                    VA::CustomerVendingSpawnPoint>(engine, *soda, glm::vec3(-30, 0, 10), nodes);

    // The hatch: a hired cashier, a short sale, three couriers on 20 m paths at 20 m/s.
    engine::GameObject& hatch = engine.CreateGameObject("Hatch");
    hatch.SetActive(false);
    hatch.transform().SetPosition(glm::vec3(20, 0, 20));
    auto& cashbox = hatch.AddComponent<ModelCashboxCourier>();
    engine::GameObject& shelfObject = engine.CreateGameObject("Shelf");
    shelfObject.transform().SetPosition(glm::vec3(21, 1, 20));
    auto& shelf = shelfObject.AddComponent<Modules::Stacking::Core::VMStackableBatchMulti>();
    shelf.allowed.emplace_back(order.get());
    cashbox.batch = &shelf;
    cashbox.capacity = 12;
    nodes.push_back(MakeNode("courier_cashier", 1));
    cashbox.nodeCashier = nodes.back().get();
    nodes.push_back(MakeNode("courier_speed", 0));
    cashbox.nodeCashierUpgrade.node = nodes.back().get();
    cashbox.nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{0.2f}};
    cashbox.itemCost.entries = {{nodes.back().get(), 0, 4}};
    auto& spawner = hatch.AddComponent<ComponentCourierSpawner>();
    spawner.queueLength = 3;
    spawner.cooldown.minCooldown = 0.0f;
    spawner.cooldown.noiseSpread = 0.0f;
    spawner.demandBySeats.node = nodes.back().get();
    spawner.demandBySeats.levels = {Core::Utils::IntRange(3, 3)};
    spawner.splineEnter = &MakeLine(engine, glm::vec3(20, 0, 0), glm::vec3(20, 0, 20));
    spawner.splineLeave = &MakeLine(engine, glm::vec3(20, 0, 20), glm::vec3(40, 0, 20));
    engine::GameObject& scooter = engine.CreateGameObject("Scooter");
    scooter.SetActive(false);
    scooter.AddComponent<engine::BoxCollider>().size = glm::vec3(0.8f, 1.4f, 1.8f);
    engine::GameObject& scanner = engine.CreateGameObject("Scanner");
    scanner.transform().SetParent(&scooter.transform(), false);
    scanner.transform().SetLocalPosition(glm::vec3(0, 0.6f, 1.0f));
    auto& courierTemplate = scooter.AddComponent<ModelCourier>();
    courierTemplate.queueScanner = &scanner.transform();
    courierTemplate.moveSpeed = 20.0f;
    spawner.templates = {&courierTemplate};
    hatch.SetActive(true);

    // Returns the items it put back: what the couriers took since the last frame.
    auto topUp = [&] {
        int added = 0;
        while (shelf.Amount.Value() < 10) {
            VMStackable* item = order->Spawn();
            if (!item) break;
            shelf.Append(*item);
            ++added;
        }
        return added;
    };
    // Warm up: the lines fill, the couriers go round a few times, the pools and lists grow.
    for (int i = 0; i < 1200; ++i) {
        topUp();
        engine.Frame();
    }
    long long handedOver = 0;

    std::unique_ptr<PhaseSplit> phases = split ? std::make_unique<PhaseSplit>(engine) : nullptr;
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        handedOver += topUp();
        engine.Frame();
        if (phases) phases->AddFrame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    if (phases) phases->Report(state);
    phases.reset();
    bench::ReportSteadyAllocations(state, allocations, frames);
    state.counters["items_per_frame"] = frames ? static_cast<double>(handedOver) / static_cast<double>(frames) : 0;
    // A long run (10 s of frames) has seen many hand-overs; Google Benchmark's first trial runs one frame.
    if (frames >= 600 && handedOver == 0) state.SkipWithError("no hand-over ran");
    if (EatingSeats() != 12) state.SkipWithError("a seat stopped eating");
    if (V::ModelCustomerVending::Set().Count() != 10 || VA::ModelCustomerVendingAlt::Set().Count() != 10)
        state.SkipWithError("a vending line is not 10 long");
    if (ModelCourier::Set().Count() != 3) state.SkipWithError("not 3 couriers");
    engine.DestroyAll();
}
void BM_SideCustomersFrame(benchmark::State& state) { RunSideCustomers(state, false); }
BENCHMARK(BM_SideCustomersFrame)->Unit(benchmark::kMicrosecond);
void BM_SideCustomersLogic(benchmark::State& state) { RunSideCustomers(state, true); }
BENCHMARK(BM_SideCustomersLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
