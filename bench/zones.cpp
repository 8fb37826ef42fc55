// Trigger zones: 20 invokers walking among 200 zones, every zone reporting to a model that
// listens. Reports microseconds per frame (which must stay under 40) and heap allocations per
// steady-state frame (which must be zero).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/TriggerSystem/TriggerArea.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::TriggerSystem;

struct NullSink final : engine::ILogSink {
    void Write(const engine::LogEntry&) override {}
};

class ModelZoneOwner : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<SignalTrigger> OnZone;
    int stays = 0;
    void Properties(Core::MVVM::PropertyVisitor& v) override { v.Property("OnZone", OnZone); }
    void Awake() override { OnZone.AddListener<&ModelZoneOwner::Count>(this); }
    void Count(const SignalTrigger& s) { stays += s.State() == TriggerState::Stay ? 1 : 0; }
};

void BM_TwentyInvokersTwoHundredZones(benchmark::State& state) {
    NullSink sink;
    engine::EngineOptions options;
    options.logSink = &sink;
    engine::Engine engine(options);
    // A 20 x 10 grid of 2 m zones, 3 m apart.
    for (int i = 0; i < 200; ++i) {
        auto& go = engine.CreateGameObject("Zone");
        go.SetActive(false);
        go.transform().SetPosition({static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
        go.AddComponent<ModelZoneOwner>();
        go.AddComponent<TriggerArea>().property = "OnZone";
        go.SetActive(true);
    }
    std::vector<TriggerInvoker*> invokers;
    for (int i = 0; i < 20; ++i) invokers.push_back(&engine.CreateGameObject("Walker").AddComponent<TriggerInvoker>());
    long long frame = 0;
    auto walk = [&] {
        for (size_t i = 0; i < invokers.size(); ++i) {
            const float t = static_cast<float>(frame) * 0.02f + static_cast<float>(i);
            invokers[i]->transform().SetPosition({28.5f + 28.0f * std::sin(t), 0.0f, 13.5f + 13.0f * std::cos(t * 0.7f)});
        }
        ++frame;
    };
    for (int i = 0; i < 600; ++i) {
        walk();
        engine.Frame();
    }
    double seconds = 0;
    long long frames = 0;
    const long long before = bench::Allocations();
    // The thread's own processor time too: on a shared machine it leaves out the time other
    // processes had the core.
    double cpuSeconds = 0;
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    for (auto _ : state) {
        walk();
        const double cpuStart = cpuNow();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += cpuNow() - cpuStart;
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    const double us = frames ? seconds * 1e6 / static_cast<double>(frames) : 0;
    state.counters["us_per_frame"] = us;
    const double cpuUs = frames ? cpuSeconds * 1e6 / static_cast<double>(frames) : 0;
    state.counters["cpu_us_per_frame"] = cpuUs;
    bench::ReportSteadyAllocations(state, allocations, frames);
    if (us > 40.0) {
        const std::string message = "a frame took " + std::to_string(us) + " microseconds (" + std::to_string(cpuUs) +
                                    " of processor time), more than 40";
        state.SkipWithError(message.c_str());
    }
}
// A fixed count: the first, single-iteration run of the library would judge one frame alone.
BENCHMARK(BM_TwentyInvokersTwoHundredZones)->Unit(benchmark::kMicrosecond)->Iterations(3000);


}  // namespace

BENCHMARK_MAIN();
