// BM_VisitorsFrame: one frame with 30 ambient visitors of the shipped looks (agents, animators)
// in all four activities (talking pairs, seated, standing, strolling; the stays last long and the
// strollers walk slowly, so the load holds still through the measured frames) and two VIPs
// (without agents), one walking to its cell for ever and one served and waiting past its time
// with the HUD icon and the claim window open on it. Reports the logic's microseconds per frame (every phase but the crowd and
// the animators, which are reported apart; target under 15 us) and heap allocations per
// steady-state frame (which must be zero). BM_VisitorsSpawnFrame and BM_VisitorsDestroyFrame
// report a frame that spawns a VIP and a visitor, and one that destroys them, apart.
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
#include "Modules/VisualNpc/States/DialogueState.h"
#include "Modules/VisualNpc/States/FollowSplineState.h"
#include "Modules/VisualNpc/States/SitOnAChairState.h"
#include "Modules/VisualNpc/States/StayInPointNpcState.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "engine/BoxCollider.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/FrameSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/StateMachine.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::VisualNpc;
using namespace Modules::VipCustomer;
using Modules::Progression::ProgressionNode;

// The shipped looks walk the bench's floor; the strollers at 0.25 m/s need 16 s for each 4 m
// leg, so their 16 points take some 256 s of game time, more than any measured run here.
constexpr float kStrollSpeed = 0.25f;
// Caps how far the strollers get: 100 s at 0.25 m/s is 25 m of a 64 m lane. Set-up adds at most
// some 1,320 frames, about 22 s or 5.5 m more, so no stroller reaches its end. Raising this or
// kStrollSpeed eats into that margin.
constexpr int kSteadyFrames = 6000;  // 100 s of game time

// Counts entries of Warning level and above instead of printing them. World::Unchanged() demands a
// count of zero, so a single warning, in set-up or in the measured frames, makes the run report an
// error.
struct QuietSink final : engine::ILogSink {
    void Write(const engine::LogEntry& entry) override {
        if (entry.level >= engine::LogLevel::Warning) ++warnings;
    }
    bool Accepts(engine::LogLevel level) const override { return level >= engine::LogLevel::Warning; }
    int warnings = 0;
};

// A function, so that World can build its engine in a default member initialiser. The options
// carry only a pointer to the sink, so the sink has to outlive the engine.
engine::EngineOptions Options(engine::ILogSink* sink) {
    engine::EngineOptions options;
    options.logSink = sink;
    options.seed = 7;
    return options;
}

// The whole scene of these benchmarks, built by the constructor. Member order matters: the sink is
// declared before the engine that logs to it, and so is destroyed after it. Scene objects hold raw
// pointers to the nodes, assets and item owned here, so World must outlive any use of them.
struct World {
    QuietSink sink;
    engine::Engine engine{Options(&sink)};
    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    std::vector<std::unique_ptr<engine::Asset>> assets;
    std::unique_ptr<Modules::Stacking::Core::StackableDefinition> item;
    ServiceVipCustomers* vips = nullptr;
    ServiceVisualNpc* visitors = nullptr;
    StayInPointNpcSpawnRequest* idle = nullptr;
    UI::UiVipCustomerWindowModel* window = nullptr;
    ProgressionNode* node = nullptr;
    // Kept off the idle points' list until the end of set-up, so that the seven standing visitors
    // take the seven listed points and this one is left free for SpawnPair.
    VisualNpcIdlePoint* spare = nullptr;  // joins the idle points after set-up, for the spawn frames
    // Filled once in set-up. Unchanged() treats a ref that has gone empty as a change in the load.
    std::vector<engine::Ref<ModelVisualNpc>> strollers;
    bool ready = false;

    // Creates a T that World owns and returns a plain pointer to it. The pointer stays good when
    // the vector grows, since only the unique_ptr moves, not the object it holds.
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
    // Makes an activity point of type TCell on an object that already has a UnitCell, and ties it
    // to the shared node. Call it only after `node` is set, as the constructor does.
    template <class TCell>
    TCell& Spot(glm::vec3 p) {
        engine::GameObject& go = At("Spot", p);
        go.AddComponent<Modules::Navigation::UnitCell>();
        auto& cell = go.AddComponent<TCell>();
        cell._node = node;
        return cell;
    }
    // Looks only at the root objects of the active scene, and skips inactive ones and those whose
    // state machine has no current state. It builds a new vector on each call, so keep it out of
    // the measured loops, which must not allocate.
    std::vector<ModelVisualNpc*> Visitors() {
        std::vector<ModelVisualNpc*> out;
        for (engine::GameObject* go : engine.scenes().GetActiveScene().GetRootGameObjects())
            if (auto* v = go->GetComponent<ModelVisualNpc>(); v && go->activeSelf() && v->StateMachine.currentState())
                out.push_back(v);
        return out;
    }
    // Every visitor at its activity: talking, seated, standing or on its way along its path.
    bool Settled() {
        // Each cast picks out one kind of activity, and a visitor in some other state passes all
        // four tests. With no visitors at all the result is true, which is why `ready` also asks
        // Unchanged() for the head count.
        for (ModelVisualNpc* v : Visitors()) {
            engine::StateBase* s = v->StateMachine.currentState();
            if (auto* d = dynamic_cast<DialogueState*>(s); d && d->CurrentPart() != DialogueState::Part::Dialogue) return false;
            if (auto* c = dynamic_cast<SitOnAChairState*>(s); c && c->Current() != SitOnAChairState::SittingState::Sitting)
                return false;
            if (auto* i = dynamic_cast<StayInPointNpcState*>(s); i && i->Current() != StayInPointNpcState::StayingState::Staying)
                return false;
            if (auto* f = dynamic_cast<FollowSplineState*>(s); f && f->IsRouteCompleted()) return false;
        }
        return true;
    }
    // The load as set up: 30 visitors, none given up, each stroller still on its path.
    bool Unchanged() {
        // 30 is 4 talking pairs (8), 8 seated, 7 standing and 7 strolling. Change this number
        // together with the spawn loops in the constructor.
        if (visitors->CurrentCount.Value() != 30 || sink.warnings != 0) return false;
        for (const auto& s : strollers) {
            // An empty ref gives a null state here, so a destroyed stroller fails the same test as
            // one that has left its path or finished it.
            auto* f = s ? dynamic_cast<FollowSplineState*>(s->StateMachine.currentState()) : nullptr;
            if (!f || f->IsRouteCompleted()) return false;
        }
        return true;
    }

    // The order of the steps counts: the node comes first because points and services are given
    // it, the floor is baked before anyone has to walk on it, and the points of each activity are
    // listed before its spawn calls. The VIPs come after the visitors have settled, and the spare
    // point joins last.
    World() {
        engine.LoadContent(RESTAURANT_SOURCE_DIR "/content");
        auto n = std::make_unique<ProgressionNode>();
        n->guid = "bench";
        n->initialStep = 0;
        n->Enable();
        n->SetProgress(1, false);
        node = n.get();
        nodes.push_back(std::move(n));

        engine::GameObject& ground = At("Ground", glm::vec3(0, -0.5f, -5));
        // Centred at y -0.5 and 1 m thick, the box has its top at y 0, where the points lie. It
        // spans x -40 to 40 and z -37 to 27, which holds the lanes (x ±32, z up to 22) and the VIP
        // spawn point at z -30. Anything placed further out would be off the walkable floor.
        ground.AddComponent<engine::BoxCollider>().size = glm::vec3(80, 1, 64);
        // Has to be set before the bake on the next line.
        ground.navigationStatic = true;
        engine.Facility<engine::Navigation>().Bake(engine.scenes().GetActiveScene(), engine::NavigationSettings{});

        engine::GameObject& h = engine.CreateGameObject("Happiness");
        // Inactive while its range is added, so the service is activated with its settings in
        // place. The window and the VIP service below are set up in the same way.
        h.SetActive(false);
        auto& happiness = h.AddComponent<Modules::Customers::Happiness::ServiceCustomersHappiness>();
        happiness._ranges.emplace_back();
        h.SetActive(true);
        happiness.GlobalHappiness.SetValue(1.0f);

        // Visitors: the stays last for hours.
        auto* looks = engine.content()->FindAsset<VisualNpcPrefabs>("visitors_looks");
        auto& points = engine.CreateGameObject("Points").AddComponent<VisualNpcSpawnPoints>();
        // The only spawn point of the visitors. The stroller loop moves it from lane to lane, and
        // it is put back afterwards.
        auto& point = At("Spawn", glm::vec3(0, 0, -8)).AddComponent<ProgressionSpawnPoint>();
        point._node = node;
        points._spawnPoints.emplace_back(&point);
        engine::GameObject& serviceObject = engine.CreateGameObject("Visitors");
        visitors = &serviceObject.AddComponent<ServiceVisualNpc>();
        visitors->_node = node;
        SpawnNpcSettings settings;
        // Leaves room above the 30 visitors for the one that SpawnPair adds.
        settings._maxCount = 64;
        // A delay of 1e6 s is over eleven days of game time, so the service adds nobody by itself
        // during a run; visitors come only from the SpawnBehaviour calls. The VIP service gets the
        // same delay.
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
        // Points at x -9, -4.5, 0 and 4.5, each with a second cell 1.4 m along x for the partner.
        // One spawn call fills one point with two visitors, so four calls give eight.
        for (int i = 0; i < 4; ++i) {  // 8 talking
            auto& p = Spot<DialogueNpcPoint>(glm::vec3(-9.0f + static_cast<float>(i) * 4.5f, 0, -2));
            engine::GameObject& second = At("Second", p.transform().position() + glm::vec3(1.4f, 0, 0));
            p._secondUnitCell = &second.AddComponent<Modules::Navigation::UnitCell>();
            dialoguePoints._components.emplace_back(&p);
        }
        for (int i = 0; i < 8; ++i) {  // 8 seated
            auto& c = Spot<VisualNpcChairPoint>(glm::vec3(-8.0f + static_cast<float>(i) * 2.0f, 0, -14));
            engine::GameObject& seat = At("Seat", c.transform().position() + glm::vec3(0, 0.25f, 0.55f));
            c._npcSittingPoint = &seat.transform();
            chairs._components.emplace_back(&c);
        }
        for (int i = 0; i < 7; ++i)  // 7 standing
            idlePoints._components.emplace_back(&Spot<VisualNpcIdlePoint>(glm::vec3(-7.0f + static_cast<float>(i) * 2.0f, 0, -5)));
        spare = &Spot<VisualNpcIdlePoint>(glm::vec3(9, 0, -5));
        // The calls match the listed points exactly: 4 pairs, 8 chairs and 7 idle points. More
        // calls than points would leave a request without a place.
        for (int i = 0; i < 4; ++i) dialogue->SpawnBehaviour();
        for (int i = 0; i < 8; ++i) chair->SpawnBehaviour();
        for (int i = 0; i < 7; ++i) idle->SpawnBehaviour();
        // 7 strolling, each on a 64 m lane of its own: the lanes join one by one, each stroller
        // appearing at its lane's start, so none waits for another to pass.
        for (int i = 0; i < 7; ++i) {
            // Lanes lie 3 m apart, at z 4, 7 and so on up to 22, clear of the other activities,
            // which are all at negative z.
            const float z = 4.0f + 3.0f * static_cast<float>(i);
            engine::GameObject& go = At("Path", glm::vec3(0.0f));
            go.AddComponent<Modules::Navigation::UnitCell>();
            auto& spline = go.AddComponent<engine::SplineContainer>();
            spline.AddKnot(engine::BezierKnot{glm::vec3(-32, 0, z)});
            spline.AddKnot(engine::BezierKnot{glm::vec3(32, 0, z)});
            auto& path = go.AddComponent<Modules::Navigation::UnitSplineContainer>();
            path._node = node;
            paths._components.emplace_back(&path);
            // Moved before the spawn call, so that the stroller appears at the first knot of the
            // lane just added.
            point.transform().SetPosition(glm::vec3(-32, 0, z));
            stroll->SpawnBehaviour();
        }
        // Back near the idle points, for the visitors that the spawn frames add later.
        point.transform().SetPosition(glm::vec3(0, 0, -8));
        // Strollers are told apart by their state, so this must follow their spawn calls. No frame
        // has run yet, so they have not covered any ground at their usual speed.
        for (ModelVisualNpc* v : Visitors())
            if (dynamic_cast<FollowSplineState*>(v->StateMachine.currentState())) {
                v->Speed.SetValue(kStrollSpeed);
                strollers.emplace_back(v);
            }
        // Stops as soon as everyone is at their activity, and gives up after 1,200 frames, 20 s of
        // game time. A failure to settle shows up in `ready`.
        for (int frame = 0; frame < 1200 && !Settled(); ++frame) engine.Frame();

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
        // One place for each of the three cells: two VIPs stay for the whole run and the third
        // place is for SpawnPair.
        vips->_settings._maxCustomersCount = 3;
        vips->_settings._spawnDelay = {1e6f, 1e6f};
        // Half a second is 30 frames, so the 120 frames run below take the served VIP well past
        // its waiting time.
        vips->_settings._awaitingDuration = {0.5f, 0.5f};
        vips->_settings._vipCustomerPrefabs.emplace_back(&vipTemplate);
        StackableNodePair product;
        product._node = node;
        product._stackable = item.get();
        vips->_products.push_back(product);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cellObject = At("Cell", glm::vec3(static_cast<float>(i) * 4.0f, 0, -20));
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
        // The VIP has no agent to walk it, so it is set down at its destination by hand; the frame
        // that follows lets it notice before its order is filled.
        served->Tf().SetPosition(served->Destination.Value());
        engine.Frame();
        // Spent equal to required fills the order, and only then is the window opened on this VIP.
        served->Order->SpentCount.SetValue(served->Order->RequiredCount.Value());
        window->Open(*served);
        (void)vips->SpawnVipCustomer();  // walks forever: no agent moves it
        for (int i = 0; i < 120; ++i) engine.Frame();
        // Added only now that the seven standing visitors have their places.
        idlePoints._components.emplace_back(spare);
        ready = Settled() && Unchanged();
    }
    // Runs before any member is destroyed, so the scene's objects go while the nodes, assets and
    // item they point to still exist.
    ~World() { engine.DestroyAll(); }
};

// Times steady frames only: World is built before the loop, and the run is dropped if the load is
// not as planned. After the loop the load is checked again, since a visitor or VIP lost on the way
// would make the figures too low.
void BM_VisitorsFrame(benchmark::State& state) {
    World world;
    if (!world.ready) {
        state.SkipWithError("the visitors did not settle");
        return;
    }
    engine::Engine& engine = world.engine;
    engine.SetPhaseTiming(true);
    double logic = 0, crowd = 0, animators = 0;
    long long frames = 0;
    // The count is taken right around the loop, so set-up and the reporting below stay out of it.
    // Whatever is added inside the loop must not allocate.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine.Frame();
        const engine::FramePhaseTimes& times = engine.phaseTimes();
        // Every phase that is not Crowd, Animators or Draw goes to logic, so a newly added phase
        // would count there too. Draw is left out of all three sums.
        for (size_t i = 0; i < engine::kFramePhaseCount; ++i) {
            const auto phase = static_cast<engine::FramePhase>(i);
            if (phase == engine::FramePhase::Crowd) crowd += times.seconds[i];
            else if (phase == engine::FramePhase::Animators) animators += times.seconds[i];
            else if (phase != engine::FramePhase::Draw) logic += times.seconds[i];
        }
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    engine.SetPhaseTiming(false);
    // Turns summed seconds into microseconds per frame: 0.06 s over 6,000 frames gives 10.
    const double perFrame = frames ? 1e6 / static_cast<double>(frames) : 0;
    state.counters["logic_us"] = logic * perFrame;
    state.counters["crowd_us"] = crowd * perFrame;
    state.counters["animators_us"] = animators * perFrame;
    bench::ReportSteadyAllocations(state, allocations, frames);
    if (!world.Unchanged()) state.SkipWithError("the visitors changed");
    // Two are expected: the served one still waiting with its window, and the one that never
    // arrives.
    if (world.vips->SpawnedCustomers().size() != 2u) state.SkipWithError("the VIPs changed");
}
// A fixed count, because the library would otherwise choose one by elapsed time and could run past
// the point where the strollers finish.
BENCHMARK(BM_VisitorsFrame)->Unit(benchmark::kMicrosecond)->Iterations(kSteadyFrames);

// The spawn frame: a VIP and a visitor appear. The destroy frame: both go.
struct Spawned {
    engine::Ref<VipCustomerModel> vip;
    engine::Ref<engine::Transform> visitor;
};

// Fills the third VIP place and the spare idle point, then runs the frame in which both start. It
// relies on those two places being free, so each call needs a DestroyPair before the next.
Spawned SpawnPair(World& world) {
    Spawned s;
    s.vip.Reset(world.vips->SpawnVipCustomer());
    world.idle->SpawnBehaviour();
    world.engine.Frame();
    // The request hands back no visitor here, so it is found through the cell it occupies, read
    // after the frame. If the cell is empty the ref stays empty and DestroyPair passes over it.
    s.visitor.Reset(world.spare->Cell()->Unit());
    return s;
}

// The frame belongs to the cost of destroying, and it also leaves the world ready for the next
// SpawnPair.
void DestroyPair(World& world, Spawned& s) {
    if (s.vip) world.engine.Destroy(&s.vip->gameObject());
    if (s.visitor) world.engine.Destroy(&s.visitor->gameObject());
    world.engine.Frame();
}

// Both the timing and the allocation count cover SpawnPair alone; the pair is destroyed with the
// timer paused, so every iteration starts from the same load.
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
    // The count is back at 30 only if each added visitor was removed again, so this also checks
    // the pairing of spawns and destroys.
    if (!world.Unchanged()) state.SkipWithError("the visitors changed");
}
// Half the count, because each iteration runs two frames, one in SpawnPair and one in DestroyPair:
// 3,000 iterations make 6,000 frames, within the strollers' margin.
BENCHMARK(BM_VisitorsSpawnFrame)->Unit(benchmark::kMicrosecond)->Iterations(kSteadyFrames / 2);

// The mirror of the spawn benchmark: here the spawning is done with the timer paused, and `before`
// is read after it, so only the destroy calls and their frame are counted.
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
    if (!world.Unchanged()) state.SkipWithError("the visitors changed");
}
BENCHMARK(BM_VisitorsDestroyFrame)->Unit(benchmark::kMicrosecond)->Iterations(kSteadyFrames / 2);

}  // namespace

BENCHMARK_MAIN();
