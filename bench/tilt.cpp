// BM_TiltFrame: one frame of 500 tiltable props and 20 characters carrying tilt effectors, each
// character beside one prop (so 20 lean, 480 rest and write nothing); its time is one whole frame
// and heap allocations per steady-state frame, which must be zero. Target: under 25 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "Modules/TiltSystem/TiltEffector.h"
#include "Modules/TiltSystem/TiltableObject.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using Modules::TiltSystem::TiltableObject;
using Modules::TiltSystem::TiltEffector;

void BM_TiltFrame(benchmark::State& state) {
    engine::Engine engine;
    constexpr int kProps = 500, kEffectors = 20;
    std::vector<engine::Transform*> props;
    for (int i = 0; i < kProps; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Plant");
        go.transform().SetPosition(glm::vec3(3.0f * static_cast<float>(i % 25), 0, 3.0f * static_cast<float>(i / 25)));
        go.AddComponent<TiltableObject>();
        props.push_back(&go.transform());
    }
    for (int i = 0; i < kEffectors; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Character");
        go.transform().SetPosition(props[static_cast<size_t>(i * 25)]->position() + glm::vec3(0, 0, -0.5f));
        go.AddComponent<TiltEffector>();
    }
    for (int i = 0; i < 60; ++i) engine.Frame();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    engine.DestroyAll();
}
BENCHMARK(BM_TiltFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
