#pragma once
// The interstitial countdown: a full-screen "common" interstitial whenever the countdown runs out.
// A single service: attached when created, detached when destroyed.
//
// Nothing is shown before the publisher's remote configuration is ready: until then the countdown
// holds the largest float. Readiness records the install day ("__InstallDate") and starts the
// countdown at `timeoutFirst`. Each frame the countdown pauses (keeping its value) while the
// master switch is off, the no-ads node is above 0, or the activator (when used) is below 1;
// otherwise it loses the unscaled frame time, at most 1 s, so a long pause (an advert in front,
// the application in the background) advances it by one second at most. When it runs out, the
// joystick's top listener gets a Release (a walking player stops), the interstitial is asked for
// and the countdown restarts at `timeoutAfterInterstitial`; nothing waits for the advert.
//
// Events that restart it: an interstitial closes (`timeoutAfterInterstitial`, then Closed), a
// rewarded advert is asked for or closes (OnRewarded: `timeoutAfterRewarded`), the level-up
// ceremony ends (Forward: `timeoutAfterForward`); these apply while paused too.
//
// Timeouts are whole seconds, every value is read at each use. A missing node reads as level 0.
// Without a running SDK the countdown never starts.
#include <cstdint>
#include <limits>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/DvrReference/DvrReferenceInt.h"
#include "Core/MVVM/IPropertySource.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/PublisherSdk.h"

namespace Modules::Ads::Interstitial {

class ServiceInterstitial final : public Core::MVVM::ZelBehaviour, public Core::MVVM::IPropertySource {
public:
    static constexpr const char* kInstallDateKey = "__InstallDate";
    static constexpr const char* kPlacement = "common";
    // The countdown before the remote configuration is ready: never reached.
    static constexpr float kWaiting = std::numeric_limits<float>::max();
    // The most one frame advances the countdown, in seconds.
    static constexpr float kMaxStep = 1.0f;

    static Core::DependencyManagement::SingleContainer<ServiceInterstitial>& Container;

    engine::Ref<Joystick::JoystickDefinition> joystick;
    engine::Ref<Progression::ProgressionNode> activator;
    engine::Ref<Progression::ProgressionNode> nodeNoAds;
    Core::DvrReference::DvrReferenceBool useActivator;
    Core::DvrReference::DvrReferenceBool interstitialEnabled;
    // Seconds [>= 0].
    Core::DvrReference::DvrReferenceInt timeoutFirst;
    Core::DvrReference::DvrReferenceInt timeoutAfterInterstitial;
    Core::DvrReference::DvrReferenceInt timeoutAfterRewarded;
    Core::DvrReference::DvrReferenceInt timeoutAfterForward;

    // Seconds left before the next interstitial.
    float TimerActive = kWaiting;
    Core::MVVM::ObservableCommand<> Closed;
    // Whole days from 1 January of year 1 to the local date of the first ready start; -1 before.
    Core::MVVM::ObservableData<int32_t> InstallDate{-1};

    void OnRewarded();
    void Forward();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetProperties();
    void OnInterstitialAdClosedEvent(const engine::AdInfo& info);

    // Whole days from 0001-01-01 to the local date of the engine's clock.
    static int32_t Today();

private:
    void RecordInstallDay();
    void ReleaseJoystick();
    void ShowInterstitial();

    bool _installDateConnected = false;
};

}  // namespace Modules::Ads::Interstitial
