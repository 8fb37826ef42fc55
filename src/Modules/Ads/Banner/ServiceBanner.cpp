/*
 * Runs a timer from creation and, once the delay has passed, tells the SDK each frame to show or
 * hide the bottom banner. Two progression nodes steer it: one picks which delay applies, the other
 * turns adverts off. Awake asks for the load, and Update only shows or hides.
 */
#include "Modules/Ads/Banner/ServiceBanner.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/PublisherSdk.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Ads::Banner::ServiceBanner, "ServiceBanner");

namespace Modules::Ads::Banner {

Core::DependencyManagement::SingleContainer<ServiceBanner>& ServiceBanner::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceBanner>();

namespace {
int32_t LevelOf(const engine::Ref<Progression::ProgressionNode>& node) {
    const Progression::ProgressionNode* n = node.Get();
    return n ? n->Progress.Value() : 0;
}
}  // namespace

void ServiceBanner::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("nodeNoAds", nodeNoAds);
    v.Field("nodeFirstBanner", nodeFirstBanner);
    v.Field("firstBannerDelay", firstBannerDelay);
    v.Field("bannerDelay", bannerDelay);
    v.Field("bannerEnabled", bannerEnabled);
}

int32_t ServiceBanner::Delay() const {
    // Without nodeFirstBanner the level reads as 0, so firstBannerDelay applies on every run.
    return LevelOf(nodeFirstBanner) <= 0 ? firstBannerDelay.Value() : bannerDelay.Value();
}

bool ServiceBanner::AdsAllowed() const { return LevelOf(nodeNoAds) <= 0; }

void ServiceBanner::Awake() {
    Container.Attach(this);
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent())
        sdk->LoadBanner(engine::BannerSize::Standard, engine::BannerPosition::Bottom, "", engine::AdColor{});
}

void ServiceBanner::OnDestroy() { Container.Detach(this); }

// While bannerEnabled is off the timer keeps its value, and it counts on from there when switched
// on.
void ServiceBanner::Update() {
    if (!bannerEnabled.Value()) return;
    // Unscaled time keeps the wait independent of the game's time scale. A frame that follows a 10
    // s stall adds 1 s, not 10.
    AdsTimer += std::min(engine::Time::unscaledDeltaTime(), kMaxStep);
    // Latched: the first banner raises nodeFirstBanner, which switches Delay() to bannerDelay; a
    // longer bannerDelay must not hide the banner again on this run.
    if (!_delayPassed && AdsTimer < static_cast<float>(Delay())) return;
    _delayPassed = true;
    // Reached every frame after the delay, but it sets the level to 1 and does not add to it.
    if (Progression::ProgressionNode* first = nodeFirstBanner.Get()) first->SetProgress(1, false);
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    // Checked again each frame, so a no-ads node raised in mid-run hides the banner at the next
    // Update.
    if (AdsAllowed()) sdk->ShowBanner("");
    else sdk->HideBanner("");
}

}  // namespace Modules::Ads::Banner
