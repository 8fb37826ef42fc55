#pragma once
// Runs the cooldown of one action on the wall clock (the engine's settable clock).
//
// The last use is stored under "action_time_" + the node's guid as JSON text: the local date-time
// with its offset in quotes, "\"2026-12-30T05:31:04+01:00\"". It is written when the action is
// performed and deleted when it is reset, and the store is saved to disk at once both times, so a
// kill right after a use keeps it. An absent key is a ready action.
//
// Each frame (and once when enabled) RemainingTime = cooldown - (now - last use), taken between
// absolute instants and clamped to [0, cooldown]: game-time speed (the loading prewarm), pauses,
// the background and daylight-saving or zone changes neither shorten nor stretch a rest, and a
// device clock set back shows the full cooldown until it has caught up again. The rest ends (with
// Recharged) in the first frame the remaining time is 0. CooldownTick reports the remaining time
// once per `_tickCooldown` seconds of real time, at once on the first resting frame after loading
// or re-enabling, and with the full cooldown on every use.
//
// A stored value that cannot be read (not the JSON text of a date-time with an offset) reads as
// absent, so the action is ready; it is reported by one warning naming the key per load and left
// in the store until the next use or reset replaces it.
//
// Listeners of Performed run in subscription order: the handler subscribes when created, so
// components that subscribe when enabled (the reminder) read the new remaining time.
#include <cstdint>
#include <optional>
#include <string>

#include "Modules/RechargeableActions/IRechargeableActionProvider.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RechargeableActions {

class RechargeableActionHandler : public engine::Behaviour, public IRechargeableActionProvider {
public:
    static constexpr const char* KeyPrefix = "action_time_";

    float _cooldownInSeconds = 86399.0f;
    float _tickCooldown = 1.0f;
    engine::Ref<RechargeableActionDefinition> _definition;

    RechargeableActionDefinition* ActionDefinition() const override { return _definition.Get(); }
    // "action_time_" + the node's guid; empty without a definition or node.
    std::string Key() const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The stored form of a time of use, and its reading (none when it cannot be read).
    static std::string ToStoredText(engine::WallTime time);
    static std::optional<engine::WallTime> ParseStoredText(const std::string& text);

    const engine::WallTime& LastClickTime() const { return _lastClickTime; }

private:
    void LoadData();
    void UpdateCooldown(float realDelta);
    void OnActionInCooldown(float remaining, float realDelta);
    void OnActionRecharged();
    void OnActionPerformed();
    void SaveData();
    void OnReset();
    void ResetData();

    // Whole milliseconds of rest left at `now`, clamped to [0, cooldown].
    int64_t RemainingMilliseconds(engine::WallTime now) const;
    static engine::WallTime Now();

    engine::WallTime _lastClickTime;
    int64_t _cooldownTime = 0;  // milliseconds
    float _timer = 0;
    bool _subscribed = false;
};

}  // namespace Modules::RechargeableActions
