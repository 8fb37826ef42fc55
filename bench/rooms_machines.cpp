// BM_RoomsMachinesFrame: one frame of 20 fitting rooms and 20 washing machines in steady use,
// each with a stand-in customer that reserves it, uses it to the end and leaves, and a player
// that resumes whatever stops. The machines' customers carry nothing, so a machine runs empty
// (loading and unloading are still stepped). Reports microseconds per frame and heap
// allocations per steady-state frame (must be zero).
// BM_MarkingWalk: one reservation's marking walk over 40 rooms (target: under 2 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerRooms/ServiceFittingRooms.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/ServiceSelfMachines.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules;

struct NullSink final : engine::ILogSink {
    void Write(const engine::LogEntry&) override {}
};

// A customer's use of one room, as the shop customer's dressing states drive it.
struct RoomUser {
    CustomerRooms::FittingRoom* room = nullptr;
    int phase = 0;
    void Step() {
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
                room->IsReserved.SetValue(false);
                room->InProgress.SetValue(true);
                room->StartServiceTimer();
                phase = 2;
                return;
            default:
                if (!room->IsServiceCompleted.Value()) return;
                room->ResetServiceTimer();
                room->InProgress.SetValue(false);
                phase = 0;
        }
    }
};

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
    std::vector<RoomUser> rooms(20);
    std::vector<MachineUser> machines(20);
    for (auto& user : rooms) {
        auto& go = engine.CreateGameObject("Room");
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

}  // namespace

BENCHMARK_MAIN();
