// BM_VisitorsFrame: one frame with 30 ambient visitors in all four activities (talking pairs,
// seated, standing, strolling; their activities last long, so the load holds still) and two VIPs,
// one walking to its cell and one served and waiting past its time with the HUD icon and the
// claim window open on it. No navigation agents: the crowd and the animators are measured apart
// (navigation.cpp, animators.cpp). Target: under 15 us for this logic; zero heap allocations per
// steady-state frame. BM_VisitorsSpawnFrame and BM_VisitorsDestroyFrame report a frame that
// spawns a VIP and a visitor, and one that destroys them, apart.
// Still to do: the strollers have no agent to walk them, so after 30 s of game time they give
// their leg up and leave, and the steady-state check then reports allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/VipCustomer/ServiceVipCustomers.h"
#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowPresenter.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowView.h"
#include "Modules/VipCustomer/VipCustomerCell.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "Modules/VisualNpc/DialogueNpcPoints.h"
#include "Modules/VisualNpc/DialogueNpcSpawnRequest.h"
#include "Modules/VisualNpc/FollowSplineNpcRequest.h"
#include "Modules/VisualNpc/FollowSplineNpcSplines.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "Modules/VisualNpc/ServiceVisualNpc.h"
#include "Modules/VisualNpc/SitOnAChairNpcRequest.h"
#include "Modules/VisualNpc/StayInPointNpcSpawnRequest.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Splines/SplineContainer.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::VisualNpc;
using namespace Modules::VipCustomer;
using Modules::Progression::ProgressionNode;

struct World {
    engine::Engine engine;
    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    std::vector<std::unique_ptr<engine::Asset>> assets;
    std::unique_ptr<Modules::Stacking::Core::StackableDefinition> item;
    ServiceVipCustomers* vips = nullptr;
    ServiceVisualNpc* visitors = nullptr;
    StayInPointNpcSpawnRequest* idle = nullptr;
    UI::UiVipCustomerWindowModel* window = nullptr;
    ProgressionNode* node = nullptr;
    VisualNpcIdlePoint* spare = nullptr;  // joins the idle points after set-up, for the spawn frames

    template <class T>
    T* Asset() {
        auto a = std::make_unique<T>();
        T* raw = a.get();
        assets.push_back(std::move(a));
        return raw;
    }
    engine::GameObject& At(const char* name, glm::vec3 p) {
        engine::GameObject& go = engine.CreateGameObject(name);
        go.transform().SetPosition(p);
        return go;
    }
    template <class TCell>
    TCell& Spot(glm::vec3 p) {
        engine::GameObject& go = At("Spot", p);
        go.AddComponent<Modules::Navigation::UnitCell>();
        auto& cell = go.AddComponent<TCell>();
        cell._node = node;
        return cell;
    }

    World() {
        auto n = std::make_unique<ProgressionNode>();
        n->guid = "bench";
        n->initialStep = 0;
        n->Enable();
        n->SetProgress(1, false);
        node = n.get();
        nodes.push_back(std::move(n));

        engine::GameObject& h = engine.CreateGameObject("Happiness");
        h.SetActive(false);
        auto& happiness = h.AddComponent<Modules::Customers::Happiness::ServiceCustomersHappiness>();
        happiness._ranges.emplace_back();
        h.SetActive(true);
        happiness.GlobalHappiness.SetValue(1.0f);

        // Visitors: every activity lasts for hours, so the load holds still.
        auto& visitorTemplate = engine.CreateGameObject("Visitor").AddComponent<ModelVisualNpc>();
        engine::GameObject& body = engine.CreateGameObject("Body");
        body.transform().SetParent(&visitorTemplate.transform(), false);
        visitorTemplate._viewTransform = &body.transform();
        auto* looks = Asset<VisualNpcPrefabs>();
        looks->_modelVisualNpcs.emplace_back(&visitorTemplate);
        auto& points = engine.CreateGameObject("Points").AddComponent<VisualNpcSpawnPoints>();
        auto& point = At("Spawn", glm::vec3(0, 0, -20)).AddComponent<ProgressionSpawnPoint>();
        point._node = node;
        points._spawnPoints.emplace_back(&point);
        engine::GameObject& serviceObject = engine.CreateGameObject("Visitors");
        visitors = &serviceObject.AddComponent<ServiceVisualNpc>();
        visitors->_node = node;
        SpawnNpcSettings settings;
        settings._maxCount = 64;
        settings._randomDelay = {1e6f, 1e6f};
        visitors->CurrentSettings.SetValue(settings);

        auto& dialoguePoints = engine.CreateGameObject("Dialogue").AddComponent<DialogueNpcPoints>();
        auto& chairs = engine.CreateGameObject("Chairs").AddComponent<VisualNpcChairPoints>();
        auto& idlePoints = engine.CreateGameObject("Idle").AddComponent<VisualNpcIdlePoints>();
        auto& paths = engine.CreateGameObject("Paths").AddComponent<FollowSplineNpcSplines>();
        auto* dialogue = Asset<DialogueNpcSpawnRequest>();
        dialogue->_firstRandomNpc = looks;
        dialogue->_secondRandomNpc = looks;
        dialogue->_randomDialogueDuration = {1e6f, 1e6f};
        auto* chair = Asset<SitOnAChairNpcRequest>();
        chair->_randomNpc = looks;
        chair->_sittingRandomDuration = {1e6f, 1e6f};
        idle = Asset<StayInPointNpcSpawnRequest>();
        idle->_randomNpc = looks;
        idle->_randomStayDuration = {1e6f, 1e6f};
        auto* stroll = Asset<FollowSplineNpcRequest>();
        stroll->_randomNpc = looks;
        for (int i = 0; i < 4; ++i) {  // 8 talking
            auto& p = Spot<DialogueNpcPoint>(glm::vec3(i * 3.0f, 0, 0));
            engine::GameObject& second = At("Second", glm::vec3(i * 3.0f + 1.2f, 0, 0));
            p._secondUnitCell = &second.AddComponent<Modules::Navigation::UnitCell>();
            dialoguePoints._components.emplace_back(&p);
        }
        for (int i = 0; i < 8; ++i) {  // 8 seated
            auto& c = Spot<VisualNpcChairPoint>(glm::vec3(i * 1.0f, 0, 5));
            c._npcSittingPoint = &c.transform();
            chairs._components.emplace_back(&c);
        }
        for (int i = 0; i < 7; ++i) idlePoints._components.emplace_back(&Spot<VisualNpcIdlePoint>(glm::vec3(i * 1.0f, 0, 10)));
        spare = &Spot<VisualNpcIdlePoint>(glm::vec3(9, 0, 10));
        for (int i = 0; i < 8; ++i) {  // 7 strolling, one path left for the spawn frame
            engine::GameObject& go = At("Path", glm::vec3(0.0f));
            go.AddComponent<Modules::Navigation::UnitCell>();
            auto& spline = go.AddComponent<engine::SplineContainer>();
            spline.AddKnot(engine::BezierKnot{glm::vec3(-20, 0, 15.0f + static_cast<float>(i))});
            spline.AddKnot(engine::BezierKnot{glm::vec3(20, 0, 15.0f + static_cast<float>(i))});
            auto& path = go.AddComponent<Modules::Navigation::UnitSplineContainer>();
            path._node = node;
            paths._components.emplace_back(&path);
        }
        for (int i = 0; i < 4; ++i) dialogue->SpawnBehaviour();
        for (int i = 0; i < 8; ++i) chair->SpawnBehaviour();
        for (int i = 0; i < 7; ++i) idle->SpawnBehaviour();
        for (int i = 0; i < 7; ++i) stroll->SpawnBehaviour();
        // Each visitor stands on its spot at once (no agents here), so all activities run.
        for (int frame = 0; frame < 3; ++frame) {
            for (const auto& c : engine.scenes().GetActiveScene().GetRootGameObjects())
                if (auto* v = c->GetComponent<ModelVisualNpc>(); v && v != &visitorTemplate &&
                                                              v->Destination.Value() != v->SpawnPosition())
                    v->Tf().SetPosition(v->Destination.Value());
            engine.Frame();
        }

        // VIPs: one served past its time with the HUD and the window on it, one walking.
        engine::GameObject& itemObject = engine.CreateGameObject("Item");
        itemObject.AddComponent<Modules::Stacking::Core::VMStackable>().cost1 = 5;
        item = std::make_unique<Modules::Stacking::Core::StackableDefinition>();
        item->prefab = itemObject.GetComponent<Modules::Stacking::Core::VMStackable>();
        auto& vipTemplate = engine.CreateGameObject("Vip").AddComponent<VipCustomerModel>();
        engine.CreateGameObject("Icon").AddComponent<UI::UIVipCustomerIconModel>();
        engine::GameObject& windowObject = engine.CreateGameObject("Window");
        windowObject.SetActive(false);
        window = &windowObject.AddComponent<UI::UiVipCustomerWindowModel>();
        auto& view = windowObject.AddComponent<UI::UiVipCustomerWindowView>();
        auto& presenter = windowObject.AddComponent<UI::UiVipCustomerWindowPresenter>();
        presenter._model = window;
        presenter._view = &view;
        windowObject.SetActive(true);
        engine::GameObject& vipObject = engine.CreateGameObject("Vips");
        vipObject.SetActive(false);
        vips = &vipObject.AddComponent<ServiceVipCustomers>();
        vips->_node = node;
        vips->_settings._maxCustomersCount = 3;
        vips->_settings._spawnDelay = {1e6f, 1e6f};
        vips->_settings._awaitingDuration = {0.5f, 0.5f};
        vips->_settings._vipCustomerPrefabs.emplace_back(&vipTemplate);
        StackableNodePair product;
        product._node = node;
        product._stackable = item.get();
        vips->_products.push_back(product);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cellObject = At("Cell", glm::vec3(i * 4.0f, 0, -5));
            cellObject.AddComponent<Modules::Navigation::UnitCell>();
            auto& cell = cellObject.AddComponent<VipCustomerCell>();
            cell._node = node;
            vips->_customerArrivalPoints.emplace_back(&cell);
        }
        auto& vipPoint = At("VipSpawn", glm::vec3(0, 0, -30)).AddComponent<ProgressionSpawnPoint>();
        vipPoint._node = node;
        vips->_spawnPoints.emplace_back(&vipPoint);
        vipObject.SetActive(true);
        engine.Frame();
        VipCustomerModel* served = vips->SpawnVipCustomer();
        served->Tf().SetPosition(served->Destination.Value());
        engine.Frame();
        served->Order->SpentCount.SetValue(served->Order->RequiredCount.Value());
        window->Open(*served);
        (void)vips->SpawnVipCustomer();  // walks forever: no agent moves it
        for (int i = 0; i < 120; ++i) engine.Frame();
        idlePoints._components.emplace_back(spare);
    }
    ~World() { engine.DestroyAll(); }
};

void BM_VisitorsFrame(benchmark::State& state) {
    World world;
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        world.engine.Frame();
        ++frames;
    }
    bench::ReportSteadyAllocations(state, bench::Allocations() - before, frames);
    if (world.visitors->CurrentCount.Value() != 30) state.SkipWithError("the visitors changed");
    if (world.vips->SpawnedCustomers().size() != 2u) state.SkipWithError("the VIPs changed");
}
BENCHMARK(BM_VisitorsFrame)->Unit(benchmark::kMicrosecond);

// The spawn frame: a VIP and a visitor appear. The destroy frame: both go.
struct Spawned {
    engine::Ref<VipCustomerModel> vip;
    engine::Ref<engine::Transform> visitor;
};

Spawned SpawnPair(World& world) {
    Spawned s;
    s.vip.Reset(world.vips->SpawnVipCustomer());
    world.idle->SpawnBehaviour();
    world.engine.Frame();
    s.visitor.Reset(world.spare->Cell()->Unit());
    return s;
}

void DestroyPair(World& world, Spawned& s) {
    if (s.vip) world.engine.Destroy(&s.vip->gameObject());
    if (s.visitor) world.engine.Destroy(&s.visitor->gameObject());
    world.engine.Frame();
}

void BM_VisitorsSpawnFrame(benchmark::State& state) {
    World world;
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = bench::Allocations();
        Spawned s = SpawnPair(world);
        allocations += bench::Allocations() - before;
        ++frames;
        state.PauseTiming();
        DestroyPair(world, s);
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_VisitorsSpawnFrame)->Unit(benchmark::kMicrosecond);

void BM_VisitorsDestroyFrame(benchmark::State& state) {
    World world;
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Spawned s = SpawnPair(world);
        state.ResumeTiming();
        const long long before = bench::Allocations();
        DestroyPair(world, s);
        allocations += bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_VisitorsDestroyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
