// The experience bar under load. BM_StarsInFlight: 200 stars in the air at once (200 grants of
// one point, launched together whenever the previous wave has landed); its time is one frame
// while they fly (the bar's update and every star's tween step), measured only over frames that
// launch nothing, which must allocate nothing; the pool must make no new star once warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

#include "AllocationCounter.h"

namespace {

using Modules::NewLevelUI::ModelLevelProgressBar;
using Modules::Progression::ProgressionNode;

engine::GameObject& Ui(engine::Engine& engine, const char* name, engine::GameObject* parent) {
    engine::GameObject& go = engine.CreateGameObject(name);
    go.AddComponent<engine::RectTransform>();
    if (parent) go.transform().SetParent(&parent->transform(), false);
    return go;
}

void BM_StarsInFlight(benchmark::State& state) {
    constexpr int kStars = 200;
    engine::Engine engine;
    auto level = std::make_unique<ProgressionNode>();
    level->guid = "level";
    level->initialStep = 1;
    level->Enable();
    auto exp = std::make_unique<ProgressionNode>();
    exp->guid = "exp";
    exp->Enable();

    engine::GameObject& canvas = Ui(engine, "canvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& star = Ui(engine, "star", nullptr);
    star.SetActive(false);
    star.AddComponent<engine::Image>();
    engine::GameObject& holder = Ui(engine, "bar", &canvas);
    holder.SetActive(false);
    auto& bar = holder.AddComponent<ModelLevelProgressBar>();
    bar.starParticlePrefab = &star;
    engine::GameObject& stars = Ui(engine, "stars", &canvas);
    bar.starParticleContainer = engine::RectTransform::Of(stars);
    bar.starTarget = engine::RectTransform::Of(Ui(engine, "target", &canvas));
    bar.nodeExperience = exp.get();
    bar.NodeProgress = level.get();
    bar.levels = {{1 << 30}};
    holder.SetActive(true);
    engine::GameObject& source = engine.CreateGameObject("source");

    auto launch = [&] {
        for (int i = 0; i < kStars; ++i) bar.AddExperience(source, 1);
        engine.Frame();  // the grants pass their first wait and launch
        engine.Frame();
    };
    launch();
    while (bar.PendingExp > 0) engine.Frame();  // the pool holds 200 stars now
    const size_t pool = stars.transform().children().size();

    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        if (bar.PendingExp == 0) {
            state.PauseTiming();
            launch();
            state.ResumeTiming();
        }
        const long long before = bench::Allocations();
        engine.Frame();
        allocations += bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["stars_made"] = static_cast<double>(stars.transform().children().size());
    if (allocations != 0) state.SkipWithError("frames where stars only fly allocated");
    if (stars.transform().children().size() != pool) state.SkipWithError("the warm pool made new stars");
}
BENCHMARK(BM_StarsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
