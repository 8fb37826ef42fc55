/*
 * Turns the signals of a trigger zone into a timed hold. A Stay signal adds time and updates
 * Progress; when that reaches 1, WaitingCompleted is emitted, and its own listener here clears the
 * time and calls the OnComplete hook. The class listens to its own values only between OnEnable
 * and OnDisable.
 */
#include "Modules/CustomerRooms/ADurationTrigger.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Time.h"

namespace Modules::CustomerRooms {

using TriggerSystem::TriggerState;

void ADurationTrigger::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_duration", _duration);
}

void ADurationTrigger::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("InProgress", InProgress);
    v.Property("Progress", Progress);
    v.Property("WaitingStarted", WaitingStarted);
    v.Property("WaitingCompleted", WaitingCompleted);
    v.Property("ChannelTrigger", ChannelTrigger);
}

float ADurationTrigger::Computed() const {
    // A zero duration counts as full and avoids the division; otherwise 1.5 of 3 seconds gives
    // 0.5.
    if (_duration == 0.0f) return 1.0f;
    return std::clamp(_elapsedTime / _duration, 0.0f, 1.0f);
}

void ADurationTrigger::OnEnable() {
    InProgress.SetValue(false);
    _elapsedTime = 0.0f;
    Progress.SetValue(Computed());
    // Cleared on every enable, because the new Progress listener is called at once again and that
    // call must not complete a hold.
    _listening = false;
    InProgress.AddListener<&ADurationTrigger::OnInProgress>(this);
    Progress.AddListener<&ADurationTrigger::OnProgress>(this);
    ChannelTrigger.AddListener<&ADurationTrigger::OnSignal>(this);
    WaitingCompleted.AddListener<&ADurationTrigger::OnCompleted>(this);
}

void ADurationTrigger::OnDisable() {
    InProgress.RemoveListener<&ADurationTrigger::OnInProgress>(this);
    Progress.RemoveListener<&ADurationTrigger::OnProgress>(this);
    ChannelTrigger.RemoveListener<&ADurationTrigger::OnSignal>(this);
    WaitingCompleted.RemoveListener<&ADurationTrigger::OnCompleted>(this);
}

void ADurationTrigger::OnSignal(const TriggerSystem::SignalTrigger& signal) {
    switch (signal.State()) {
        case TriggerState::Enter: return;
        case TriggerState::Stay:
            if (!CanProgress()) {
                // A blocked hold pauses: its time and progress stay until it may go on, or until
                // Exit clears them.
                InProgress.SetValue(false);
                return;
            }
            {
                _elapsedTime += engine::Time::deltaTime();
                InProgress.SetValue(true);
                const float before = Progress.Value();
                const float now = Computed();
                Progress.SetValue(now);
                // Full already (a zero duration): the value did not change, so complete here.
                if (now >= 1.0f && before == now) WaitingCompleted.Emit();
            }
            return;
        case TriggerState::Exit:
            _elapsedTime = 0.0f;
            // With a zero duration this drops a full progress to 0, so the next progressing Stay
            // is a real change and completes through OnProgress.
            Progress.SetValue(0.0f);
            InProgress.SetValue(false);
            return;
    }
    throw std::out_of_range("Unknown trigger state");
}

void ADurationTrigger::OnInProgress(const bool& inProgress) {
    if (inProgress) WaitingStarted.Emit();
}

void ADurationTrigger::OnProgress(const float& progress) {
    // The immediate call when listening starts is not a change.
    if (!_listening) {
        _listening = true;
        return;
    }
    if (progress >= 1.0f) WaitingCompleted.Emit();
}

void ADurationTrigger::OnCompleted() {
    // Progress is left full here; the next progressing Stay recomputes it from the cleared time.
    _elapsedTime = 0.0f;
    InProgress.SetValue(false);
    OnComplete();
}

}  // namespace Modules::CustomerRooms
