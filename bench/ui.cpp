// The interface toolkit: the event system's hit test over 500 graphics (per pointer event, the
// hit list rebuilt each time as a frame does), the layout of a 100-card scroll list, and a whole
// steady-state frame with a touch moving over both (no heap allocations).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

#include "AllocationCounter.h"

namespace {

engine::GameObject& Element(engine::Engine& e, engine::GameObject* parent, glm::vec2 min, glm::vec2 size) {
    auto& go = e.CreateGameObject("e");
    if (parent) go.transform().SetParent(&parent->transform(), false);
    auto& r = go.AddComponent<engine::RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.0f);
    r.anchoredPosition = min;
    r.sizeDelta = size;
    return go;
}

engine::GameObject& CanvasObject(engine::Engine& e, int order) {
    auto& go = e.CreateGameObject("Canvas");
    go.AddComponent<engine::RectTransform>();
    go.AddComponent<engine::CanvasScaler>();
    go.AddComponent<engine::GraphicRaycaster>();
    go.AddComponent<engine::Canvas>().sortingOrder = order;
    return go;
}

// 500 graphics: 50 panels (each with a group) of 9 buttons over a full-screen backdrop.
void BuildGrid(engine::Engine& e) {
    auto& canvas = CanvasObject(e, 0);
    Element(e, &canvas, {0, 0}, {1080, 1920}).AddComponent<engine::Image>();
    for (int p = 0; p < 50; ++p) {
        auto& panel = Element(e, &canvas, {static_cast<float>(p % 5) * 216, static_cast<float>(p / 5) * 192}, {216, 192});
        panel.AddComponent<engine::Image>();
        panel.AddComponent<engine::CanvasGroup>();
        for (int b = 0; b < 9; ++b) {
            auto& button = Element(e, &panel, {static_cast<float>(b % 3) * 72, static_cast<float>(b / 3) * 64}, {70, 60});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
        }
    }
}

// A 600 x 1200 scroll view whose content lists 100 cards (icon, title, price, buy button).
engine::RectTransform& BuildList(engine::Engine& e) {
    auto& canvas = CanvasObject(e, 1);
    auto& view = Element(e, &canvas, {240, 300}, {600, 1200});
    view.AddComponent<engine::Image>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& content = Element(e, &view, {0, 0}, {600, 0});
    auto& rect = *engine::RectTransform::Of(content);
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 0};
    auto& list = content.AddComponent<engine::VerticalLayoutGroup>();
    list.padding = {10, 10, 10, 10};
    list.spacing = 8;
    list.childControlWidth = true;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    scroll.content = &rect;
    for (int i = 0; i < 100; ++i) {
        auto& card = Element(e, &content, {0, 0}, {580, 160});
        card.AddComponent<engine::Image>();
        auto& row = card.AddComponent<engine::VerticalLayoutGroup>();
        row.padding = {8, 8, 8, 8};
        row.spacing = 4;
        Element(e, &card, {0, 0}, {96, 96}).AddComponent<engine::Image>();
        Element(e, &card, {0, 0}, {300, 40}).AddComponent<engine::Text>().text = "Card " + std::to_string(i);
        Element(e, &card, {0, 0}, {200, 40}).AddComponent<engine::Text>().text = "120 <b>coins</b>";
        auto& buy = Element(e, &card, {0, 0}, {160, 64});
        buy.AddComponent<engine::Image>();
        buy.AddComponent<engine::Button>();
    }
    return rect;
}

// One pointer event against the hit list a frame built: the hit test and the routing (enter,
// exit, move, drag checks) of a touch sweeping over the buttons.
void BM_HitTest500(benchmark::State& state) {
    engine::Engine engine;
    BuildGrid(engine);
    engine::Input input;
    engine::EventSystem& events = engine.eventSystem();
    input.QueueTouch(0, true, {100, 100});
    input.Sample();
    events.Process(input);
    if (events.hitListSize() != 501) state.SkipWithError("the grid does not have 501 graphics");
    float x = 100;
    const long long before = bench::Allocations();
    long long n = 0;
    for (auto _ : state) {
        x = x > 1000 ? 100 : x + 7;
        input.QueueTouch(0, true, {x, 960});
        input.Sample();
        events.Route(input);
        ++n;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_event"] = n ? static_cast<double>(allocations) / static_cast<double>(n) : 0;
    if (allocations != 0) state.SkipWithError("pointer events allocated");
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

// What a frame with a touch down pays once, whatever the number of touches: the hit list of
// 500 graphics rebuilt from the canvases.
void BM_HitListRebuild500(benchmark::State& state) {
    engine::Engine engine;
    BuildGrid(engine);
    engine::EventSystem& events = engine.eventSystem();
    events.RebuildHitList();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        events.RebuildHitList();
        benchmark::DoNotOptimize(events.hitListSize());
    }
    if (bench::Allocations() != before) state.SkipWithError("rebuilding allocated");
}
BENCHMARK(BM_HitListRebuild500)->Unit(benchmark::kMicrosecond);

void BM_Layout100Cards(benchmark::State& state) {
    engine::Engine engine;
    engine::RectTransform& content = BuildList(engine);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (content.rect().height < 100 * 160) state.SkipWithError("the list was not fitted");
    const long long before = bench::Allocations();
    long long n = 0;
    for (auto _ : state) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        ++n;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_layout"] = n ? static_cast<double>(allocations) / static_cast<double>(n) : 0;
    if (allocations != 0) state.SkipWithError("layout allocated");
}
BENCHMARK(BM_Layout100Cards)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildGrid(engine);
    BuildList(engine);
    for (int i = 0; i < 3; ++i) engine.Frame();
    float y = 400;
    // A finger held on the list, moving up and down: the list scrolls every frame.
    engine.input().QueueTouch(0, true, {500, y});
    engine.Frame();
    const long long before = bench::Allocations();
    long long frames = 0;
    float step = 3;
    for (auto _ : state) {
        if (y > 1400 || y < 400) step = -step;
        y += step;
        engine.input().QueueTouch(0, true, {500, y});
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
