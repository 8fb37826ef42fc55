// The meta-game's per-frame cost: 30 quest steps of one chain (one visible, a counted step whose
// label is composed only on change), the skin shop's badge over 20 skins (each checked against the
// wallet every frame) and the restaurant rating over 20 machines with looks. One frame must stay
// well under 10 µs and, once warm, allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/QuestLootAmount.h"
#include "Modules/RestaurantRating/ServiceRestaurantRating.h"
#include "Modules/SkinSelection/ISkinnable.h"
#include "Modules/SkinSelector/DataSkinSelector.h"
#include "Modules/SkinSelector/ModelSkinSelector.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using Modules::Progression::ProgressionNode;

// Builds a small meta-game in code and times whole engine frames of it: a wallet of 500 coins, a
// chain of quest steps, skins to buy, and machines whose looks feed a rating. BenchMachine plays
// the machine: it is in the ISkinnable set while enabled and scores from its node and skin. The
// definitions and nodes are owned by locals of BM_MetaFrame and shared as raw pointers. Warm-up
// frames come first, then only engine.Frame() is counted for allocations.
class BenchMachine : public Core::MVVM::ZelBehaviour, public Modules::SkinSelection::ISkinnable {
public:
    engine::Ref<ProgressionNode> node;
    Core::MVVM::ObservableData<int32_t> skinId{1}, skinPreview{0}, skinDisplay{0};
    Core::MVVM::ObservableCommand<int32_t> btnPreview;
    Core::MVVM::ObservableCommand<> anyPreview;

    // The qualified call is needed: a plain Tf() here would call this override again without end.
    engine::Transform& Tf() override { return ZelBehaviour::Tf(); }
    Core::MVVM::ObservableData<int32_t>& SkinId() override { return skinId; }
    Core::MVVM::ObservableData<int32_t>& SkinPreview() override { return skinPreview; }
    Core::MVVM::ObservableCommand<int32_t>& BtnPreview() override { return btnPreview; }
    Core::MVVM::ObservableCommand<>& AnyPreviewButtonClicked() override { return anyPreview; }
    Core::MVVM::ObservableData<int32_t>& SkinDisplay() override { return skinDisplay; }
    ProgressionNode* Node() override { return node.Get(); }
    // No node, or a node without progress, scores 0. Otherwise skins 1 and 2 score 3, and skin 3
    // or higher scores 5.
    int32_t RatingScore() override { return node && node->Progress.Value() > 0 ? (skinId.Value() >= 3 ? 5 : 3) : 0; }
    void OnEnable() override { Core::DependencyManagement::ZelLocator::Set<ISkinnable>().Add(this); }
    void OnDisable() override { Core::DependencyManagement::ZelLocator::Set<ISkinnable>().Remove(this); }
};

std::unique_ptr<ProgressionNode> Node(const std::string& guid, ProgressionNode* parent = nullptr) {
    auto node = std::make_unique<ProgressionNode>();
    node->guid = guid;
    node->parent = parent;
    node->Enable();
    return node;
}

void BM_MetaFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.CreateGameObject("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
    auto coins = std::make_unique<Modules::Looting::LootableDefinition>();
    coins->guid = "soft";
    coins->Enable();
    auto& wallet = engine.CreateGameObject("inventory").AddComponent<Modules::Looting::ServiceInventory>();
    wallet.Receive(*coins, 500, Modules::Looting::LootTransactionReason::Other);

    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    for (int i = 0; i < 30; ++i) {
        // Each step's parent is the step before it, and the first has none. The raw parent
        // pointers survive growth of the vector, because only the unique_ptrs move, not the nodes.
        nodes.push_back(Node("quest_" + std::to_string(i), i ? nodes.back().get() : nullptr));
        engine::GameObject& go = engine.CreateGameObject("Step");
        // The object is inactive while the step is added and filled in, so the step is not enabled
        // before its node, type and amount are set.
        go.SetActive(false);
        auto& step = go.AddComponent<Modules::QuestQueue::QuestLootAmount>();
        step.nodeStep = nodes.back().get();
        step.type = coins.get();
        // About 1.07 billion against a wallet of 500, so the step stays unfinished for the whole
        // run.
        step.requiredAmount = 1 << 30;
        go.SetActive(true);
    }

    auto slot = std::make_unique<SkinItemSetting>();
    slot->SetId("outfit");
    slot->guid = "outfit";
    slot->Enable();
    std::vector<std::unique_ptr<SkinDefinition>> skins;
    auto data = std::make_unique<DataSkinSelector>();
    data->tabs.resize(2);
    for (int i = 0; i < 20; ++i) {
        auto skin = std::make_unique<SkinDefinition>();
        skin->guid = "skin_" + std::to_string(i);
        skin->setting = slot.get();
        nodes.push_back(Node(skin->guid));
        skin->purchaseNode = nodes.back().get();
        // Soft prices run from 100 to 2,000 against 500 coins, so the first five skins are within
        // reach and the other fifteen are not. The hard price uses the same coin and is out of
        // reach for all.
        skin->priceSoft.price.emplace_back(coins.get(), 100 * (i + 1));
        skin->priceHard.price.emplace_back(coins.get(), 100000);
        skin->Enable();
        data->tabs[static_cast<size_t>(i % 2)].entries.emplace_back(skin.get());
        skins.push_back(std::move(skin));
    }
    engine::GameObject& window = engine.CreateGameObject("SkinWindow");
    window.AddComponent<Modules::Window::ModelWindow>();
    auto& selector = window.AddComponent<ModelSkinSelector>();
    selector.data = data.get();

    for (int i = 0; i < 20; ++i) {
        auto& machine = engine.CreateGameObject("Machine").AddComponent<BenchMachine>();
        nodes.push_back(Node("machine_" + std::to_string(i)));
        nodes.back()->Upgrade(false);
        machine.node = nodes.back().get();
        // Skins go 1, 2, 3 in turn. Six of the 20 machines get skin 3 and score 5, the other 14
        // score 3, so the scores add up to 72 once every node has progress.
        machine.skinId.SetValue(1 + i % 3);
    }
    auto& rating = engine.CreateGameObject("Rating").AddComponent<Modules::RestaurantRating::ServiceRestaurantRating>();
    nodes.push_back(Node("rating"));
    rating.nodeRating = nodes.back().get();

    for (int i = 0; i < 120; ++i) engine.Frame();  // the counter has arrived, every label is composed

    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        // The counter is read on both sides of the frame alone, which keeps the benchmark loop's
        // own work out of the total.
        const long long before = bench::Allocations();
        engine.Frame();
        allocations += bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["rating"] = rating.RatingValue.Value();
    if (allocations != 0) state.SkipWithError("a warm frame allocated");
    // The published rating is compared with a fresh calculation, so a run in which it was still on
    // its way to the final value is not accepted.
    if (rating.RatingValue.Value() != rating.CalculateRating()) state.SkipWithError("the counter did not arrive");
    // The nodes, skins and coins are declared after the engine and would be freed before it, so
    // the objects pointing at them are destroyed first.
    engine.DestroyAll();
}
BENCHMARK(BM_MetaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
