// Money in the world under load.
// BM_LooterPass: the player's looter over 300 lying coins and 20 coin stacks holding money, the
// player near none of them: one pass a frame, which must stay under 5 us.
// BM_CoinsFlyingFrame: frames in which 150 coins are on their way to the player and none starts or
// lands: heap allocations per frame, which must be zero.
// BM_LaunchFlight: starting one flight of 50 coins from a warm pool, which must stay under 50 us.
// BM_PayingZoneStay: a zone's Stay frame while it pays (one chunk moves from the wallet into the
// zone's stored account, the label and share are refreshed): under 2 us with zero allocations.
// Its currency shows no coins, so the coin flight (measured above) is left out.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/LooterComponent.h"
#include "Modules/Looting/ModelLootable.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include "AllocationCounter.h"

namespace {

using namespace Modules;

struct Money {
    explicit Money(engine::Engine& engine) {
        // The template stays active (so its copies wake) and far away; it never lands, so it is
        // never a lying coin.
        engine::GameObject& coin = engine.CreateGameObject("Coin");
        coin.transform().SetPosition({0, -100, 0});
        coin.AddComponent<Looting::ModelLootable>();
        soft->guid = "soft";
        soft->iconLabel = "coin";
        soft->prefab = &coin;
        soft->Enable();
        engine.CreateGameObject("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        wallet = &engine.CreateGameObject("inventory").AddComponent<Looting::ServiceInventory>();
        engine::GameObject& p = engine.CreateGameObject("Player");
        p.SetActive(false);
        player = &p.AddComponent<Player::ModelPlayer>();
        looter = &p.AddComponent<Looting::LooterComponent>();
        looter->property = "ChannelLoot";
        invoker = &p.AddComponent<TriggerSystem::TriggerInvoker>();
        p.SetActive(true);
    }
    ~Money() { soft.reset(); }

    std::unique_ptr<Looting::LootableDefinition> soft = std::make_unique<Looting::LootableDefinition>();
    Looting::ServiceInventory* wallet = nullptr;
    Player::ModelPlayer* player = nullptr;
    Looting::LooterComponent* looter = nullptr;
    TriggerSystem::TriggerInvoker* invoker = nullptr;
};

void BM_LooterPass(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    {
        Money money(*engine);
        money.player->transform().SetPosition({0, 0, -50});
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 at(static_cast<float>(i % 20) * 2.0f - 20.0f, 0, static_cast<float>(i / 20) * 2.0f);
            money.soft->Spawn(at, at);
        }
        for (int i = 0; i < 20; ++i) {
            engine::GameObject& go = engine->CreateGameObject("Stack");
            go.SetActive(false);
            go.transform().SetPosition({static_cast<float>(i) * 3.0f - 30.0f, 0, 40});
            go.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
            auto& stack = go.AddComponent<Looting::ModelLootableBatch>();
            stack.definition = money.soft.get();
            go.SetActive(true);
            stack.Amount.SetValue(10 + i);
        }
        for (int i = 0; i < 40; ++i) engine->Frame();  // the coins land
        if (Looting::ModelLootable::Set().Count() != 300) state.SkipWithError("the coins did not land");
        money.looter->SetEnabled(false);  // passes are timed one by one below
        for (auto _ : state) money.looter->Update();
        if (Looting::ModelLootable::Set().Count() != 300) state.SkipWithError("a coin was picked up");
        engine->DestroyAll();
    }
    engine.reset();
}
BENCHMARK(BM_LooterPass)->Unit(benchmark::kMicrosecond);

void BM_CoinsFlyingFrame(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    {
        Money money(*engine);
        engine::GameObject& from = engine->CreateGameObject("Source");
        from.transform().SetPosition({0, 0, 10});
        // Warm the pool and the tween steps with one full round of flights.
        for (int i = 0; i < 3; ++i) money.soft->Animate(50, from.transform(), money.player->transform(), false);
        for (int i = 0; i < 60; ++i) engine->Frame();
        long long allocations = 0, frames = 0;
        for (auto _ : state) {
            state.PauseTiming();
            for (int i = 0; i < 3; ++i) money.soft->Animate(50, from.transform(), money.player->transform(), false);
            engine->Frame();  // the flights' first step
            state.ResumeTiming();
            // Every leg lasts at least 0.2 s: these 10 frames only move coins.
            const long long before = bench::Allocations();
            for (int i = 0; i < 10; ++i) engine->Frame();
            allocations += bench::Allocations() - before;
            frames += 10;
            state.PauseTiming();
            for (int i = 0; i < 50; ++i) engine->Frame();  // all land
            state.ResumeTiming();
        }
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
        if (allocations != 0) state.SkipWithError("frames of flying coins allocated");
        engine->DestroyAll();
    }
    engine.reset();
}
BENCHMARK(BM_CoinsFlyingFrame)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_LaunchFlight(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    {
        Money money(*engine);
        engine::GameObject& from = engine->CreateGameObject("Source");
        money.soft->Animate(50, from.transform(), money.player->transform(), false);
        for (int i = 0; i < 60; ++i) engine->Frame();
        for (auto _ : state) {
            money.soft->Animate(50, from.transform(), money.player->transform(), false);
            state.PauseTiming();
            for (int i = 0; i < 60; ++i) engine->Frame();
            state.ResumeTiming();
        }
        engine->DestroyAll();
    }
    engine.reset();
}
BENCHMARK(BM_LaunchFlight)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_PayingZoneStay(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{});
    {
        Money money(*engine);
        auto bare = std::make_unique<Looting::LootableDefinition>();  // no coin template
        bare->guid = "bare";
        bare->iconLabel = "bare";
        bare->Enable();
        auto node = std::make_unique<Progression::ProgressionNode>();
        node->guid = "oven";
        node->Enable();
        money.wallet->Receive(*bare, 2000000000, Looting::LootTransactionReason::Other);
        engine::GameObject& zoneObject = engine->CreateGameObject("Zone");
        zoneObject.SetActive(false);
        auto& zone = zoneObject.AddComponent<Progression::ModelUpgradeTrigger>();
        zone.node = node.get();
        Progression::NodeLevelInfo step;
        step.price.emplace_back(bare.get(), 2000000000);
        zone.upgrades.push_back(step);
        zoneObject.SetActive(true);
        engine->Frame();
        const TriggerSystem::SignalTrigger enter(nullptr, money.invoker, TriggerSystem::TriggerState::Enter);
        const TriggerSystem::SignalTrigger stay(nullptr, money.invoker, TriggerSystem::TriggerState::Stay);
        zone.ChannelTrigger.Emit(enter);
        for (int i = 0; i < 10; ++i) zone.ChannelTrigger.Emit(stay);
        const int32_t walletBefore = money.wallet->GetAmount(*bare);
        const long long before = bench::Allocations();
        long long frames = 0;
        for (auto _ : state) {
            zone.ChannelTrigger.Emit(stay);
            ++frames;
        }
        const long long allocations = bench::Allocations() - before;
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
        if (allocations != 0) state.SkipWithError("paying Stay frames allocated");
        if (money.wallet->GetAmount(*bare) >= walletBefore) state.SkipWithError("the zone did not pay");
        engine->DestroyAll();
        bare.reset();
        node.reset();
    }
    engine.reset();
}
// The step is far from paid in these frames: each moves a chunk of its growing size.
BENCHMARK(BM_PayingZoneStay)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
