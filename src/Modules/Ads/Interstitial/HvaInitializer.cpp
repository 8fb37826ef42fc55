/*
 * Requests the high-value adverts once the SDK can take the request, either directly from Awake or
 * through the SDK's initialisation event.
 */
#include "Modules/Ads/Interstitial/HvaInitializer.h"

#include "engine/Listener.h"
#include "engine/PublisherSdk.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Ads::Interstitial::HvaInitializer, "HvaInitializer");

namespace Modules::Ads::Interstitial {

namespace {
// One identity for every instance, so the SDK holds the handler once.
const engine::Listener<void()>& SharedHandler() {
    // Built on first use and bound to a static function, so it refers to no component and can
    // outlive the one that added it.
    static const engine::Listener<void()> handler = engine::Listener<void()>::Fn(&HvaInitializer::LoadHighValueAds);
    return handler;
}
}  // namespace

void HvaInitializer::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("hvaEnabled", hvaEnabled);
}

void HvaInitializer::Awake() {
    if (!hvaEnabled.Value()) return;
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    // An SDK that is already initialised is served directly instead of waiting for an event that
    // may have passed.
    if (sdk->IsInitialized()) LoadHighValueAds();
    else sdk->onInitialized.Add(SharedHandler());
}

void HvaInitializer::LoadHighValueAds() {
    // Looked up again because the event handler carries nothing over from Awake.
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    sdk->LoadHighValueRewardedVideoAd();
    sdk->LoadHighValueInterstitial();
}

}  // namespace Modules::Ads::Interstitial
