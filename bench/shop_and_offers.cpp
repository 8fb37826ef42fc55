// The store's steady frame: a money-offer spawner, the player's activator and three world offers
// standing at their points (each with its hint label), allocation-free once warm; and opening the
// shop: a window of 3 tabs and 12 cards composed in one tab, rebuilt from its templates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Modules/InAppPurchases/LootForLootCardModel.h"
#include "Modules/InAppPurchases/ShopTab.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/RewardedOffer/ModelRewardedOfferMoney.h"
#include "Modules/RewardedOffer/RewardedBundleActivator.h"
#include "Modules/RewardedOffer/RewardedOfferSpawnPoint.h"
#include "Modules/RewardedOffer/ServiceRewardedOfferSpawner.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules;

// Runs two benchmarks on a headless engine, each building its scene by hand before the timed loop.
// The first puts the offers in place, warms up, then times bare frames and reports the allocations
// made across them. The second activates a configured window, then times a tab switch plus the
// frame after it, and checks the card count at the end. In both, the locals own the definitions,
// nodes and tabs while scene components hold raw pointers to them, so the engine is torn down
// before those owners go out of scope.
void BM_WorldOffersFrame(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    auto node = std::make_unique<Progression::ProgressionNode>();
    node->guid = "level";
    node->Enable();
    auto coins = std::make_unique<Looting::LootableDefinition>();
    coins->guid = "coins";
    coins->iconLabel = "coin";
    coins->Enable();

    auto& player = engine->CreateGameObject("player");
    player.AddComponent<RewardedOffer::RewardedBundleActivator>();
    auto& spawnerObject = engine->CreateGameObject("spawner");
    auto& spawner = spawnerObject.AddComponent<RewardedOffer::ServiceRewardedOfferSpawner>();
    std::vector<std::unique_ptr<RewardedOffer::RewardedOfferDefinition>> definitions;
    for (int i = 0; i < 3; ++i) {
        auto& prefabObject = engine->CreateGameObject("bundle");
        prefabObject.SetActive(false);
        auto& prefab = prefabObject.AddComponent<RewardedOffer::ModelRewardedOfferMoney>();
        // All three prefabs share this one coin definition and the one level node, so both must
        // outlive every offer.
        prefab.definition = coins.get();
        prefab.rewardAmount.node = node.get();
        prefab.rewardAmount.levels = {RewardedOffer::RewardAmountEntry{{120, 180}}};
        auto definition = std::make_unique<RewardedOffer::RewardedOfferDefinition>();
        definition->prefabCommon = &prefab;
        definition->prefabRare = &prefab;
        definition->cooldownRecentlySpawned = 1.0e9f;  // they stay where they are
        definition->Enable();
        auto& point = engine->CreateGameObject("point");
        // The points stand in a row along x at 10, 13 and 16.
        point.transform().SetPosition({10.0f + 3.0f * static_cast<float>(i), 0, 0});
        point.AddComponent<RewardedOffer::RewardedOfferSpawnPoint>().allowed.emplace_back(definition.get());
        // Spawned directly, so the offer doesn't depend on the spawner's own timing to appear
        // before the measurement.
        definition->Spawn(*point.GetComponent<RewardedOffer::RewardedOfferSpawnPoint>());
        spawner.offers.emplace_back(definition.get());
        // Moving the unique_ptr leaves the definition at its address, so the raw pointers already
        // given to the point and the spawner stay valid.
        definitions.push_back(std::move(definition));
    }
    for (int i = 0; i < 120; ++i) engine->Frame();
    // Read after the warm-up, so that setup and first-use growth stay out of the difference
    // reported below.
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine->Frame();
        ++frames;
    }
    bench::ReportSteadyAllocations(state, bench::Allocations() - before, frames);
    engine->DestroyAll();
    // The engine is declared first and would otherwise be destroyed last, after the definitions
    // its components point to.
    engine.reset();
}
BENCHMARK(BM_WorldOffersFrame)->Iterations(200000)->Unit(benchmark::kMicrosecond);

void BM_OpenShop(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    auto node = std::make_unique<Progression::ProgressionNode>();
    node->guid = "shop";
    node->Enable();
    std::vector<std::unique_ptr<InAppPurchases::ShopTab>> tabs;
    auto& windowObject = engine->CreateGameObject("shop");
    // Kept inactive until the tabs, parent and default tab are set, so the window is first
    // activated fully configured.
    windowObject.SetActive(false);
    auto& window = windowObject.AddComponent<InAppPurchases::UiShopWindow>();
    window._composeInOneTab = true;
    window._contentParent = &engine->CreateGameObject("list");
    for (int t = 0; t < 3; ++t) {
        auto tab = std::make_unique<InAppPurchases::ShopTab>();
        // Four card templates in each of three tabs give the 12 cards checked after the loop.
        for (int c = 0; c < 4; ++c) {
            auto& card = engine->CreateGameObject("card");
            card.SetActive(false);
            card.AddComponent<InAppPurchases::LootForLootCardModel>()._node = node.get();
            card.GetComponent<InAppPurchases::LootForLootCardModel>()->_levels = {InAppPurchases::RewardLootablePairs{{{500}}}};
            tab->_cardModels.emplace_back(card.GetComponent<InAppPurchases::LootForLootCardModel>());
        }
        window._allTabs.emplace_back(tab.get());
        tabs.push_back(std::move(tab));
    }
    window._defaultTab = tabs.front().get();
    windowObject.SetActive(true);
    engine->Frame();
    for (auto _ : state) {
        window.SetTab(tabs.front().get());  // composed: every call rebuilds the 12 cards
        engine->Frame();                    // the old cards go at the end of the frame
    }
    // Checked once, outside the timed loop, so it sees the result of the last rebuild; after an
    // error the teardown below still runs.
    if (window.InstantiatedContent().size() != 12) state.SkipWithError("not 12 cards");
    engine->DestroyAll();
    engine.reset();
}
BENCHMARK(BM_OpenShop)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
