#pragma once
// The bottom banner: loaded once when the service is created, then, after a delay of real time
// counted from creation, shown every frame while adverts are allowed and hidden every frame once
// the no-ads node is above 0. The delay is `firstBannerDelay` until the banner has appeared once
// on this installation (the stored `nodeFirstBanner` reaches 1 then), `bannerDelay` afterwards.
// The timer is not stored: every run waits its delay again. Each frame adds at most 1 s to it.
// A single service: attached when created, detached when destroyed. A missing node reads as
// level 0. Without a running SDK nothing is loaded or shown.
#include <cstdint>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/DvrReference/DvrReferenceInt.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Ads::Banner {

class ServiceBanner final : public Core::MVVM::ZelBehaviour {
public:
    static constexpr float kMaxStep = 1.0f;

    static Core::DependencyManagement::SingleContainer<ServiceBanner>& Container;

    engine::Ref<Progression::ProgressionNode> nodeNoAds;
    engine::Ref<Progression::ProgressionNode> nodeFirstBanner;
    // Seconds [>= 0].
    Core::DvrReference::DvrReferenceInt firstBannerDelay;
    Core::DvrReference::DvrReferenceInt bannerDelay;
    Core::DvrReference::DvrReferenceBool bannerEnabled;

    // Real seconds counted since creation (each frame at most kMaxStep).
    float AdsTimer = 0;

    // Seconds to wait before the banner on this run.
    int32_t Delay() const;
    bool AdsAllowed() const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _delayPassed = false;
};

}  // namespace Modules::Ads::Banner
