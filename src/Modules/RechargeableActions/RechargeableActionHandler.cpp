/*
 * Derives the rest of an action from the stored time of its last use instead of counting it down,
 * so no drift builds up. Awake subscribes to the definition's commands and loads the stored time;
 * OnEnable and Update then go through UpdateCooldown, which either reports the remaining time or
 * ends the rest. Performed and Reset arrive as commands on the shared definition, and the handler
 * answers by changing its observables and the store. `_timer` only spaces the ticks and has no
 * effect on the length of the rest.
 */
#include "Modules/RechargeableActions/RechargeableActionHandler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RechargeableActions::RechargeableActionHandler, "RechargeableActionHandler");

namespace Modules::RechargeableActions {

void RechargeableActionHandler::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_cooldownInSeconds", _cooldownInSeconds);
    v.Field("_tickCooldown", _tickCooldown);
    v.Field("_definition", _definition);
}

std::string RechargeableActionHandler::Key() const {
    const RechargeableActionDefinition* definition = _definition.Get();
    const Progression::ProgressionNode* node = definition ? definition->Node() : nullptr;
    return node ? KeyPrefix + node->guid : std::string();
}

engine::WallTime RechargeableActionHandler::Now() { return engine::Engine::Current().clock().Now(); }

std::string RechargeableActionHandler::ToStoredText(engine::WallTime time) {
    // Dumping through JSON adds the quotes that ParseStoredText expects.
    return nlohmann::json(engine::ToIsoString(time)).dump();
}

std::optional<engine::WallTime> RechargeableActionHandler::ParseStoredText(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which is not a string
    // and so ends as nullopt like any other JSON type.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_string()) return std::nullopt;
    return engine::ParseIsoString(json.get_ref<const std::string&>());
}

void RechargeableActionHandler::Awake() {
    RechargeableActionDefinition* definition = _definition.Get();
    // Throws before anything is subscribed, so `_subscribed` stays false and both UpdateCooldown
    // and OnDestroy leave the missing definition alone.
    if (!definition || !definition->Node())
        throw std::logic_error("RechargeableActionHandler '" + gameObject().name() +
                               "' needs an action definition with a node");
    definition->Performed.AddListener<&RechargeableActionHandler::OnActionPerformed>(this);
    definition->Reset.AddListener<&RechargeableActionHandler::OnReset>(this);
    _subscribed = true;
    LoadData();
}

void RechargeableActionHandler::LoadData() {
    // Whole milliseconds avoid float error in later sums. A negative or NaN cooldown becomes 0,
    // and the cap keeps the cast in range.
    const double ms = std::round(static_cast<double>(_cooldownInSeconds) * 1000.0);
    _cooldownTime = ms > 0 ? static_cast<int64_t>(std::min(ms, 9.0e15)) : 0;

    const engine::WallTime now = Now();
    const std::string key = Key();
    engine::Preferences& prefs = engine::Engine::Current().preferences();
    std::optional<engine::WallTime> stored;
    // An absent key is normal and stays silent; only a present but unreadable value warns.
    if (prefs.HasKey(key)) {
        const std::string text = prefs.GetString(key);
        stored = ParseStoredText(text);
        if (!stored)
            engine::Log::Warning("The stored time of use under '" + key + "' cannot be read ('" + text +
                                     "'); the action reads as ready until it is used or reset",
                                 this);
    }
    if (stored) {
        _lastClickTime = *stored;
    } else {
        // Ready: as if used exactly one cooldown ago.
        _lastClickTime = now;
        // Rounded up to whole seconds, since WallTime is shifted by seconds here: a cooldown of
        // 1500 ms goes back 2 s, not 1 s, which would leave 500 ms of rest.
        _lastClickTime.unixSeconds -= (_cooldownTime + 999) / 1000;
    }

    const int64_t remaining = stored ? RemainingMilliseconds(now) : 0;
    _definition->InCooldown.SetValue(remaining > 0);
    _definition->RemainingTime.SetValue(static_cast<float>(static_cast<double>(remaining) / 1000.0));
    // A full timer makes the first resting update tick at once, even with a delta of 0 from
    // OnEnable.
    _timer = _tickCooldown;
}

int64_t RechargeableActionHandler::RemainingMilliseconds(engine::WallTime now) const {
    int64_t elapsed = 0;
    // Extreme stored dates can overflow the subtraction; the result is then pinned to the limit on
    // the matching side.
    if (__builtin_sub_overflow(now.unixSeconds, _lastClickTime.unixSeconds, &elapsed))
        elapsed = now.unixSeconds > _lastClickTime.unixSeconds ? std::numeric_limits<int64_t>::max()
                                                               : std::numeric_limits<int64_t>::min();
    // A last use at or after `now`, as when the clock was set back, counts as no time passed.
    if (elapsed <= 0) return _cooldownTime;
    // Tested before the multiplication below, which could otherwise overflow. With a cooldown of
    // 1500 ms, 1 s elapsed leaves 500 ms and 2 s returns 0 here.
    if (elapsed > _cooldownTime / 1000) return 0;
    return std::max<int64_t>(_cooldownTime - elapsed * 1000, 0);
}

void RechargeableActionHandler::OnEnable() { UpdateCooldown(0); }

void RechargeableActionHandler::Update() { UpdateCooldown(engine::Time::unscaledDeltaTime()); }

void RechargeableActionHandler::UpdateCooldown(float realDelta) {
    if (!_subscribed || !_definition->InCooldown.Value()) return;
    const int64_t remaining = RemainingMilliseconds(Now());
    if (remaining > 0)
        OnActionInCooldown(static_cast<float>(static_cast<double>(remaining) / 1000.0), realDelta);
    else
        OnActionRecharged();
}

void RechargeableActionHandler::OnActionInCooldown(float remaining, float realDelta) {
    _timer += realDelta;
    _definition->RemainingTime.SetValue(remaining);
    if (_timer < _tickCooldown) return;
    // Restarts from 0 and drops the overshoot: with a tick of 1 s and frames of 0.3 s, ticks come
    // every fourth frame, 1.2 s apart.
    _timer = 0;
    _definition->CooldownTick.Emit(remaining);
}

void RechargeableActionHandler::OnActionRecharged() {
    _definition->RemainingTime.SetValue(0);
    _definition->InCooldown.SetValue(false);
    _timer = 0;
    // Must stay last: a listener may perform the action again at once, and the assignments above
    // would then cancel the new rest.
    _definition->Recharged.Emit();
}

void RechargeableActionHandler::OnActionPerformed() {
    // Leaves the timer full, so the next Update ticks again after the tick sent below.
    _timer = _tickCooldown;
    _definition->InCooldown.SetValue(true);
    const float full = static_cast<float>(static_cast<double>(_cooldownTime) / 1000.0);
    // Set before this listener returns, so that later listeners of Performed read the full
    // cooldown. With a cooldown of 0 the rest still begins, and the next Update ends it.
    _definition->RemainingTime.SetValue(full);
    _definition->CooldownTick.Emit(full);
    _lastClickTime = Now();
    SaveData();
}

void RechargeableActionHandler::SaveData() {
    engine::Preferences& prefs = engine::Engine::Current().preferences();
    prefs.SetString(Key(), ToStoredText(_lastClickTime));
    prefs.Save();
}

// Makes the action ready without emitting Recharged, so listeners that perform on recharge do not
// start a new rest. `_lastClickTime` keeps its old value, which UpdateCooldown does not read while
// InCooldown is false.
void RechargeableActionHandler::OnReset() {
    _definition->InCooldown.SetValue(false);
    _definition->RemainingTime.SetValue(0);
    ResetData();
}

void RechargeableActionHandler::ResetData() {
    engine::Preferences& prefs = engine::Engine::Current().preferences();
    prefs.DeleteKey(Key());
    prefs.Save();
}

// Lets the first resting update after re-enabling tick at once.
void RechargeableActionHandler::OnDisable() { _timer = _tickCooldown; }

void RechargeableActionHandler::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    RechargeableActionDefinition* definition = _definition.Get();
    if (!definition) return;
    definition->Performed.RemoveListener<&RechargeableActionHandler::OnActionPerformed>(this);
    definition->Reset.RemoveListener<&RechargeableActionHandler::OnReset>(this);
    // The definition outlives this component, so its state is put back to ready; the stored time
    // stays, and a later Awake resumes the rest from it.
    definition->InCooldown.SetValue(false);
    definition->RemainingTime.SetValue(0);
}

}  // namespace Modules::RechargeableActions
