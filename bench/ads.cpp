// The advert services' steady frame: the rewarded service polling availability, the interstitial
// countdown running, the banner shown every frame. Reports heap allocations per frame (which
// must be zero: the SDK counts those frame-by-frame calls without recording each).
#include <benchmark/benchmark.h>

#include "Modules/Ads/Banner/ServiceBanner.h"
#include "Modules/Ads/Interstitial/ServiceInterstitial.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PublisherSdk.h"

#include "AllocationCounter.h"

namespace {

void BM_AdvertServicesFrame(benchmark::State& state) {
    engine::PublisherSdk sdk;
    engine::Engine engine(engine::EngineOptions{});
    sdk.MarkInitialized();
    sdk.MarkRemoteConfigReady();
    auto& go = engine.CreateGameObject("Ads");
    go.AddComponent<Modules::Ads::Rewarded::ServiceRewarded>();
    auto& interstitial = go.AddComponent<Modules::Ads::Interstitial::ServiceInterstitial>();
    interstitial.interstitialEnabled.fallbackValue = true;
    interstitial.timeoutFirst.fallbackValue = 1'000'000;
    auto& banner = go.AddComponent<Modules::Ads::Banner::ServiceBanner>();
    banner.bannerEnabled.fallbackValue = true;
    for (int i = 0; i < 3; ++i) engine.Frame();  // starts, first polls, the banner shown
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    const long long allocations = bench::Allocations() - before;
    bench::ReportSteadyAllocations(state, allocations, frames);
    engine.DestroyAll();
}
BENCHMARK(BM_AdvertServicesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
