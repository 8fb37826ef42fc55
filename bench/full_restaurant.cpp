// The full-load frame: content/scenes/Bench.json (left out of the build list) stepped headless
// with the shipped content, from a save of a fully staffed restaurant: 60 diners walking,
// queueing at the showcases and the checkouts, buying and paying; 10 kitchen workers carrying
// from 8 grills to 10 showcases; eight pass carriers taking an item a frame from their trays and
// dropping one a frame into their bins, which keeps about 300 items in flight; in the annex, the
// vending customers, the couriers (their shelf stocked by a carrier), two VIPs, the critic, the
// ambient visitors and the three robots (seat cleaner, floor robot, mower) on boosters that last
// the whole run; 200 billboards.
//
// BM_FullRestaurant reports the mean and the 99th percentile of a frame's game logic (the
// engine's phases, drawing aside) in milliseconds, each phase's share of the mean in percent,
// and heap allocations per steady-state frame, which must be zero. Goals: mean under 0.5 ms
// on one core, 99th percentile under 1 ms.
//
// `bench_full_restaurant --soak [FRAMES]` steps the same scene FRAMES frames (default 216,000,
// an hour of game time) and prints the resident memory after the first minute and at the end;
// it exits 1 when the end is more than 5% above the first minute.
//
// `bench_full_restaurant --trace-allocations` prints the call stack of every allocation made in
// the measured frames to stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <oneapi/tbb/global_control.h>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/StackWorker/ModelWorkerSpawner.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/ViewpointSystem/LookCameraComponent.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"

#include "AllocationCounter.h"

namespace {

using engine::FramePhase;

bool traceMeasured = false;  // --trace-allocations

constexpr int kWarmupFrames = 18000;  // five minutes: every diner spawned, stations full, pools grown

// The bench scene, loaded the way the game loads a level: the loader scene boots the global
// services, the scene manager brings up its first level, then the bench scene replaces it.
class FullRestaurant {
public:
    FullRestaurant() : _engine(Options(&_sink)), _clock(_engine) {
        // As in the executable's fixed-step runs, the wall clock moves with the run's own clock:
        // cooldowns timed on it (VIPs, offers) come at the game's pace, and runs repeat.
        _engine.SetClock(&_clock);
        // The save: five kitchen hands per crew, a cashier at every checkout.
        _engine.preferences().SetInt("node_hire_kitchen", 5);
        _engine.preferences().SetInt("node_cashier", 1);
        // The annex: every later kind unlocked.
        for (const char* node : {"node_critic", "node_vip_lounge", "node_vip", "node_vip_cell_2", "node_visitors",
                                 "node_vending", "node_courier_cashier"})
            _engine.preferences().SetInt(node, 1);
        _engine.preferences().SetInt("node_courier", 2);
        _engine.LoadContent(RESTAURANT_SOURCE_DIR "/content");
        (void)_engine.scenes().LoadSceneAsync(0);
        using Modules::LevelManagement::Manager::ServiceSceneManager;
        for (int i = 0; i < 600; ++i) {
            _engine.Frame();
            ServiceSceneManager* manager = ServiceSceneManager::Container.Resolve(true).Get();
            if (manager && manager->Ready.Value()) break;
        }
        _load = std::make_unique<engine::SceneLoadOperation>(_engine.scenes().LoadSceneFileAsync("scenes/Bench.json"));
        _engine.Frame();
        // The robots run for the whole run, as when their offers are taken again and again.
        for (const char* id : {"booster_seat_cleaner", "booster_floor_cleaner", "booster_lawn_mower"})
            if (auto* booster = _engine.content()->FindAsset<Modules::Boosters::BoosterDefinition>(id))
                booster->AddSeconds(10.0f * 3600.0f);
    }
    ~FullRestaurant() {
        _engine.DestroyAll();
        _engine.SetClock(nullptr);  // the run clock goes before the engine
    }

    engine::Engine& engine() { return _engine; }
    std::string LoadError() const {
        if (!_load->isDone()) return "the bench scene did not load";
        return _load->error();
    }

    // Invites the critic when the invitation is open and no visit runs, as the player's button
    // (hidden during a visit) does; after a visit it opens again a few seconds later.
    void InviteCritic() {
        using Modules::RestaurantCritic::ServiceRestaurantCritic;
        if (ServiceRestaurantCritic* critic = ServiceRestaurantCritic::Container().Resolve(true).Get())
            if (critic->IsSpawnAvailable() && !critic->InProgress.Value()) critic->SpawnCritic();
    }

    struct Census {
        int customers = 0, workers = 0, items = 0, flying = 0, billboards = 0;
        int vending = 0, couriers = 0, vips = 0, critics = 0, visitors = 0;
    };
    // Allocates: call it outside measured frames.
    Census Count() {
        Census c;
        if (auto* diners = _engine.content()->FindAsset<Modules::CustomerSystem::CustomerPoolManager>("customer_bench_diner"))
            c.customers = diners->CurrentCount();
        for (engine::Scene* scene : {&_engine.scenes().GetActiveScene(), &_engine.scenes().survivorScene()}) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                for (auto* spawner : root->GetComponentsInChildren<Modules::StackWorker::ModelWorkerSpawner>())
                    c.workers += static_cast<int>(spawner->Current().size());
                for (auto* item : root->GetComponentsInChildren<Modules::Stacking::Core::VMStackable>()) {
                    ++c.items;
                    c.flying += item->IsFlying() ? 1 : 0;
                }
                c.billboards += static_cast<int>(
                    root->GetComponentsInChildren<Modules::ViewpointSystem::LookCameraComponent>(true).size());
                c.vending += Active<Modules::Customers::Vending::ModelCustomerVending>(*root);
                c.couriers += Active<Modules::Courier::ModelCourier>(*root);
                c.vips += Active<Modules::VipCustomer::VipCustomerModel>(*root);
                c.critics += Active<Modules::RestaurantCritic::CriticModel>(*root);
                c.visitors += Active<Modules::VisualNpc::ModelVisualNpc>(*root);
            }
        }
        return c;
    }

private:
    template <class T>
    static int Active(engine::GameObject& root) {  // the enabled ones under root
        return static_cast<int>(root.GetComponentsInChildren<T>().size());
    }

    static engine::EngineOptions Options(engine::ILogSink* sink) {
        engine::EngineOptions options;
        options.logSink = sink;
        options.seed = 1;
        return options;
    }

    // The wall clock of the run: a fixed start plus the run's own seconds.
    class RunClock final : public engine::IClock {
    public:
        explicit RunClock(engine::Engine& engine) : _engine(engine) {}
        engine::WallTime Now() const override {
            engine::WallTime now{kStartUnixSeconds, 0};
            now.unixSeconds += static_cast<int64_t>(std::floor(_engine.time().realtimeSinceStartup));
            return now;
        }

    private:
        static constexpr int64_t kStartUnixSeconds = 1799575200;  // 2027-01-10T10:00:00Z
        engine::Engine& _engine;
    };

    // Warnings show; info lines (a diner's arrival and leave) are not even built, as in a quiet run.
    engine::StderrLogSink _sink{engine::LogLevel::Warning};
    engine::Engine _engine;
    RunClock _clock;
    std::unique_ptr<engine::SceneLoadOperation> _load;
};

// Game logic of the last frame: every phase but drawing.
double LogicSeconds(const engine::FramePhaseTimes& times) {
    double total = 0;
    for (size_t i = 0; i < engine::kFramePhaseCount; ++i)
        if (static_cast<FramePhase>(i) != FramePhase::Draw) total += times.seconds[i];
    return total;
}

struct Share {
    const char* name;
    FramePhase first, last;  // a run of consecutive phases
};
// The phases as the report names them. Tweens run at the end-of-frame point; the small steps
// before physics (time, input, Start) and the update point's task continuations are reported
// apart.
constexpr Share kShares[] = {
    {"physics", FramePhase::Physics, FramePhase::Physics},
    {"update", FramePhase::Update, FramePhase::Update},
    {"crowd", FramePhase::Crowd, FramePhase::Crowd},
    {"animators", FramePhase::Animators, FramePhase::Animators},
    {"late_update", FramePhase::LateUpdate, FramePhase::LateUpdate},
    {"tweens", FramePhase::EndOfFrame, FramePhase::EndOfFrame},
    {"destroy", FramePhase::Destroy, FramePhase::Destroy},
    {"commit", FramePhase::Commit, FramePhase::Commit},
    {"time_input_start", FramePhase::Time, FramePhase::Start},
    {"tasks", FramePhase::UpdatePoint, FramePhase::UpdatePoint},
};

void BM_FullRestaurant(benchmark::State& state) {
    // One core: the billboard job runs on the calling thread.
    tbb::global_control oneCore(tbb::global_control::max_allowed_parallelism, 1);
    FullRestaurant restaurant;
    if (const std::string error = restaurant.LoadError(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine& engine = restaurant.engine();
    for (int i = 0; i < kWarmupFrames; ++i) {
        // Invited during the warm-up only: a visit spawns the critic, which allocates. The visit
        // under way carries on through the measured frames.
        if (i % 60 == 0) restaurant.InviteCritic();
        engine.Frame();
    }
    const FullRestaurant::Census census = restaurant.Count();

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    std::array<double, engine::kFramePhaseCount> phaseTotals{};
    engine.SetPhaseTiming(true);
    if (traceMeasured) bench::TraceAllocations(true);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine.Frame();
        const engine::FramePhaseTimes& times = engine.phaseTimes();
        frames.push_back(LogicSeconds(times));
        for (size_t i = 0; i < engine::kFramePhaseCount; ++i) phaseTotals[i] += times.seconds[i];
    }
    const long long allocations = bench::Allocations() - before;
    bench::TraceAllocations(false);
    engine.SetPhaseTiming(false);

    const auto n = static_cast<double>(frames.size());
    double total = 0;
    for (double s : frames) total += s;
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const size_t p99 = std::min(sorted.size() - 1, static_cast<size_t>(0.99 * n));
    state.counters["mean_ms"] = total / n * 1e3;
    state.counters["p99_ms"] = sorted[p99] * 1e3;
    state.counters["max_ms"] = sorted.back() * 1e3;
    std::string shares;
    for (const Share& share : kShares) {
        double seconds = 0;
        for (auto i = static_cast<size_t>(share.first); i <= static_cast<size_t>(share.last); ++i) seconds += phaseTotals[i];
        const double percent = total > 0 ? seconds / total * 100.0 : 0;
        state.counters[std::string("pct_") + share.name] = percent;
        shares += " " + std::string(share.name) + " " + std::to_string(percent).substr(0, 4) + "%";
    }
    const FullRestaurant::Census after = restaurant.Count();
    // Items in the air on an average frame (the census allocates: after the measured frames).
    double flying = 0;
    for (int i = 0; i < 120; ++i) {
        engine.Frame();
        flying += restaurant.Count().flying / 120.0;
    }
    state.counters["items_flying_mean"] = flying;
    state.counters["customers"] = census.customers;
    state.counters["workers"] = census.workers;
    state.counters["items"] = census.items;
    state.counters["billboards"] = census.billboards;
    state.counters["vending"] = census.vending;
    state.counters["couriers"] = census.couriers;
    state.counters["vips"] = census.vips;
    state.counters["critics"] = census.critics;
    state.counters["visitors"] = census.visitors;
    state.counters["customers_end"] = after.customers;
    state.counters["items_end"] = after.items;
    // Also printed: a failed run's counters are not reported.
    std::printf("full restaurant: mean %.3f ms, p99 %.3f ms, %lld allocations in %zu frames, %d customers, %d workers, "
                "%d items (%.1f flying on average), %d billboards\n",
                total / n * 1e3, sorted[p99] * 1e3, allocations, frames.size(), census.customers, census.workers,
                census.items, flying, census.billboards);
    std::printf("annex: %d vending customers, %d couriers, %d VIPs, %d critic, %d visitors; after the measured "
                "frames: %d customers, %d items\n",
                census.vending, census.couriers, census.vips, census.critics, census.visitors, after.customers,
                after.items);
    std::printf("phases:%s\n", shares.c_str());
    bench::ReportSteadyAllocations(state, allocations, static_cast<long long>(frames.size()));
}
// 100 seconds of game: the library's first single-iteration probe would judge one frame alone.
BENCHMARK(BM_FullRestaurant)->Iterations(6000)->Unit(benchmark::kMillisecond);

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Soak(long long frameCount) {
    tbb::global_control oneCore(tbb::global_control::max_allowed_parallelism, 1);
    FullRestaurant restaurant;
    if (const std::string error = restaurant.LoadError(); !error.empty()) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 1;
    }
    engine::Engine& engine = restaurant.engine();
    long firstMinute = 0;
    for (long long frame = 1; frame <= frameCount; ++frame) {
        if (frame % 60 == 1) restaurant.InviteCritic();
        engine.Frame();
        if (frame == 3600) firstMinute = ResidentKilobytes();
        if (frame % 36000 == 0 || frame == frameCount) {
            const FullRestaurant::Census c = restaurant.Count();
            std::printf("frame %lld: resident %ld kB, %d customers, %d workers, %d items; %d vending customers, "
                        "%d couriers, %d VIPs, %d critic, %d visitors\n",
                        frame, ResidentKilobytes(), c.customers, c.workers, c.items, c.vending, c.couriers, c.vips,
                        c.critics, c.visitors);
            std::fflush(stdout);
        }
    }
    const long end = ResidentKilobytes();
    if (firstMinute == 0) firstMinute = end;
    const double growth = (static_cast<double>(end) / static_cast<double>(firstMinute) - 1.0) * 100.0;
    std::printf("soak: %lld frames, resident %ld kB after the first minute, %ld kB at the end (%+.2f%%)\n", frameCount,
                firstMinute, end, growth);
    return growth > 5.0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace-allocations") == 0) {
            traceMeasured = true;
            std::copy(argv + i + 1, argv + argc + 1, argv + i);  // keeps argv[argc] null
            --argc;
            --i;
            continue;
        }
        if (std::strcmp(argv[i], "--soak") != 0) continue;
        const long long frames = i + 1 < argc ? std::atoll(argv[i + 1]) : 216000;
        if (frames <= 0) {
            std::fprintf(stderr, "usage: %s --soak [FRAMES]\n", argv[0]);
            return 2;
        }
        return Soak(frames);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
