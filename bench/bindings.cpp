// View bindings under load: 500 label bindings and 200 activation bindings on one view model.
// Each frame changes the two values they follow, so every label is reformatted and every
// activated object switches; reports nanoseconds per delivered notification and heap
// allocations per steady-state frame (which must be zero).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/Bindings/BindActive.h"
#include "Core/MVVM/Bindings/BindActiveInt.h"
#include "Core/MVVM/Bindings/ComparsionMode.h"
#include "Core/MVVM/Bindings/Label/BindLabelInt.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UI/Text.h"

#include "AllocationCounter.h"

namespace {

class ModelHud : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<int32_t> Coins{0};
    Core::MVVM::ObservableData<bool> Open{false};

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Coins", Coins);
        v.Property("Open", Open);
    }
};

void BM_BindingNotifications(benchmark::State& state) {
    engine::Engine engine;
    constexpr int kLabels = 500;
    constexpr int kActivations = 200;
    engine::GameObject& hud = engine.CreateGameObject("Hud");
    ModelHud& model = hud.AddComponent<ModelHud>();
    std::vector<engine::Text*> labels;
    for (int i = 0; i < kLabels; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Label");
        go.SetActive(false);
        go.transform().SetParent(&hud.transform());
        labels.push_back(&go.AddComponent<engine::Text>());
        auto& bind = go.AddComponent<Core::MVVM::Bindings::Label::BindLabelInt>();
        bind.property = "Coins";
        bind.mask = "{0:N0} coins";
        go.SetActive(true);
    }
    for (int i = 0; i < kActivations; ++i) {
        engine::GameObject& go = engine.CreateGameObject("Badge");
        go.SetActive(false);
        go.transform().SetParent(&hud.transform());
        if (i % 2 == 0) {
            auto& bind = go.AddComponent<Core::MVVM::Bindings::BindActive>();
            bind.property = "Open";
            bind.invert = i % 4 == 0;
        } else {
            auto& bind = go.AddComponent<Core::MVVM::Bindings::BindActiveInt>();
            bind.property = "Coins";
            bind.mode = Core::MVVM::Bindings::ComparsionMode::Min;
            bind.condition = 0;
        }
        go.SetActive(true);
    }
    // Coins alternate in sign so every activation switches each frame; the labels' texts have
    // grown to their longest after the warm-up.
    int32_t frame = 0;
    auto step = [&] {
        ++frame;
        model.Coins.SetValue(frame % 2 ? 1000000 + frame % 1000 : -1000000 - frame % 1000);
        model.Open.SetValue(frame % 2 == 0);
        engine.Frame();
    };
    for (int i = 0; i < 10; ++i) step();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(labels.front()->text.data());
    if (labels.front()->text.find("coins") == std::string::npos) state.SkipWithError("a label was not written");
    state.counters["ns_per_notification"] = benchmark::Counter(
        static_cast<double>(frames) * (kLabels + kActivations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench::ReportSteadyAllocations(state, allocations, frames);
}
BENCHMARK(BM_BindingNotifications)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
