/*
 * Gates haptic pulses and plays them. Awake attaches the instance to the locator's container and
 * OnDestroy detaches it; in between, Pattern asks Ready first, then maps the pattern to an engine
 * feedback value and plays it if there is a device. Ready is not a plain query: a true result has
 * already spent the window, so calling it just to look costs a pulse.
 */
#include "Core/Haptic/ServiceZelHaptic.h"

#include <stdexcept>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Haptic::ServiceZelHaptic, "ServiceZelHaptic");

namespace Core::Haptic {

// A reference, not a second container: Attach and Detach act on the very object that
// ZelLocator::Single returns.
DependencyManagement::SingleContainer<ServiceZelHaptic>& ServiceZelHaptic::Container =
    DependencyManagement::ZelLocator::Single<ServiceZelHaptic>();

void ServiceZelHaptic::Awake() {
    Container.Attach(this);
    if (!hapticEnabled)
        engine::Log::Warning("ServiceZelHaptic has no hapticEnabled setting; haptics stay off", &gameObject());
}

void ServiceZelHaptic::OnDestroy() { Container.Detach(this); }

bool ServiceZelHaptic::Ready() {
    const Settings::Bool::ScriptableBool* setting = hapticEnabled.Get();
    if (!setting || !setting->Observable.Value()) return false;
    const double now = engine::Time::realtimeSinceStartup();
    // After a call accepted at 10.00 s, _ready is 10.03: a call at 10.02 is refused and leaves
    // _ready alone, one at 10.04 passes and moves it to 10.07.
    if (now < _ready) return false;
    _ready = now + kMinInterval;
    // The window is already taken here, so the log is throttled like real pulses; returning false
    // keeps Pattern from reaching the device.
    if (engine::Engine::Current().application().isEditor) {
        engine::Log::Info("Vibration", &gameObject());
        return false;
    }
    return true;
}

void ServiceZelHaptic::Pattern(HapticPattern pattern) {
    if (!Ready()) return;
    engine::Haptics* device = engine::Haptics::TryCurrent();
    engine::HapticFeedback feedback;
    switch (pattern) {
        case HapticPattern::Light:
            feedback = engine::HapticFeedback::LightImpact;
            break;
        case HapticPattern::Medium:
            feedback = engine::HapticFeedback::MediumImpact;
            break;
        case HapticPattern::Heavy:
            feedback = engine::HapticFeedback::HeavyImpact;
            break;
        case HapticPattern::Selection:
            feedback = engine::HapticFeedback::Selection;
            break;
        case HapticPattern::Success:
            feedback = engine::HapticFeedback::Success;
            break;
        case HapticPattern::Warning:
            feedback = engine::HapticFeedback::Warning;
            break;
        case HapticPattern::Failure:
            feedback = engine::HapticFeedback::Failure;
            break;
        // Reached by a number outside the enum, such as 7 from a cast. It throws even without a
        // device, which is tested only after the switch.
        default:
            throw std::out_of_range(
                "Specified argument was out of the range of valid values. (Parameter 'pattern', value " +
                std::to_string(static_cast<int32_t>(pattern)) + ")");
    }
    if (device) device->Play(feedback);
}

}  // namespace Core::Haptic
