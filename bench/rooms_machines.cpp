// BM_RoomsMachinesFrame: one frame of 20 fitting rooms and 20 washing machines in steady use,
// each with a stand-in customer that reserves it, uses it to the end and leaves, and a player
// that resumes whatever stops. The machines' customers carry nothing, so a machine runs empty
// (loading and unloading are still stepped). Reports microseconds per frame and heap
// allocations per steady-state frame (must be zero).
// BM_MarkingWalk: one reservation's marking walk over 40 rooms (target: under 2 us).
// BM_LaundryCustomers60: 60 self-service laundry customers cycling through 4 undressing rooms,
// 4 washers, 4 ironers, 4 dressing rooms and 4 staffed counters: states, lines, station
// searches, the clothes' flights in and out of the machines, spawns and removals. Goals are
// reached at once; a stand-in player resumes whatever stops. Target: under 60 us per frame and
// no heap allocation per steady-state frame.
#include <benchmark/benchmark.h>

#include <vector>

#include <memory>

#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "Modules/CustomerSystem/CustomerLaundry/VMCustomerLaundry.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "Modules/CustomerSystem/Dispatching/TransformQueue.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/SelfServiceMachine/CustomerDispatcherSelfServiceMachine.h"
#include "Modules/CustomerRooms/ServiceFittingRooms.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/ServiceSelfMachines.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/TypeRegistry.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules;

// Drives fitting rooms, self-service machines and a whole laundry through many frames and checks
// that warm frames do not allocate. In the first benchmark RoomUser and MachineUser act as
// customers, small state machines stepped once before each engine frame. BM_MarkingWalk changes a
// single counter and times what that sets off. The laundry benchmark builds stations, lines,
// counters and a spawner in code, then lets real customer components run while LaundryGoalTeleport
// replaces walking. Each scene is destroyed explicitly while the definitions it points to are
// still alive.
struct NullSink final : engine::ILogSink {
    void Write(const engine::LogEntry&) override {}
};

// A customer's use of one room, as the shop customer's dressing states drive it.
struct RoomUser {
    // Set by the benchmark before the first Step, which uses it without a null check.
    CustomerRooms::FittingRoom* room = nullptr;
    // 0 waits for a free room, 1 holds a reservation, 2 is being served.
    int phase = 0;
    void Step() {
        // A stop is handled before the phase and uses up the whole step, so the phase resumes
        // where it was on the next call.
        if (room->IsStopped.Value()) {
            room->IsStopped.SetValue(false);  // the player's hold
            return;
        }
        switch (phase) {
            case 0:
                if (!room->CheckAvailabile()) return;
                room->IsReserved.SetValue(true);
                phase = 1;
                return;
            case 1:
                // The reservation turns into use one step after it was made, so an engine frame
                // runs with the room reserved but not yet in progress, as it does when a customer
                // is on the way.
                room->IsReserved.SetValue(false);
                room->InProgress.SetValue(true);
                room->StartServiceTimer();
                phase = 2;
                return;
            default:
                if (!room->IsServiceCompleted.Value()) return;
                // The timer is reset before the room is given up, so the next round does not begin
                // with the old completed state. Phase 0 then competes for the room again.
                room->ResetServiceTimer();
                room->InProgress.SetValue(false);
                phase = 0;
        }
    }
};

// The machine's counterpart of RoomUser, with two more phases because clothes go in before the
// service and come out after it: 0 waits, 1 is reserved, 2 loads, 3 is served, 4 unloads. Each
// Step makes at most one transition, so a full cycle takes at least five steps. Both pointers must
// be set before the first call.
struct MachineUser {
    SelfServiceMachine::ModelSelfServiceMachine* machine = nullptr;
    Stacking::Core::VMStack* stack = nullptr;
    int phase = 0;
    void Step() {
        if (machine->IsStopped.Value()) {
            machine->IsStopped.SetValue(false);
            return;
        }
        switch (phase) {
            case 0:
                if (!machine->CheckAvailabile()) return;
                machine->IsReserved.SetValue(true);
                phase = 1;
                return;
            case 1:
                machine->IsReserved.SetValue(false);
                machine->IsUsed.SetValue(true);
                machine->LoadStack(*stack, 0.3f, 0.1f);
                phase = 2;
                return;
            case 2:
                // Service starts only once the stack is loaded, even though the stack here is
                // empty: the loading still has to be stepped by the engine.
                if (!machine->IsStackLoaded.Value()) return;
                machine->StartService();
                phase = 3;
                return;
            case 3:
                if (!machine->IsCompleted.Value()) return;
                machine->UnloadStack(*stack, 0.2f);
                phase = 4;
                return;
            default:
                // Both conditions are needed: the machine must report itself unloaded and have no
                // unloading still running before IsUsed is cleared and another cycle can begin.
                if (!machine->IsUnloaded() || machine->IsUnloading()) return;
                machine->IsUsed.SetValue(false);
                phase = 0;
        }
    }
};

void BM_RoomsMachinesFrame(benchmark::State& state) {
    NullSink sink;
    engine::EngineOptions options;
    options.logSink = &sink;
    engine::Engine engine(options);
    // Sized up front, so the loops below fill the users in place and the step lambda can go over
    // them without growing anything.
    std::vector<RoomUser> rooms(20);
    std::vector<MachineUser> machines(20);
    for (auto& user : rooms) {
        auto& go = engine.CreateGameObject("Room");
        // The room is configured while its object is inactive, so it is enabled with its final
        // duration.
        go.SetActive(false);
        user.room = &go.AddComponent<CustomerRooms::FittingRoom>();
        user.room->_duration = 1.0f;
        go.SetActive(true);
    }
    engine.CreateGameObject("Rooms").AddComponent<CustomerRooms::ServiceFittingRooms>();
    for (auto& user : machines) {
        auto& go = engine.CreateGameObject("Machine");
        user.machine = &go.AddComponent<SelfServiceMachine::ModelSelfServiceMachine>();
        user.machine->_duration = 1.0f;
        user.machine->_upgradeDuration = 0.5f;
        user.stack = &engine.CreateGameObject("Customer").AddComponent<Stacking::Core::VMStack>();
    }
    engine.CreateGameObject("Machines").AddComponent<SelfServiceMachine::ServiceSelfMachines>();
    auto step = [&] {
        for (auto& user : rooms) user.Step();
        for (auto& user : machines) user.Step();
    };
    // Users act first and the engine second, in the same order as in the timed loop. The 1,200
    // rounds let every room and machine go through its cycle before allocations are counted.
    for (int i = 0; i < 1200; ++i) step(), engine.Frame();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        step();
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    engine.DestroyAll();
}
BENCHMARK(BM_RoomsMachinesFrame)->Unit(benchmark::kMicrosecond);

void BM_MarkingWalk(benchmark::State& state) {
    NullSink sink;
    engine::EngineOptions options;
    options.logSink = &sink;
    engine::Engine engine(options);
    std::vector<CustomerRooms::FittingRoom*> rooms;
    for (int i = 0; i < 40; ++i) {
        auto& go = engine.CreateGameObject("Room");
        rooms.push_back(&go.AddComponent<CustomerRooms::FittingRoom>());
    }
    engine.CreateGameObject("Rooms").AddComponent<CustomerRooms::ServiceFittingRooms>();
    CustomerRooms::FittingRoom& counted = *rooms[0];
    for (auto _ : state) {
        // A reservation that is not a fifth: the walk visits every room and marks none.
        counted.PassedCustomersCount.SetValue(counted.PassedCustomersCount.Value() % 4 + 1);
    }
    engine.DestroyAll();
}
BENCHMARK(BM_MarkingWalk)->Unit(benchmark::kMicrosecond);

// Puts its customer on its goal every frame.
class LaundryGoalTeleport : public Core::MVVM::ZelBehaviour {
public:
    // The customer is looked up on the first update and kept. One without a pool manager is left
    // where it stands; the others jump straight to their current target, so no time goes into
    // walking.
    void Update() override {
        if (!customer) customer = gameObject().GetComponent<CustomerSystem::ACustomer>();
        if (!customer || !customer->PoolManager.Get()) return;
        transform().SetPosition(customer->NavigationTarget.Value().Position);
    }
    CustomerSystem::ACustomer* customer = nullptr;
};

// A line object along +z from `at` with dispatcher D.
template <class D>
D& MakeLine(engine::Engine& engine, glm::vec3 at) {
    // The object is returned inactive. The caller fills in the dispatcher's type and items and
    // must then activate it, or the line stays out of play.
    engine::GameObject& go = engine.CreateGameObject("Line");
    go.SetActive(false);
    auto& spline = go.AddComponent<engine::SplineContainer>();
    engine::BezierKnot a, b;
    a.position = at;
    // The second knot lies 20 units lower on z, so a line made at z 8 runs to z -12.
    b.position = at - glm::vec3(0, 0, 20);
    spline.SetKnots({a, b});
    go.AddComponent<CustomerSystem::Dispatching::TransformQueue>().step = 0.02f;
    return go.AddComponent<D>();
}

void BM_LaundryCustomers60(benchmark::State& state) {
    using CustomerRooms::CustomerDispatcherFitting;
    using CustomerRooms::DressingType;
    using CustomerRooms::FittingRoom;
    using SelfServiceMachine::CustomerDispatcherSelfServiceMachine;
    using SelfServiceMachine::ModelSelfServiceMachine;
    using SelfServiceMachine::SelfMachineType;
    using Stacking::Core::StackableDefinition;
    using Stacking::Core::VMStack;
    using Stacking::Core::VMStackable;
    constexpr int kCustomers = 60, kStations = 4;

    engine::EngineOptions options;
    engine::StderrLogSink quiet(engine::LogLevel::Warning);  // spawn and leave lines are not formatted
    options.logSink = &quiet;
    // Declared after the sink, so the engine is destroyed first and its log sink outlives it.
    engine::Engine engine(options);
    auto shirt = std::make_unique<StackableDefinition>();
    engine::GameObject& itemObject = engine.CreateGameObject("Shirt");
    // Kept inactive because it serves only as the prefab from which shirts are made, not as an
    // item in the scene.
    itemObject.SetActive(false);
    shirt->prefab = &itemObject.AddComponent<VMStackable>();
    shirt->weight = 1;

    engine::GameObject& templateObject = engine.CreateGameObject("Launderer");
    auto& launderer = templateObject.AddComponent<CustomerSystem::CustomerLaundry::VMCustomerLaundry>();
    auto& carried = templateObject.AddComponent<VMStack>();
    carried.channelCapacity.levels = {4};
    carried.capacityBooster.commonValue = 1;
    launderer.stack = &carried;
    launderer.clothesVariants = {shirt.get()};
    launderer.selfService = true;
    templateObject.AddComponent<LaundryGoalTeleport>();

    std::vector<FittingRoom*> rooms;
    std::vector<ModelSelfServiceMachine*> machines;
    // Builds one line and four rooms at x 0, 2, 4 and 6, with the line starting 2 units before
    // them on z. The line is activated last, when its items are complete. The rooms also go into
    // the shared list that the frame lambda and the visit count use.
    auto fitting = [&](DressingType type, float z) {
        auto& line = MakeLine<CustomerDispatcherFitting>(engine, glm::vec3(0, 0, z - 2));
        line.type = type;
        line.productVariants = {shirt.get()};
        for (int i = 0; i < kStations; ++i) {
            engine::GameObject& go = engine.CreateGameObject("Room");
            go.SetActive(false);
            go.transform().SetPosition(glm::vec3(2.0f * i, 0, z));
            auto& room = go.AddComponent<FittingRoom>();
            room._duration = 1.0f;
            // The same shirt definition is used by the customers, the lines and the stations, so
            // what is carried matches what each station accepts.
            room._targetStackables = {shirt.get()};
            go.SetActive(true);
            line.items.emplace_back(&room);
            rooms.push_back(&room);
        }
        line.gameObject().SetActive(true);
    };
    auto machinesOf = [&](SelfMachineType type, float z) {
        auto& line = MakeLine<CustomerDispatcherSelfServiceMachine>(engine, glm::vec3(0, 0, z - 2));
        line.type = type;
        for (int i = 0; i < kStations; ++i) {
            engine::GameObject& go = engine.CreateGameObject("Machine");
            go.SetActive(false);
            go.transform().SetPosition(glm::vec3(2.0f * i, 0, z));
            auto& machine = go.AddComponent<ModelSelfServiceMachine>();
            // The machine and its line get the same type; a washer in the ironing line would not
            // match the step its customers are on.
            machine._type = type;
            machine._duration = 1.0f;
            machine._upgradeDuration = 0.5f;
            machine._targetStackables = {shirt.get()};
            go.SetActive(true);
            line.items.emplace_back(&machine);
            machines.push_back(&machine);
        }
        line.gameObject().SetActive(true);
    };
    // Stations follow the customer's route at 10-unit spacing: undress at z 10, wash at 20, iron
    // at 30, dress at 40, and the counters below at 50.
    fitting(DressingType::Undress, 10);
    machinesOf(SelfMachineType::Washing, 20);
    machinesOf(SelfMachineType::Ironing, 30);
    fitting(DressingType::Dress, 40);
    engine.CreateGameObject("Rooms").AddComponent<CustomerRooms::ServiceFittingRooms>();
    engine.CreateGameObject("Washers").AddComponent<SelfServiceMachine::ServiceSelfMachines>();
    engine.CreateGameObject("Ironers").AddComponent<SelfServiceMachine::ServiceSelfMachines>()._filter = SelfMachineType::Ironing;

    // One node with progress 1 serves every counter as cashier, sleep condition and upgrade, and
    // also the unlock condition of the customer pool. Changing its progress affects all of them at
    // once.
    auto cashier = std::make_unique<Progression::ProgressionNode>();
    cashier->guid = "bench_cashier";
    cashier->Enable();
    cashier->Progress.SetValue(1);
    auto& checkout = MakeLine<CustomerSystem::Dispatching::CustomerDispatcherCashbox>(engine, glm::vec3(0, 0, 48));
    for (int i = 0; i < kStations; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Counter");
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(2.0f * i, 0, 50));
        auto& counter = go.AddComponent<CustomerSystem::ModelCashbox>();
        counter.nodeCashier = cashier.get();
        counter.cashierSleepAllowed.node = cashier.get();
        counter.cashierSleepAllowed.range = {1, 0, false};  // never sleeps
        counter.nodeCashierUpgrade.node = cashier.get();
        counter.nodeCashierUpgrade.levels = {{0.5f}};
        // Each counter gets a batch object of its own, so payments at different counters do not
        // share one pile.
        counter.batch = &engine.CreateGameObject("Coins").AddComponent<Looting::ModelLootableBatch>();
        go.SetActive(true);
        checkout.items.emplace_back(&counter);
    }
    checkout.gameObject().SetActive(true);
    engine.CreateGameObject("Exit").AddComponent<CustomerSystem::CustomerExitPoint>();

    auto kind = std::make_unique<CustomerSystem::CustomerPoolManager>();
    kind->SetId("customer_bench");
    kind->prefab = &launderer;
    kind->timer.minCooldown = 0.05f;
    // No noise on the cooldown keeps the spawn rhythm even, which makes runs easier to compare.
    kind->timer.noiseSpread = 0;
    kind->maxAmount.levels = {kCustomers};
    kind->unlockCondition.node = cashier.get();
    // The cashier node's progress of 1 lies between 0 and 100, so the customers are unlocked from
    // the start.
    kind->unlockCondition.range = {0, 100, false};
    kind->Enable();
    engine.CreateGameObject("Spawn").AddComponent<CustomerSystem::CustomerSpawnPoint>().poolManagers.emplace_back(kind.get());

    // The stand-in player's holds.
    auto frame = [&] {
        // Stops raised during one frame are released before the next, so a stopped station loses
        // little time and the lines keep moving.
        for (FittingRoom* room : rooms)
            if (room->IsStopped.Value()) room->IsStopped.SetValue(false);
        for (ModelSelfServiceMachine* machine : machines)
            if (machine->IsStopped.Value()) machine->IsStopped.SetValue(false);
        engine.Frame();
    };
    // Full house, pools and lines grown, and every customer's state objects made once.
    for (int i = 0; i < 6000; ++i) frame();
    // An error set before the timed loop makes it run no iterations, so the code below still
    // executes but measures nothing.
    if (kind->CurrentCount() == 0) state.SkipWithError("nobody came");
    // The rooms have already served customers during warm-up. This baseline is subtracted later:
    // 900 before and 940 after gives 40 visits in the timed part.
    int32_t passed = 0;
    for (FittingRoom* room : rooms) passed += room->PassedCustomersCount.Value();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    int32_t after = 0;
    for (FittingRoom* room : rooms) after += room->PassedCustomersCount.Value();
    state.counters["customers"] = kind->CurrentCount();
    // Undressing and dressing rooms are both in the list, so a customer who finishes the route
    // adds two visits. A value near zero would show that the crowd had stalled.
    state.counters["room_visits"] = after - passed;
    // The pool, cashier node and shirt are locals freed before the engine, so the customers and
    // stations that point at them must go first.
    engine.DestroyAll();
}
BENCHMARK(BM_LaundryCustomers60)->Unit(benchmark::kMicrosecond);

}  // namespace

// Placed outside the anonymous namespace, yet it can still name the class, because both are in the
// same translation unit.
ENGINE_REGISTER_COMPONENT(LaundryGoalTeleport, "LaundryGoalTeleport");

BENCHMARK_MAIN();
