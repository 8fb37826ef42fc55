// The window's draw step over the demo level at 540 x 960, under a virtual display
// (xvfb-run build/dev/bench_window_draw). BM_DrawStep is the CPU side of drawing: walking the
// scene, filling the instance buffers, laying the interface on ImGui's draw lists and issuing the
// OpenGL calls; BM_WindowFrame is a whole windowed frame (game logic, drawing, the buffer swap)
// and reports frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/PublisherSdk.h"
#include "engine/Rendering/Screen.h"
#include "engine/SceneManager.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Window.h"

#include "AllocationCounter.h"

namespace {

struct DemoLevel {
    engine::StderrLogSink sink{engine::LogLevel::Warning};
    engine::PublisherSdk sdk;
    engine::Haptics haptics;
    std::unique_ptr<frontend::Window> window;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<frontend::SceneRenderer> renderer;

    // False (with the reason in `error`) when no window can be opened here.
    bool Open(std::string& error) {
        try {
            window = frontend::Window::Open({});
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
        engine::EngineOptions options;
        options.logSink = &sink;
        engine = std::make_unique<engine::Engine>(options);
        sdk.Initialize();
        engine::Screen::SetResolution(window->pixelWidth(), window->pixelHeight());
        engine->LoadContent(RESTAURANT_SOURCE_DIR "/content");
        renderer = std::make_unique<frontend::SceneRenderer>(*engine, *window);
        (void)engine->scenes().LoadSceneAsync(0);
        for (int i = 0; i < 600; ++i) engine->Frame();  // loader, level, prewarm
        for (int i = 0; i < 10; ++i) {  // the driver compiles its shaders on first use
            engine->Frame();
            window->Present();
        }
        return true;
    }
};

// One window for both benchmarks: a virtual display resets when its last client leaves. Closed
// by main, before static destructors: the game's tween runner is one and must outlive the engine.
std::unique_ptr<DemoLevel> shared;
std::string sharedError;

DemoLevel* Shared(std::string& error) {
    if (!shared) {
        shared = std::make_unique<DemoLevel>();
        if (!shared->Open(sharedError)) shared->window.reset();
    }
    error = sharedError;
    return shared->window ? shared.get() : nullptr;
}

void BM_DrawStep(benchmark::State& state) {
    std::string error;
    DemoLevel* opened = Shared(error);
    if (!opened) {
        state.SkipWithError(error.c_str());
        return;
    }
    DemoLevel& level = *opened;
    long long frames = 0, allocations = 0;
    for (auto _ : state) {
        const long long before = bench::Allocations();
        level.renderer->StepFrame(level.engine->time());
        allocations += bench::Allocations() - before;
        ++frames;
        state.PauseTiming();
        level.window->Present();  // keeps the driver's queue from growing without bound
        state.ResumeTiming();
    }
    state.counters["meshes"] = static_cast<double>(level.renderer->stats().meshes);
    state.counters["interface"] = static_cast<double>(level.renderer->stats().interfaceElements);
    // Our side of the draw step; the OpenGL driver's own allocations are counted too.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_DrawStep)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
    std::string error;
    DemoLevel* opened = Shared(error);
    if (!opened) {
        state.SkipWithError(error.c_str());
        return;
    }
    DemoLevel& level = *opened;
    for (auto _ : state) {
        level.engine->Frame();
        level.window->Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
