// A HUD's steady frame of boosters and cooldowns: a booster card counting a timed booster down, its
// state tracker, and a resting daily action whose offer button shows the time left, on a wall
// clock that moves one second every 60 frames (so the card and the button rebuild their texts
// once a second). Reports heap allocations per frame, which must be zero.
#include <benchmark/benchmark.h>

#include <memory>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Boosters/ModelBoosterCard.h"
#include "Modules/Boosters/ServiceBoosterStateTracker.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/RechargeableActions/FakeTimerOfferButtonViewModel.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UI/Text.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules;

void BM_BoostersAndCooldownsFrame(benchmark::State& state) {
    engine::ManualClock clock(engine::WallTime{1798608664, 3600});
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    engine->SetClock(&clock);

    auto counter = std::make_unique<Progression::ProgressionNode>();
    counter->guid = "launches";
    counter->Enable();
    auto booster = std::make_unique<Boosters::BoosterDefinition>();
    booster->guid = "speed";
    booster->launchCounter = counter.get();
    booster->Enable();

    auto dailyNode = std::make_unique<Progression::ProgressionNode>();
    dailyNode->guid = "daily";
    dailyNode->Enable();
    auto daily = std::make_unique<RechargeableActions::RechargeableActionDefinition>();
    daily->_node = dailyNode.get();

    auto& hud = engine->CreateGameObject("Hud");
    hud.SetActive(false);
    auto& card = hud.AddComponent<Boosters::ModelBoosterCard>();
    card.booster = booster.get();
    hud.AddComponent<Boosters::ServiceBoosterStateTracker>().booster = booster.get();
    auto& handler = hud.AddComponent<RechargeableActions::RechargeableActionHandler>();
    handler._definition = daily.get();
    auto& label = hud.AddComponent<engine::Text>();
    auto& button = hud.AddComponent<RechargeableActions::FakeTimerOfferButtonViewModel>();
    button._rechargeableActionHandler = &handler;
    button._remainingTimeOutput = &label;
    hud.SetActive(true);

    booster->AddSeconds(1.0e6f);
    for (int i = 0; i < 120; ++i) {
        if (i % 60 == 0) clock.Advance(1);
        engine->Frame();
    }
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        if (frames % 60 == 0) clock.Advance(1);
        engine->Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    if (!daily->InCooldown.Value() || label.text.empty()) state.SkipWithError("the action is not resting");
    engine->DestroyAll();
    engine.reset();
}
// 600,000 frames are 10,000 s of the clock: the rest (a day) never ends inside the measurement.
BENCHMARK(BM_BoostersAndCooldownsFrame)->Iterations(600000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
