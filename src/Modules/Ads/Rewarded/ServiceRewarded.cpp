/*
 * Shows rewarded adverts and pays the caller through a callback. Show stores the callback, and the
 * SDK's events then settle it: a reward runs it, while a failure or an unpaid close drops it. One
 * callback is held at a time, and the reward event is expected before the close of the same
 * advert. Both showing and closing also restart the interstitial countdown.
 */
#include "Modules/Ads/Rewarded/ServiceRewarded.h"

#include <utility>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Interstitial/ServiceInterstitial.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Ads::Rewarded::ServiceRewarded, "ServiceRewarded");

namespace Modules::Ads::Rewarded {

using Core::DependencyManagement::ZelLocator;
using Interstitial::ServiceInterstitial;

Core::DependencyManagement::SingleContainer<ServiceRewarded>& ServiceRewarded::Container =
    ZelLocator::Single<ServiceRewarded>();

namespace {
using RewardedHandler = engine::Listener<void(const engine::AdReward&, const engine::AdInfo&)>;
using ClosedHandler = engine::Listener<void(const engine::AdInfo&)>;
using FailedHandler = engine::Listener<void(const engine::AdError&, const engine::AdInfo&)>;

void RestartInterstitialPause() {
    // The interstitial service is optional here; without one there is no countdown to restart.
    if (auto interstitial = ZelLocator::Resolve<ServiceInterstitial>(true); interstitial.Get())
        interstitial->OnRewarded();
}
}  // namespace

void ServiceRewarded::Properties(Core::MVVM::PropertyVisitor& v) {
    v.Property("Ready", Ready);
    v.Property("Closed", Closed);
}

void ServiceRewarded::Awake() { Container.Attach(this); }

void ServiceRewarded::Start() {
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    sdk->onRewardedVideoAdRewardedEvent.Add(RewardedHandler::Of<&ServiceRewarded::OnRewardedVideoAdRewardedEvent>(this));
    sdk->onRewardedVideoAdClosedEvent.Add(ClosedHandler::Of<&ServiceRewarded::OnRewardedClosed>(this));
    sdk->onRewardedVideoAdShowFailedEvent.Add(FailedHandler::Of<&ServiceRewarded::OnRewardedFailed>(this));
}

void ServiceRewarded::OnDestroy() {
    Container.Detach(this);
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    sdk->onRewardedVideoAdRewardedEvent.Remove(
        RewardedHandler::Of<&ServiceRewarded::OnRewardedVideoAdRewardedEvent>(this));
    sdk->onRewardedVideoAdClosedEvent.Remove(ClosedHandler::Of<&ServiceRewarded::OnRewardedClosed>(this));
    sdk->onRewardedVideoAdShowFailedEvent.Remove(FailedHandler::Of<&ServiceRewarded::OnRewardedFailed>(this));
}

void ServiceRewarded::Update() {
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    // Polled each frame, so Ready follows the SDK's stock of adverts and is false without an SDK.
    Ready.SetValue(sdk && sdk->IsRewardedVideoAdAvailable(""));
}

void ServiceRewarded::Show(RewardCallback callback, const std::string& placementId) {
    // A development build pays at once and shows no advert, so neither Closed nor the interstitial
    // restart happens.
    if (engine::Engine::Current().application().isDevelopmentBuild) {
        if (callback.IsAlive()) callback(kImpression);
        return;
    }
    // Restarted at the request so the countdown does not run out around the advert, and again at
    // the close so the pause counts from its end.
    RestartInterstitialPause();
    // Stored before the SDK is asked to show, so an event raised during that call already finds
    // it. A callback still waiting from an earlier Show is replaced.
    _callback = std::move(callback);
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    if (sdk->IsHighValueRewardedVideoAdAvailable()) sdk->ShowHighValueRewardedVideoAd(placementId);
    else sdk->ShowRewardedVideoAd(placementId, "");
}

void ServiceRewarded::OnRewardedVideoAdRewardedEvent(const engine::AdReward&, const engine::AdInfo&) {
    // Forgotten before it runs: a callback that throws, or shows another advert, still pays once.
    RewardCallback callback = std::exchange(_callback, RewardCallback());
    // Set before the callback runs, so it holds even if that callback throws. Say the callback of
    // advert A calls Show for B: A's close finds the flag true, clears it and keeps B's callback.
    // If B then closes unpaid, the flag is false and B's callback is dropped.
    _paidAdvertOpen = true;
    if (callback.IsAlive()) callback(kImpression);
}

void ServiceRewarded::OnRewardedClosed(const engine::AdInfo&) {
    // The close of an advert that paid leaves alone a callback that a Show made since (from the
    // reward callback, say) is waiting with; a close without reward forgets the pending one.
    if (!std::exchange(_paidAdvertOpen, false)) _callback = RewardCallback();
    // Emitted after the old callback is settled: a listener that calls Show from here stores a new
    // one, which this close no longer touches.
    Closed.Emit();
    RestartInterstitialPause();
}

// A failed show pays nothing and, unlike a close, neither emits Closed nor restarts the
// interstitial countdown.
void ServiceRewarded::OnRewardedFailed(const engine::AdError&, const engine::AdInfo&) { _callback = RewardCallback(); }

}  // namespace Modules::Ads::Rewarded
