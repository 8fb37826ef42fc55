/*
 * Counts down in Update and asks the SDK for an interstitial when the time is up. TimerActive is
 * the shared state: SetProperties gives it its first real value, and later events overwrite it
 * with their own timeout. Start has to connect to the SDK for this to begin, through the remote
 * configuration event or directly when the configuration is already there. The install day is
 * recorded on the same path.
 */
#include "Modules/Ads/Interstitial/ServiceInterstitial.h"

#include <algorithm>
#include <utility>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Ads::Interstitial::ServiceInterstitial, "ServiceInterstitial");

namespace Modules::Ads::Interstitial {

Core::DependencyManagement::SingleContainer<ServiceInterstitial>& ServiceInterstitial::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceInterstitial>();

namespace {
using ReadyHandler = engine::Listener<void()>;
using ClosedHandler = engine::Listener<void(const engine::AdInfo&)>;

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysToUnixEpoch = 719162;
constexpr int64_t kSecondsPerDay = 86400;

int32_t LevelOf(const engine::Ref<Progression::ProgressionNode>& node) {
    const Progression::ProgressionNode* n = node.Get();
    return n ? n->Progress.Value() : 0;
}
}  // namespace

void ServiceInterstitial::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("joystick", joystick);
    v.Field("activator", activator);
    v.Field("nodeNoAds", nodeNoAds);
    v.Field("useActivator", useActivator);
    v.Field("interstitialEnabled", interstitialEnabled);
    v.Field("timeoutFirst", timeoutFirst);
    v.Field("timeoutAfterInterstitial", timeoutAfterInterstitial);
    v.Field("timeoutAfterRewarded", timeoutAfterRewarded);
    v.Field("timeoutAfterForward", timeoutAfterForward);
}

void ServiceInterstitial::Properties(Core::MVVM::PropertyVisitor& v) {
    v.Property("Closed", Closed);
    v.Property("InstallDate", InstallDate);
}

void ServiceInterstitial::Awake() { Container.Attach(this); }

void ServiceInterstitial::Start() {
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    // Either path runs SetProperties; the direct call covers a configuration that was ready before
    // this component started.
    if (sdk->RemoteConfigInitialized()) SetProperties();
    else sdk->OnRemoteConfigInitialized.Add(ReadyHandler::Of<&ServiceInterstitial::SetProperties>(this));
    sdk->onInterstitialAdClosedEvent.Add(ClosedHandler::Of<&ServiceInterstitial::OnInterstitialAdClosedEvent>(this));
}

// The listeners are built again from the same method and object, so that they match the ones added
// in Start.
void ServiceInterstitial::OnDestroy() {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent()) {
        sdk->onInterstitialAdClosedEvent.Remove(
            ClosedHandler::Of<&ServiceInterstitial::OnInterstitialAdClosedEvent>(this));
        sdk->OnRemoteConfigInitialized.Remove(ReadyHandler::Of<&ServiceInterstitial::SetProperties>(this));
    }
    Container.Detach(this);
}

void ServiceInterstitial::SetProperties() {
    RecordInstallDay();
    TimerActive = static_cast<float>(timeoutFirst.Value());
}

// Local second 90000 is day 1 and gives 719163. Local second -1 divides to 0 with remainder -1, so
// the day is lowered to -1 and the result is 719161, the last day of 1969.
int32_t ServiceInterstitial::Today() {
    const int64_t local = engine::LocalSecondsAsUtc(engine::Engine::Current().clock().Now());
    // Floor division: a local time before 1970 still falls on its own day.
    int64_t days = local / kSecondsPerDay;
    if (local % kSecondsPerDay < 0) --days;
    return static_cast<int32_t>(kDaysToUnixEpoch + days);
}

void ServiceInterstitial::RecordInstallDay() {
    // Connected once, even if SetProperties runs again.
    if (!std::exchange(_installDateConnected, true))
        Core::MVVM::ObservableUtils::ConnectPref<int32_t>(InstallDate, kInstallDateKey, -1);
    // Must follow the connection: a day stored by an earlier run is then already in place and is
    // kept, and only the default -1 is replaced by today.
    if (InstallDate.Value() < 0) InstallDate.SetValue(Today());
}

void ServiceInterstitial::Update() {
    if (!interstitialEnabled.Value()) return;
    if (LevelOf(nodeNoAds) > 0) return;
    if (useActivator.Value() && LevelOf(activator) < 1) return;
    // The waiting value does not drain here: the largest float minus at most 1 rounds back to
    // itself. With 0.01 left, a frame of 0.016 s takes the countdown below zero and the advert is
    // asked for.
    TimerActive -= std::min(engine::Time::unscaledDeltaTime(), kMaxStep);
    if (TimerActive > 0) return;
    ReleaseJoystick();
    ShowInterstitial();
    // Restarted whether or not an advert appeared; otherwise the value would stay at or below zero
    // and each following frame would ask again.
    TimerActive = static_cast<float>(timeoutAfterInterstitial.Value());
}

void ServiceInterstitial::ReleaseJoystick() {
    if (Joystick::JoystickDefinition* stick = joystick.Get()) stick->PointerUp();
}

void ServiceInterstitial::ShowInterstitial() {
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    // The high-value variant goes first when one is loaded; the ordinary call is the fallback.
    if (sdk->IsHighValueInterstitialAvailable()) sdk->ShowHighValueInterstitial(kPlacement);
    else sdk->ShowInterstitial(kPlacement, "");
}

void ServiceInterstitial::OnInterstitialAdClosedEvent(const engine::AdInfo&) {
    // Overwrites the restart made in Update, so the full timeout counts from the close and not
    // from the request.
    TimerActive = static_cast<float>(timeoutAfterInterstitial.Value());
    Closed.Emit();
}

void ServiceInterstitial::OnRewarded() { TimerActive = static_cast<float>(timeoutAfterRewarded.Value()); }

// Replaces the time left and does not add to it: with a timeout of 30, both 5 s and 100 s left
// become 30.
void ServiceInterstitial::Forward() { TimerActive = static_cast<float>(timeoutAfterForward.Value()); }

}  // namespace Modules::Ads::Interstitial
