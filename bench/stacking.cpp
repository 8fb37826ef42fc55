// The item world under load. BM_FlightsFrame: 300 items always in flight, half onto 20 carried
// stacks (each holding 5 landed items on its chain), half into 30 batches, with a new flight
// started every frame for a 15th of them (an item taken mid-flight and sent on reuses its own
// tween queue); its time is one frame (the stacks' late updates and every flight step included,
// the physics system detached) and heap allocations per steady-state frame, which must be zero.
// BM_InteractorTick: one interactor tick over 200 registered areas, the stack inside none.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/Stacking/BatchInteraction/BatchInteractionArea.h"
#include "Modules/Stacking/BatchInteraction/ComponentBatchInteractor.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using Modules::Stacking::BatchInteraction::BatchInteractionArea;
using Modules::Stacking::BatchInteraction::BatchInteractionMode;
using Modules::Stacking::BatchInteraction::ComponentBatchInteractor;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStack;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

void ReportAllocations(benchmark::State& state, long long allocations, long long frames) {
    bench::ReportSteadyAllocations(state, allocations, frames);
}

// Fixture shared by both benchmarks: one item definition, one joint prototype, and builders that
// wire carriers and batches to them. Declare it after the engine, as both callers do, so it is
// destroyed first and the definition goes while the engine still exists.
struct World {
    explicit World(engine::Engine& engine) {
        engine::GameObject& item = engine.CreateGameObject("Burger");
        item.SetActive(false);
        burger->prefab = &item.AddComponent<VMStackable>();
        burger->weight = 1;
        engine::GameObject& jointObject = engine.CreateGameObject("Joint");
        joint = &jointObject.AddComponent<engine::HingeJoint>();
        // No Rigidbody is added by hand: the dereference relies on the HingeJoint having brought
        // one, so the joint has to be added first.
        auto& body = *jointObject.GetComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0.5f);
        joint->SetAxis({1, 0, 0});
        joint->SetUseSpring(true);
        joint->SetSpring({60, 4, 0});
    }
    ~World() { burger.reset(); }

    VMStack& MakeStack(engine::Engine& engine, glm::vec3 at) {
        engine::GameObject& go = engine.CreateGameObject("Carrier");
        // Inactive until the joints and the capacity are set, so nothing starts on a
        // half-configured stack.
        go.SetActive(false);
        go.transform().SetPosition(at);
        engine::GameObject& root = engine.CreateGameObject("Root");
        root.transform().SetParent(&go.transform(), false);
        auto& stack = go.AddComponent<VMStack>();
        stack.jointPrefab = joint;
        root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        stack.jointRoot = &root.AddComponent<engine::HingeJoint>();
        // Far above the load: 5 landed items plus 150 flyers spread over 20 stacks is about 13 per
        // stack.
        stack.channelCapacity.levels = {1000};
        stack.capacityBooster.commonValue = 1;
        go.AddComponent<ComponentBatchInteractor>();
        go.SetActive(true);
        return stack;
    }
    VMStackableBatchMulti& MakeBatch(engine::Engine& engine, glm::vec3 at) {
        engine::GameObject& go = engine.CreateGameObject("Batch");
        go.transform().SetPosition(at);
        auto& batch = go.AddComponent<VMStackableBatchMulti>();
        batch.allowed.emplace_back(burger.get());
        // 150 flyers over 30 batches is 5 each, or 6 in the batch that a pass over the flyers has
        // just reached.
        batch.Capacity.SetValue(10);
        return batch;
    }

    std::unique_ptr<StackableDefinition> burger = std::make_unique<StackableDefinition>();
    engine::HingeJoint* joint = nullptr;
};

// The order matters: items land, every flyer gets a first flight, a warm-up re-sends them all,
// physics is detached, and only then does counting start, which keeps first-time growth out of the
// result.
void BM_FlightsFrame(benchmark::State& state) {
    engine::Engine engine;
    World world(engine);
    constexpr int kStacks = 20, kBatches = 30, kFlying = 300, kLanded = 5, kPeriod = 15;
    std::vector<VMStack*> stacks;
    std::vector<VMStackableBatchMulti*> batches;
    for (int i = 0; i < kStacks; ++i) stacks.push_back(&world.MakeStack(engine, glm::vec3(2.0f * i, 0, 0)));
    for (int i = 0; i < kBatches; ++i) batches.push_back(&world.MakeBatch(engine, glm::vec3(2.0f * i, 0, 10)));
    for (VMStack* stack : stacks)
        for (int i = 0; i < kLanded; ++i) stack->Append(*world.burger->Spawn());
    for (int i = 0; i < 30; ++i) engine.Frame();  // landed, chains grown

    struct Flyer {
        VMStackable* item;
        int target;
    };
    std::vector<Flyer> flyers;
    flyers.reserve(kFlying);
    for (int i = 0; i < kFlying; ++i) {
        VMStackable* item = world.burger->Spawn();
        item->Tf().SetPosition(glm::vec3(0, 0, 5));
        // The starting target is the flyer's own index and send raises it before use, so flyer 19
        // first goes to 20 % 20, stack 0, and flyer 150 to 151 % 30, batch 1.
        flyers.push_back({item, i});
    }
    // Sends a flyer on to its next receiver: stacks for the first half, batches for the second.
    auto send = [&](int index) {
        Flyer& f = flyers[static_cast<size_t>(index)];
        ++f.target;
        if (index < kFlying / 2) {
            stacks[static_cast<size_t>(f.target % kStacks)]->Append(*f.item);
        } else {
            // A flyer still bound for a batch is taken out of it before the next Append, so it
            // does not belong to two at once. The query matches by address because all flyers
            // share one definition. With no such batch the step is skipped.
            if (VMStackableBatchMulti* from = f.item->FlightBatch()) {
                VMStackable* taken = nullptr;
                VMStackable* wanted = f.item;
                from->TryExtractQuery([wanted](VMStackable& s) { return &s == wanted; }, taken);
            }
            batches[static_cast<size_t>(f.target % kBatches)]->Append(*f.item);
        }
    };
    for (int i = 0; i < kFlying; ++i) send(i);
    int cursor = 0;
    auto frame = [&] {
        // 300 / 15 gives 20 sends per frame, so the cursor comes round after 15 frames: the first
        // sends flyers 0 to 19, the last 280 to 299. Keep kFlying a multiple of kPeriod, since
        // integer division would drop the remainder and stretch the round.
        for (int i = 0; i < kFlying / kPeriod; ++i) {
            send(cursor);
            cursor = (cursor + 1) % kFlying;
        }
        engine.Frame();
    };
    for (int i = 0; i < 3 * kPeriod; ++i) frame();  // every flyer re-sent a few times
    engine.DetachSystem(&engine.physics());  // the joints hold still: physics steps aside

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    ReportAllocations(state, allocations, frames);
}
BENCHMARK(BM_FlightsFrame)->Unit(benchmark::kMicrosecond);

void BM_InteractorTick(benchmark::State& state) {
    engine::Engine engine;
    World world(engine);
    constexpr int kAreas = 200;
    for (int i = 0; i < kAreas; ++i) {
        // Rows of 20, 3 units apart: i = 45 is column 5, row 2, at (15, 0, 16). The integer
        // division is intended. With boxes 2 wide, neighbours keep a gap of 1.
        VMStackableBatchMulti& batch = world.MakeBatch(engine, glm::vec3(3.0f * (i % 20), 0, 3.0f * (i / 20) + 10));
        engine::GameObject& go = engine.CreateGameObject("Area");
        go.transform().SetParent(&batch.transform(), false);
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(2, 4, 2);
        go.AddComponent<BatchInteractionArea>().interactionMode =
            i % 2 ? BatchInteractionMode::Append : BatchInteractionMode::Extract;
    }
    VMStack& stack = world.MakeStack(engine, glm::vec3(-50, 0, -50));
    auto& interactor = *stack.GetComponent<ComponentBatchInteractor>();
    engine.Frame();
    // Time is passed in, not read from a clock, and grows by 1 before each tick, so no two ticks
    // see the same moment.
    double now = 1000;
    const long long before = bench::Allocations();
    long long ticks = 0;
    for (auto _ : state) {
        now += 1;
        // Called directly, with no engine frame in the loop, so the time covers the tick alone.
        interactor.Tick(now);
        ++ticks;
    }
    const long long allocations = bench::Allocations() - before;
    ReportAllocations(state, allocations, ticks);
}
BENCHMARK(BM_InteractorTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
