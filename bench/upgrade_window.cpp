// The upgrade window's per-frame work. BM_BadgeAndTabs: 40 cards in 3 tabs, half of them
// affordable; one frame of the layout's badge count and the three tabs' ready flags (one price
// composition and one wallet test per card each), which must allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/DataProgressionTab.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Progression/VMProgressionLayout.h"
#include "Modules/Progression/VMProgressionTab.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules::Progression;

void BM_BadgeAndTabs(benchmark::State& state) {
    constexpr int kTabs = 3, kCards = 40;
    engine::Engine engine;
    engine.CreateGameObject("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
    auto& inventory = engine.CreateGameObject("inventory").AddComponent<Modules::Looting::ServiceInventory>();
    auto coins = std::make_unique<Modules::Looting::LootableDefinition>();
    coins->guid = "soft";
    coins->Enable();
    // 500 lies between the two card prices, 100 and 1000, which makes exactly the 20 even-numbered
    // cards affordable.
    inventory.Receive(*coins, 500, Modules::Looting::LootTransactionReason::Other);

    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    std::vector<std::unique_ptr<DataProgressionTab>> tabs(kTabs);
    for (auto& tab : tabs) {
        tab = std::make_unique<DataProgressionTab>();
        // Both groups must exist before the cards are dealt out, because the loop below indexes
        // them by i % 2.
        tab->groups.resize(2);
    }
    for (int i = 0; i < kCards; ++i) {
        auto node = std::make_unique<ProgressionNode>();
        node->guid = "node" + std::to_string(i);
        node->Enable();
        DataProgressionCard card;
        card.node = node.get();
        // All five levels cost the same, so whether a card is affordable does not depend on its
        // level.
        for (int level = 0; level < 5; ++level) {
            NodeLevelInfo step;
            step.price.resize(1);
            step.price[0].currency = coins.get();
            step.price[0].amount.fallbackValue = i % 2 ? 1000 : 100;
            card.upgrades.push_back(step);
        }
        // Card 7 goes to tab 1, group 1, at price 1000. Parity picks both group and price, so
        // group 0 of each tab holds the affordable cards and group 1 the others. The card is
        // copied in, so its levels have to be filled before this.
        tabs[static_cast<size_t>(i % kTabs)]->groups[static_cast<size_t>(i % 2)].cards.push_back(card);
        // The cards keep raw pointers to the nodes. Moving the unique_ptr leaves the node where it
        // is, so those pointers hold even when the vector grows.
        nodes.push_back(std::move(node));
    }

    engine::GameObject& windowGo = engine.CreateGameObject("window");
    // Kept inactive until the layout has its tabs and every button has been initialised with that
    // layout.
    windowGo.SetActive(false);
    auto& window = windowGo.AddComponent<Modules::Window::ModelWindow>();
    engine::GameObject& listGo = engine.CreateGameObject("list");
    listGo.transform().SetParent(&windowGo.transform(), false);
    auto& layout = listGo.AddComponent<VMProgressionLayout>();
    for (auto& tab : tabs) layout.tabs.emplace_back(tab.get());
    std::vector<VMProgressionTab*> buttons;
    for (auto& tab : tabs) {
        auto& button = engine.CreateGameObject("tab").AddComponent<VMProgressionTab>();
        button.Init(layout, *tab);
        buttons.push_back(&button);
    }
    windowGo.SetActive(true);
    // One uncounted pass, so that anything allocated on first use is not charged to the steady
    // state.
    layout.UpdateNotificationAmount();
    for (VMProgressionTab* button : buttons) button->Update();

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        layout.UpdateNotificationAmount();
        for (VMProgressionTab* button : buttons) button->Update();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    // Reported beside the time so a run shows what the count arrived at.
    state.counters["badge"] = window.NotificationAmount.Value();
    // Tests the total, not the average: one allocation in 1000 frames would show as only 0.001 per
    // frame but still fails the run.
    if (allocations != 0) state.SkipWithError("the badge and tab flags allocated");
}
BENCHMARK(BM_BadgeAndTabs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
