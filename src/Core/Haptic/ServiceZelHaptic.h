#pragma once
// The single haptic service: plays one of the seven patterns on the platform's haptics, but only
// while the player's haptics setting is on and at most once per 0.03 s of real time, so a burst
// of events in one frame gives one pulse instead of a buzz.
//
// The gate (Ready): a setting that is off refuses without touching the clock; otherwise a call
// at least 0.03 s after the last accepted one is accepted and starts a new window; refused calls
// do not push the window back. The gate comes before the pattern is looked at, so an invalid
// pattern still uses up the window. Inside the authoring editor an accepted pulse only logs
// "Vibration".
//
// Choices: a service without its setting asset never vibrates (warned once when created), so a
// content mistake never buzzes against the player's wish; a process without a haptics device
// (engine::Haptics::TryCurrent() null) accepts pulses and plays nothing. The window is kept in
// double precision (float seconds lose the 0.03 s after a few days of uptime).
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/Haptic/HapticPattern.h"
#include "Core/Settings/Bool/ScriptableBool.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::Haptic {

class ServiceZelHaptic : public engine::Behaviour {
public:
    static constexpr double kMinInterval = 0.03;

    engine::Ref<Settings::Bool::ScriptableBool> hapticEnabled;

    // The locator's container of this service.
    static DependencyManagement::SingleContainer<ServiceZelHaptic>& Container;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("hapticEnabled", hapticEnabled);
    }

    void Awake() override;
    void OnDestroy() override;

    // The gate; accepting a pulse starts the next 0.03 s window.
    bool Ready();
    // Plays `pattern` when the gate lets it through. Throws std::out_of_range naming "pattern"
    // for a value outside 0..6 (after the gate).
    void Pattern(HapticPattern pattern);

private:
    double _ready = 0;
};

}  // namespace Core::Haptic
