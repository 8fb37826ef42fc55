// BM_UpkeepFrame: one frame of restaurant upkeep with both robots cleaning: the floor robot's
// painter (0.6 m) sweeping four 4 x 4 m dirt quads at 256² with their alpha counters and the
// counter model reading the ratio, and the mower's cutter (1 m) among 2,048 tufts packed so that
// about 128 are in its reach, with the lawn's counter model. The robots are moved directly (no
// crowd), and neither area reaches its threshold: the paint and the tufts are put back every
// ten seconds instead, so the frame measured is one of steady cleaning. Reports microseconds per frame (target: under 100) and heap allocations per
// steady-state frame (must be zero). The argument picks how a cut tuft goes: 0 at once, 1 with
// its shrink animation (the shipped lawn's way).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/CleaningBase/BlockGameObjectsManager.h"
#include "Modules/CleaningBase/ProgressionPointsPath.h"
#include "Modules/LawnMowing/LawnMowingCounterModel.h"
#include "Modules/LawnMowing/LawnViewBehaviourModel.h"
#include "Modules/LawnMowing/ServiceLawnMowing.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Progression/ProgressionPoint.h"
#include "Modules/RestaurantCleaning/ServiceRestaurantCleaning.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/Painting/SurfacePainter.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules;

struct NullSink final : engine::ILogSink {
    void Write(const engine::LogEntry&) override {}
};

struct LawnAccess : LawnMowing::LawnGrassGroup {
    static void Add(LawnMowing::LawnGrassGroup& g, LawnMowing::GrassEntity& e) {
        static_cast<LawnAccess&>(g)._points.emplace_back(&e);
    }
};

template <class TService, class TCleaner, class TTrigger>
TCleaner& Robot(engine::Engine& engine, engine::GameObject& area, Boosters::BoosterDefinition& booster) {
    auto& go = engine.CreateGameObject("Robot");
    go.transform().SetParent(&area.transform(), false);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    auto& robot = go.AddComponent<TCleaner>();
    robot._navMeshAgent.Reset(&agent);
    robot._boosterDefinition.Reset(&booster);
    auto& zone = engine.CreateGameObject("Zone");
    zone.transform().SetParent(&area.transform(), false);
    auto& trigger = zone.AddComponent<TTrigger>();
    trigger._cleaner.Reset(&robot);
    robot._offerTrigger.Reset(&trigger);
    return robot;
}

void BM_UpkeepFrame(benchmark::State& state) {
    NullSink sink;
    engine::EngineOptions options;
    options.logSink = &sink;
    engine::Engine engine(options);
    engine.CreateGameObject("Blocks").AddComponent<CleaningBase::BlockGameObjectsManager>();
    Progression::ProgressionNode node;
    node.guid = "bench_area";
    node.initialStep = 1;
    node.Enable();
    Boosters::BoosterDefinition booster;
    booster.guid = "bench_booster";
    booster.Enable();
    engine::Mesh plane;
    plane.primitive = engine::PrimitiveType::Plane;
    engine::Material material;

    // Floor: four quads in a row along x, 4 m each.
    auto& counterGo = engine.CreateGameObject("Counter");
    counterGo.SetActive(false);
    auto& coverage = counterGo.AddComponent<engine::PaintCoverage>();
    auto& counter = counterGo.AddComponent<RestaurantCleaning::RestaurantCleaningCounterModel>();
    counter._counterEvent.Reset(&coverage);
    for (int i = 0; i < 4; ++i) {
        auto& go = engine.CreateGameObject("Dirt");
        go.SetActive(false);
        go.transform().SetPosition({static_cast<float>(i) * 4.0f, 0.01f, 0});
        go.transform().SetLocalScale({0.4f, 1, 0.4f});
        go.AddComponent<engine::MeshFilter>().sharedMesh = engine::Ref<engine::Mesh>(&plane);
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(&material);
        go.AddComponent<engine::PaintSurface>();
        go.AddComponent<engine::PaintChannelCounter>();
        auto& model = go.AddComponent<RestaurantCleaning::PaintableMeshModel>();
        model._node.Reset(&node);
        counter._paintableMeshes.emplace_back(&model);
        go.SetActive(true);
    }
    auto& floorGo = engine.CreateGameObject("Floor");
    floorGo.SetActive(false);
    auto& floor = floorGo.AddComponent<RestaurantCleaning::ServiceRestaurantCleaning>();
    floor._node.Reset(&node);
    floor._randomPollutionDelay = {0, 0};
    floor._randomPollutionTime = {1, 1};
    floor._counterModel.Reset(&counter);
    floor._cleaningPercentageToComplete = 2;  // cleaning goes on; the laps below put the paint back
    auto& floorRobot = Robot<RestaurantCleaning::ServiceRestaurantCleaning, RestaurantCleaning::PollutionCleanerModel,
                             RestaurantCleaning::ModelPollutionCleanerOfferTrigger>(engine, floorGo, booster);
    auto& painterGo = engine.CreateGameObject("Painter");
    auto& painter = painterGo.AddComponent<engine::SurfacePainter>();
    painter.brush.radius = 0.6f;
    painter.brush.color = {0, 0, 0, 0};
    painter.brush.channelMask = engine::PaintBrush::kAlpha;
    floorRobot._painter.Reset(&painter);
    floorGo.SetActive(true);
    counterGo.SetActive(true);

    // Lawn: 2,048 tufts over 8 x 8 m (about 128 within 1 m of a point).
    auto& lawnGo = engine.CreateGameObject("Lawn");
    lawnGo.SetActive(false);
    auto& lawn = lawnGo.AddComponent<LawnMowing::ServiceLawnMowing>();
    lawn._node.Reset(&node);
    lawn._randomPollutionDelay = {0, 0};
    lawn._randomPollutionTime = {1, 1};
    lawn._cleaningPercentageToComplete = 2;
    auto& groupGo = engine.CreateGameObject("Strip");
    auto& group = groupGo.AddComponent<LawnMowing::LawnGrassGroup>();
    for (int i = 0; i < 2048; ++i) {
        auto& t = engine.CreateGameObject("Tuft");
        t.layer = 12;
        t.transform().SetPosition({static_cast<float>(i % 45) * 0.178f, 0, 20 + static_cast<float>(i / 45) * 0.178f});
        auto& c = t.AddComponent<engine::SphereCollider>();
        c.radius = 0.05f;
        c.isTrigger = true;
        LawnAccess::Add(group, t.AddComponent<LawnMowing::GrassEntity>());
    }
    lawn._lawns.emplace_back(&group);
    auto& mower = Robot<LawnMowing::ServiceLawnMowing, LawnMowing::LawnCleanerModel,
                        LawnMowing::ModelLawnMowingCleanerOfferTrigger>(engine, lawnGo, booster);
    auto& cutterGo = engine.CreateGameObject("Cutter");
    auto& cutter = cutterGo.AddComponent<LawnMowing::GrassCutter>();
    cutter._grassMask = 1 << 12;
    cutter._cutAnimation = state.range(0) ? LawnMowing::CutAnimation::Tween : LawnMowing::CutAnimation::Immediate;
    mower._grassCutter.Reset(&cutter);
    auto& lawnModels = engine.CreateGameObject("LawnModels");
    lawnModels.SetActive(false);
    lawnModels.AddComponent<LawnMowing::LawnMowingCounterModel>();
    lawnModels.AddComponent<LawnMowing::LawnViewBehaviourModel>();
    lawnGo.SetActive(true);
    lawnModels.SetActive(true);

    for (int i = 0; i < 90; ++i) engine.Frame();  // both areas polluted
    booster.AddSeconds(1e9f);
    floor.IsInProgress().SetValue(true);
    lawn.IsInProgress().SetValue(true);

    // The painter sweeps the quads in rows; the cutter circles among the tufts. Cutting and
    // painting keep changing state because the areas are put back each lap.
    long long frame = 0;
    auto move = [&] {
        const float t = static_cast<float>(frame++) / 60.0f;
        const float x = std::fmod(t * 1.5f, 16.0f) - 2.0f;
        const float z = std::fmod(std::floor(t * 1.5f / 16.0f) * 1.2f, 4.0f) - 2.0f;
        painterGo.transform().SetPosition({x, 0.05f, z});
        cutterGo.transform().SetPosition({4 + 2.5f * std::cos(t), 0, 24 + 2.5f * std::sin(t)});
        if (frame % 600 == 0) {
            for (auto& g : lawn.Lawns()) g->UnmarkAll();
            counter.RestorePaint();
        }
    };
    for (int i = 0; i < 600; ++i) move(), engine.Frame();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        move();
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    engine.DestroyAll();
    booster.Disable();
    node.Disable();
}
BENCHMARK(BM_UpkeepFrame)->ArgName("tween")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
