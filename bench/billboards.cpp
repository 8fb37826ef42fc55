// Billboards: the billboard system turning N labels to the camera rig every frame with one
// transform job (scheduled in the update step, completed in the late step). Reports the engine
// frame's wall time (200 labels must stay under 20 microseconds) and heap allocations per
// steady-state frame (which must be zero); 10,000 labels are reported for 1, 2 and 4 workers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <memory>
#include <vector>

#include <oneapi/tbb/global_control.h>

#include "Modules/ViewpointSystem/LookCameraComponent.h"
#include "Modules/ViewpointSystem/ServiceLookCameraSystem.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::ViewpointSystem;

struct NullSink final : engine::ILogSink {
    void Write(const engine::LogEntry&) override {}
};

void BM_Billboards(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int workers = static_cast<int>(state.range(1));
    tbb::global_control parallelism(tbb::global_control::max_allowed_parallelism, static_cast<size_t>(workers));
    NullSink sink;
    engine::EngineOptions options;
    options.logSink = &sink;
    engine::Engine engine(options);
    auto& camera = engine.CreateGameObject("Camera");
    camera.AddComponent<engine::Camera>();
    auto& rig = camera.AddComponent<ServiceViewpointHandler>();
    for (int i = 0; i < count; ++i) {
        auto& label = engine.CreateGameObject("Label");
        label.transform().SetPosition({static_cast<float>(i % 100), 2.0f, static_cast<float>(i / 100)});
        label.AddComponent<LookCameraComponent>();
    }
    engine.CreateGameObject("Billboards").AddComponent<ServiceLookCameraSystem>();
    float angle = 0;
    for (int i = 0; i < 200; ++i) {
        rig.transform().SetRotation(engine::Mathf::Euler(50, angle += 1, 0));
        engine.Frame();
    }
    double seconds = 0;
    long long frames = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        rig.transform().SetRotation(engine::Mathf::Euler(50, angle += 1, 0));
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    const double us = frames ? seconds * 1e6 / static_cast<double>(frames) : 0;
    state.counters["us_per_frame"] = us;
    bench::ReportSteadyAllocations(state, allocations, frames);
    if (count == 200 && us > 20.0) {
        const std::string message = "a frame took " + std::to_string(us) + " microseconds, more than 20";
        state.SkipWithError(message.c_str());
    }
}
// A fixed count: the first, single-iteration run of the library would judge one frame alone.
BENCHMARK(BM_Billboards)
    ->Iterations(2000)
    ->Args({200, 4})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 4})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// 200 labels of which 10 are hidden and shown again in turn (a till's progress bar): the set
// and the job's list are refilled in place, so the frames allocate nothing.
void BM_BillboardsComingAndGoing(benchmark::State& state) {
    NullSink sink;
    engine::EngineOptions options;
    options.logSink = &sink;
    engine::Engine engine(options);
    auto& camera = engine.CreateGameObject("Camera");
    camera.AddComponent<engine::Camera>();
    auto& rig = camera.AddComponent<ServiceViewpointHandler>();
    std::vector<engine::GameObject*> labels;
    for (int i = 0; i < 200; ++i) {
        auto& label = engine.CreateGameObject("Label");
        label.transform().SetPosition({static_cast<float>(i % 20), 2.0f, static_cast<float>(i / 20)});
        label.AddComponent<LookCameraComponent>();
        labels.push_back(&label);
    }
    engine.CreateGameObject("Billboards").AddComponent<ServiceLookCameraSystem>();
    float angle = 0;
    long long frame = 0;
    auto step = [&] {
        // Every other frame one of the ten toggles, so the list is rebuilt again and again.
        if (frame % 2 == 0) {
            engine::GameObject& toggled = *labels[static_cast<size_t>((frame / 2) % 10)];
            toggled.SetActive(!toggled.activeSelf());
        }
        ++frame;
        rig.transform().SetRotation(engine::Mathf::Euler(50, angle += 1, 0));
        engine.Frame();
    };
    for (int i = 0; i < 200; ++i) step();
    long long frames = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        step();
        ++frames;
    }
    bench::ReportSteadyAllocations(state, bench::Allocations() - before, frames);
}
BENCHMARK(BM_BillboardsComingAndGoing)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
