// BM_ConveyorFrame: one frame of a seasoning line carrying 200 items on 4 branches of 3
// stations each, every item inside a working station (the belt crawls, so the load holds
// still); its time is one whole frame and heap allocations per steady-state frame, which must be
// zero. Target: under 50 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/Conveyor/ModelConveyor.h"
#include "Modules/Conveyor/StackableUpgraderFloat.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Splines/SplineContainer.h"

#include "AllocationCounter.h"

namespace {

using Modules::Conveyor::ConveyorBranch;
using Modules::Conveyor::ModelConveyor;
using Modules::Conveyor::StackableUpgraderFloat;
using Modules::Progression::ProgressionNode;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::StackableUpgradeType;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

// Builds the line by hand, puts the items straight onto the belt and lets it settle before
// counting. The library may run this function several times to choose its iteration count, and
// each run repeats the whole setup.
void BM_ConveyorFrame(benchmark::State& state) {
    engine::Engine engine;
    auto node = std::make_unique<ProgressionNode>();
    node->guid = "bench_line";
    node->Enable();
    // This one node stands behind the line, its speed and capacity, each branch and each station,
    // so a single progress value drives them all.
    node->SetProgress(1, false);
    auto burger = std::make_unique<StackableDefinition>();
    engine::GameObject& prefab = engine.CreateGameObject("Burger");
    prefab.SetActive(false);
    burger->prefab = &prefab.AddComponent<VMStackable>();
    burger->weight = 1;

    constexpr int kBranches = 4, kStations = 3, kItems = 200;
    constexpr float kLength = 30.0f;
    engine::GameObject& lineObject = engine.CreateGameObject("Line");
    lineObject.SetActive(false);
    auto& line = lineObject.AddComponent<ModelConveyor>();
    line.node = node.get();
    line.speed.node = node.get();
    line.speed.levels = {0.001f};
    line.capacity.node = node.get();
    line.capacity.levels = {1000};
    line.src = &engine.CreateGameObject("Tray").AddComponent<VMStackableBatchMulti>();
    for (int b = 0; b < kBranches; ++b) {
        ConveyorBranch branch;
        branch.unlockNode = node.get();
        const float z = 3.0f * static_cast<float>(b);
        engine::GameObject& pathObject = engine.CreateGameObject("Path");
        auto& path = pathObject.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, c;
        a.position = glm::vec3(0, 1, z);
        c.position = glm::vec3(kLength, 1, z);
        path.SetKnots({a, c});
        branch.path = &path;
        for (int s = 0; s < kStations; ++s) {
            engine::GameObject& go = engine.CreateGameObject("Station");
            go.SetActive(false);
            go.transform().SetPosition(glm::vec3(kLength / 2, 1, z));
            auto& box = go.AddComponent<engine::BoxCollider>();
            // Centred at x = 15 and 32 wide, the box spans x from -1 to 31 and so covers the path
            // from 0 to 30 with a margin at both ends. Its depth of 1 keeps it clear of the
            // neighbouring branches, which lie 3 apart.
            box.size = glm::vec3(kLength + 2, 2, 1);
            box.isTrigger = true;
            auto& station = go.AddComponent<StackableUpgraderFloat>();
            station.node = node.get();
            // The values 0, 1 and 2 give the three stations of a branch three different upgrade
            // types. A larger kStations needs enumerators for the added values.
            station.upgradeType = static_cast<StackableUpgradeType>(s);
            station.hitbox = &box;
            station.duration = 1e7f;
            go.SetActive(true);
            branch.upgraders.emplace_back(&station);
        }
        auto& result = engine.CreateGameObject("Result").AddComponent<VMStackableBatchMulti>();
        result.allowed.emplace_back(burger.get());
        branch.resultBatch = &result;
        // The vector stores a copy, so later changes to the local branch would not reach the line.
        // The entries below are built from these stored elements.
        line.branches.push_back(branch);
    }
    lineObject.SetActive(true);
    line.SpawnReadyTime = 1e9f;
    for (int i = 0; i < kItems; ++i) {
        VMStackable* item = burger->Spawn();
        line.Entries.emplace_back(*item, line.branches[static_cast<size_t>(i % kBranches)]);
        // Items are dealt to the branches in turn, 50 to each, with progress rising from 0.1 to
        // 0.896. Item 4, the second on branch 0, starts at 0.1 + 0.8 * 4 / 200 = 0.116.
        line.Entries.back().Progress = 0.1f + 0.8f * static_cast<float>(i) / kItems;
    }
    for (int i = 0; i < 60; ++i) engine.Frame();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    // Read before the counters are filled in, because adding a counter can itself allocate.
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    state.counters["entries"] = static_cast<double>(line.Entries.size());
    if (line.Entries.size() != kItems) state.SkipWithError("items left the belt");
    // The node and the definition are declared after the engine and so are destroyed before it.
    // The objects pointing at them have to go first.
    engine.DestroyAll();
}
BENCHMARK(BM_ConveyorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
