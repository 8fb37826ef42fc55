// The browsed level map's frame: 8 plots on 4 floors, their 8 screen cards following the map
// camera, and the restaurant window open with its passive-income card counting. One engine
// frame must allocate nothing (the labels' buffers are reused).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "Modules/LevelsMap/LevelsMapFloorModel.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/PlayerCarModel.h"
#include "Modules/LevelsMap/UiCafeDataModel.h"
#include "Modules/LevelsMap/UiCafeDataPresenter.h"
#include "Modules/LevelsMap/UiCafeDataView.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/LevelsMap/UiCafeWindowPresenter.h"
#include "Modules/LevelsMap/UiCafeWindowView.h"
#include "Modules/LevelsMap/UiShowCafeData.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::LevelsMap;

// Builds the map, cards and window in code rather than from a content file, in three stages:
// objects are created inactive and wired, then activated and warmed up, then stepped one engine
// frame per iteration. Set-up and warm-up finish before the allocation count is first read, so
// only the measured frames can fail the run.
void BM_BrowsedMapFrame(benchmark::State& state) {
    constexpr int kFloors = 4, kPlots = 2;
    engine::EngineOptions options;
    options.fixedStep = true;
    engine::Engine engine(options);
    // The wall clock is set by hand and nothing in this function moves it, so the run does not
    // depend on the machine's date.
    engine::ManualClock clock({1'800'000'000, 0});
    engine.SetClock(&clock);
    engine.CreateGameObject("inventory").AddComponent<Modules::Looting::ServiceInventory>();
    auto coins = std::make_unique<Modules::Looting::LootableDefinition>();
    coins->guid = "soft";
    coins->Enable();

    // These vectors own the nodes and cafes, while plots and the window get raw pointers. Each
    // object has its own heap allocation, so those pointers stay valid when a vector grows and
    // moves its elements.
    std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>> nodes;
    std::vector<std::unique_ptr<CafeData>> cafes;
    // Fills in the guid and initial step before Enable, then keeps ownership in nodes and hands
    // back a plain pointer for wiring.
    auto node = [&](const std::string& guid, int initial) {
        auto n = std::make_unique<Modules::Progression::ProgressionNode>();
        n->guid = guid;
        n->initialStep = initial;
        n->Enable();
        nodes.push_back(std::move(n));
        return nodes.back().get();
    };

    engine::GameObject& root = engine.CreateGameObject("map");
    // The root stays inactive until every floor and plot below it is wired. Each child is parented
    // here before its component is added, so none of them is active in the hierarchy with its
    // fields half set.
    root.SetActive(false);
    auto& map = root.AddComponent<LevelsMapModel>();
    engine::GameObject& cameraObject = engine.CreateGameObject("map camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({0.0f, 20.0f, -10.0f});
    cameraObject.transform().SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
    map._camera = &camera;
    for (int f = 0; f < kFloors; ++f) {
        engine::GameObject& floorObject = engine.CreateGameObject("floor");
        floorObject.transform().SetParent(&root.transform(), false);
        auto& floor = floorObject.AddComponent<LevelsMapFloorModel>();
        for (int p = 0; p < kPlots; ++p) {
            // Numbers the plots across floors: floor 3, plot 1 gives 3 * 2 + 1 = 7, so indices run
            // from 0 to 7 and the guids built from them are unique.
            const int index = f * kPlots + p;
            auto cafe = std::make_unique<CafeData>();
            cafe->_levelIndex = index;
            cafe->_prestigeNode = node("prestige" + std::to_string(index), 1);
            cafe->_passiveIncomeLevels.push_back({coins.get(), 0.1f, 200, 20});
            engine::GameObject& plotObject = engine.CreateGameObject("plot");
            plotObject.transform().SetParent(&floorObject.transform(), false);
            // The floors are never moved, so the index alone keeps plots apart: x runs from 0 to
            // 14 in steps of 2.
            plotObject.transform().SetLocalPosition({static_cast<float>(index) * 2.0f, 0.0f, 0.0f});
            auto& plot = plotObject.AddComponent<LevelMapPartModel>();
            plot._progressionNode = node("plot" + std::to_string(index), 1);
            plot._cafeData = cafe.get();
            plot._cafeDataPoint = &plotObject.transform();
            floor._parts.emplace_back(&plot);
            cafes.push_back(std::move(cafe));
        }
        map._floors.emplace_back(&floor);
    }

    engine::GameObject& canvasObject = engine.CreateGameObject("canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& prefab = engine.CreateGameObject("card prefab");
    // The template stays inactive for the whole run; its presenter is pointed at the model and
    // view on the same object.
    prefab.SetActive(false);
    prefab.AddComponent<engine::RectTransform>();
    auto& cardModel = prefab.AddComponent<UiCafeDataModel>();
    auto& cardView = prefab.AddComponent<UiCafeDataView>();
    auto& cardPresenter = prefab.AddComponent<UiCafeDataPresenter>();
    cardPresenter._cafeDataModel = &cardModel;
    cardPresenter._cafeDataView = &cardView;
    engine::GameObject& cardsObject = engine.CreateGameObject("cards");
    cardsObject.transform().SetParent(&canvasObject.transform(), false);
    cardsObject.SetActive(false);
    auto& cards = cardsObject.AddComponent<UiShowCafeData>();
    cards._uiCafeDataModelPrefab = &prefab;
    cards._root = &cardsObject.transform();
    // The same camera the map uses, so the cards follow the view that shows the plots.
    cards._camera = &camera;

    engine::GameObject& windowObject = engine.CreateGameObject("window");
    windowObject.SetActive(false);
    auto& window = windowObject.AddComponent<UiCafeWindowModel>();
    auto& view = windowObject.AddComponent<UiCafeWindowView>();
    // Each label is parented to the inactive window before its Text is added; the returned pointer
    // is owned by the label's object.
    auto text = [&](const char* name) {
        engine::GameObject& o = engine.CreateGameObject(name);
        o.transform().SetParent(&windowObject.transform(), false);
        return &o.AddComponent<engine::Text>();
    };
    view._currentIncomeOutput = text("current");
    view._maxIncomeOutput = text("max");
    view._prestigeLevelOutput = text("prestige");
    engine::GameObject& incomePrefab = engine.CreateGameObject("income prefab");
    incomePrefab.SetActive(false);
    incomePrefab.AddComponent<Modules::PassiveIncome::ModelPassiveIncomeCard>();
    auto& presenter = windowObject.AddComponent<UiCafeWindowPresenter>();
    presenter._model = &window;
    presenter._view = &view;
    presenter._passiveIncomeCardPrefab = &incomePrefab;

    auto& holder = engine.CreateGameObject("scene manager");
    // This holder is never activated; the manager is registered by hand through Attach instead.
    holder.SetActive(false);
    auto& scenes = holder.AddComponent<Modules::LevelManagement::Manager::ServiceSceneManager>();
    Modules::LevelManagement::Manager::ServiceSceneManager::Container.Attach(&scenes);

    // Everything is wired by now. One frame runs on the activated objects before the map is shown,
    // and the window receives its cafe before it is made visible.
    root.SetActive(true);
    cardsObject.SetActive(true);
    windowObject.SetActive(true);
    engine.Frame();
    map.Show();
    window.CurrentData.SetValue(cafes[0].get());
    window.Visible.SetValue(true);
    // The card's first second of income settles its labels.
    for (int i = 0; i < 120; ++i) engine.Frame();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    // One difference covers the whole loop, so a single allocation in any frame fails the run,
    // even where the average looks negligible: 1 in 10,000 frames reports 0.0001.
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["cards"] = static_cast<double>(cards.Cards().size());
    // Guards against a zero count from a scene that did no work. The 8 is kFloors * kPlots, one
    // card per plot, and must change with them.
    if (cards.Cards().size() != 8 || !presenter.Card()) state.SkipWithError("the map is not browsed with the window open");
    if (allocations != 0) state.SkipWithError("the browsed map's frame allocated");
    // Container is static and outlives this engine, and the benchmark library may call this
    // function several times while settling the iteration count, so each call removes its own
    // manager. Neither check above returns, so this also runs after a failure.
    Modules::LevelManagement::Manager::ServiceSceneManager::Container.Detach(&scenes);
    // The clock is declared after the engine and so is destroyed first; the engine must let go of
    // it before that.
    engine.SetClock(nullptr);
}
BENCHMARK(BM_BrowsedMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
