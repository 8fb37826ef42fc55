// Navigation in the demo level (content/scenes/Level1): the bake of its mesh, and 70 agents
// walking between random points. Reports milliseconds per bake, milliseconds of the crowd
// phase per frame (which must stay under 0.3) and heap allocations per steady-state frame
// (which must be zero).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/Navigation.h"
#include "engine/RandomGenerator.h"
#include "engine/SceneManager.h"

#include "AllocationCounter.h"

namespace {

struct NullSink final : engine::ILogSink {
    void Write(const engine::LogEntry&) override {}
};

// An engine with the shipped content and the demo level loaded.
struct DemoLevel {
    NullSink sink;
    engine::Engine engine;
    explicit DemoLevel() : engine(Options(&sink)) {
        engine.LoadContent(RESTAURANT_SOURCE_DIR "/content");
        engine.scenes().LoadSceneAsync(engine.content()->BuildIndexOf("Level1"));
        // The level's own services load it again and fast-forward it: wait until it is ready.
        for (int i = 0; i < 300; ++i) engine.Frame();
    }
    static engine::EngineOptions Options(engine::ILogSink* sink) {
        engine::EngineOptions options;
        options.logSink = sink;
        options.seed = 7;
        return options;
    }
    engine::Scene& scene() { return engine.scenes().GetActiveScene(); }
};

void BM_BakeDemoLevel(benchmark::State& state) {
    DemoLevel level;
    auto& navigation = level.engine.Facility<engine::Navigation>();
    const auto& settings = navigation.SettingsFor(level.engine.content());
    double milliseconds = 0;
    long long bakes = 0;
    for (auto _ : state) {
        milliseconds += navigation.Bake(level.scene(), settings).milliseconds;
        ++bakes;
    }
    state.counters["ms_per_bake"] = bakes ? milliseconds / static_cast<double>(bakes) : 0;
}
BENCHMARK(BM_BakeDemoLevel)->Unit(benchmark::kMillisecond);

void BM_CrowdOf70(benchmark::State& state) {
    DemoLevel level;
    engine::Engine& engine = level.engine;
    constexpr int kAgents = 70;
    // Goals all over the floor, snapped onto the mesh once.
    std::vector<glm::vec3> goals;
    engine::RandomGenerator& random = engine.random();
    while (goals.size() < 256) {
        engine::NavMeshHit hit;
        const glm::vec3 p(random.Range(-7.5f, 7.5f), 0.0f, random.Range(-11.5f, 11.5f));
        if (engine::NavMesh::SamplePosition(p, hit, 0.5f)) goals.push_back(hit.position);
    }
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        auto& go = engine.CreateGameObject("Walker");
        go.transform().SetPosition(goals[static_cast<size_t>(i)]);
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        agent.speed = 2.5f;
        agent.stoppingDistance = 0.3f;
        agents.push_back(&agent);
    }
    size_t next = kAgents;
    auto retarget = [&] {
        for (engine::NavMeshAgent* agent : agents) {
            if (agent->hasDestination() && agent->remainingDistance() > agent->stoppingDistance) continue;
            agent->SetDestination(goals[next++ % goals.size()]);
        }
    };
    // Every agent walking.
    for (int i = 0; i < 120; ++i) {
        retarget();
        engine.Frame();
    }
    engine.SetPhaseTiming(true);
    double crowdSeconds = 0;
    long long frames = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        retarget();
        engine.Frame();
        crowdSeconds += engine.phaseTimes()[engine::FramePhase::Crowd];
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    const double crowdMs = frames ? crowdSeconds * 1000.0 / static_cast<double>(frames) : 0;
    state.counters["crowd_ms_per_frame"] = crowdMs;
    bench::ReportSteadyAllocations(state, allocations, frames);
    int walking = 0;
    for (engine::NavMeshAgent* agent : agents) walking += agent->isOnNavMesh() ? 1 : 0;
    state.counters["agents_on_mesh"] = walking;
    if (walking != kAgents) state.SkipWithError("not every agent is on the mesh");
}
BENCHMARK(BM_CrowdOf70)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
