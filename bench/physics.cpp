// The physics world and the transform jobs: wall time per frame and heap allocations per
// steady-state frame (which must be zero).
//   BM_PhysicsFrame: 300 colliders (boxes, spheres, capsules; a third of them on rigid bodies)
//     moved every frame, then one engine frame (sync and fixed steps), then 100 ray casts of 8 m
//     and 100 sphere overlaps of 2.5 m. Budget: 0.2 ms per frame. Reports the physics phase alone too.
//   BM_BillboardsJob / BM_BillboardsLoop: 200 billboards given one rotation, by the parallel
//     transform job (schedule, then complete) and by a plain loop on the main thread.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Jobs/TransformAccessArray.h"
#include "engine/MathUtil.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/SphereCollider.h"

#include "AllocationCounter.h"

namespace {

void ReportAllocations(benchmark::State& state, long long allocations, long long frames) {
    bench::ReportSteadyAllocations(state, allocations, frames);
}

void BM_PhysicsFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.SetPhaseTiming(true);
    auto& floor = engine.CreateGameObject("floor").AddComponent<engine::BoxCollider>();
    floor.size = {200, 1, 200};
    floor.transform().SetPosition({0, -0.5f, 0});
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < 300; ++i) {
        auto& go = engine.CreateGameObject("mover");
        const float x = static_cast<float>(i % 20) * 4.0f - 40.0f, z = static_cast<float>(i / 20) * 4.0f - 30.0f;
        go.transform().SetPosition({x, 1, z});
        switch (i % 3) {
            case 0: go.AddComponent<engine::BoxCollider>(); break;
            case 1: go.AddComponent<engine::SphereCollider>(); break;
            default: go.AddComponent<engine::CapsuleCollider>(); break;
        }
        if (i % 3 == 0) go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        if (i % 7 == 0) go.layer = engine::Physics::kIgnoreRaycastLayer;
        movers.push_back(&go.transform());
    }
    std::array<engine::Collider*, 32> overlaps;
    std::array<engine::RaycastHit, 8> hits;
    long long frame = 0;
    auto runFrame = [&] {
        const float t = static_cast<float>(frame++) * (1.0f / 60.0f);
        for (size_t i = 0; i < movers.size(); ++i) {
            const float phase = t + static_cast<float>(i) * 0.1f;
            const glm::vec3 p = movers[i]->position();
            movers[i]->SetPosition({p.x + 0.02f * std::cos(phase), 1, p.z + 0.02f * std::sin(phase)});
        }
        engine.Frame();
        int found = 0;
        for (int k = 0; k < 100; ++k) {
            // Scanner rays from the movers (a courier looks 5 m ahead), zone-sized overlaps.
            const float a = static_cast<float>(k) * 0.0628f + t;
            const glm::vec3 from = movers[static_cast<size_t>(k * 3 + 1)]->position() + glm::vec3(0, 0.2f, 0);
            found += engine::Physics::Raycast(from, {std::cos(a), 0, std::sin(a)}, hits[0], 8.0f) ? 1 : 0;
            found += engine::Physics::OverlapSphereNonAlloc(movers[static_cast<size_t>(k * 3)]->position(), 2.5f,
                                                            overlaps);
        }
        benchmark::DoNotOptimize(found);
    };
    for (int i = 0; i < 60; ++i) runFrame();  // Bullet's pools and our buffers reach their sizes
    double physicsSeconds = 0;
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        runFrame();
        physicsSeconds += engine.phaseTimes()[engine::FramePhase::Physics];
        ++frames;
    }
    ReportAllocations(state, bench::Allocations() - before, frames);
    state.counters["physics_phase_us"] = frames ? physicsSeconds / static_cast<double>(frames) * 1e6 : 0;
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

struct LookCameraJob : engine::IJobParallelForTransform {
    glm::quat Rotation;
    void Execute(int, engine::TransformAccess transform) const { transform.SetRotation(Rotation); }
};

std::vector<engine::Transform*> Billboards(engine::Engine& engine) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < 200; ++i) {
        auto& label = engine.CreateGameObject("label");
        label.transform().SetPosition({static_cast<float>(i), 2, 0});
        engine.CreateGameObject("text").transform().SetParent(&label.transform(), false);
        out.push_back(&label.transform());
    }
    return out;
}

void BM_BillboardsJob(benchmark::State& state) {
    engine::Engine engine;
    auto billboards = Billboards(engine);
    engine::TransformAccessArray list(billboards);
    float angle = 0;
    // Each worker thread allocates its own state the first time it joins in.
    for (int i = 0; i < 2000; ++i) engine::Schedule(LookCameraJob{{}, engine::Mathf::Euler(0, angle += 1, 0)}, list).Complete();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine::JobHandle handle = engine::Schedule(LookCameraJob{{}, engine::Mathf::Euler(0, angle += 1, 0)}, list);
        handle.Complete();
        ++frames;
    }
    ReportAllocations(state, bench::Allocations() - before, frames);
}
BENCHMARK(BM_BillboardsJob)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BillboardsLoop(benchmark::State& state) {
    engine::Engine engine;
    auto billboards = Billboards(engine);
    float angle = 0;
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        const glm::quat rotation = engine::Mathf::Euler(0, angle += 1, 0);
        for (engine::Transform* t : billboards) t->SetRotation(rotation);
        ++frames;
    }
    ReportAllocations(state, bench::Allocations() - before, frames);
}
BENCHMARK(BM_BillboardsLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
