/*
 * Keeps an action resting in an endless loop and turns its ticks into a clock text. Start begins
 * the first rest if none is running and subscribes; after that OnRecharged starts each next one.
 * Ticks pass through OnCooldownTick and FormatTimer into TimerText, whose listener OnTimerText
 * writes the label.
 */
#include "Modules/RechargeableActions/FakeTimerOfferButtonViewModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/Format.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RechargeableActions::FakeTimerOfferButtonViewModel, "FakeTimerOfferButtonViewModel");

namespace Modules::RechargeableActions {

void FakeTimerOfferButtonViewModel::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_rechargeableActionHandler", _rechargeableActionHandler);
    v.Field("_remainingTimeOutput", _remainingTimeOutput);
}

RechargeableActionDefinition* FakeTimerOfferButtonViewModel::ActionDefinition() const {
    const RechargeableActionHandler* handler = _rechargeableActionHandler.Get();
    return handler ? handler->ActionDefinition() : nullptr;
}

void FakeTimerOfferButtonViewModel::Start() {
    RechargeableActionDefinition* definition = ActionDefinition();
    if (!definition) return;
    // InCooldown must already be loaded by the handler, or a running rest would start afresh. The
    // full-cooldown tick of this use comes before the subscription below; the handler's next
    // Update ticks again and fills the text.
    if (!definition->InCooldown.Value()) definition->Performed.Emit();
    definition->Recharged.AddListener<&FakeTimerOfferButtonViewModel::OnRecharged>(this);
    definition->CooldownTick.AddListener<&FakeTimerOfferButtonViewModel::OnCooldownTick>(this);
    // Remembered so that OnDestroy unsubscribes from this same object, whatever the handler refers
    // to by then.
    _listened.Reset(definition);
    TimerText.AddListener<&FakeTimerOfferButtonViewModel::OnTimerText>(this);
}

void FakeTimerOfferButtonViewModel::OnDestroy() {
    if (RechargeableActionDefinition* definition = _listened.Get()) {
        definition->Recharged.RemoveListener<&FakeTimerOfferButtonViewModel::OnRecharged>(this);
        definition->CooldownTick.RemoveListener<&FakeTimerOfferButtonViewModel::OnCooldownTick>(this);
    }
    _listened.Reset();
    TimerText.RemoveListener<&FakeTimerOfferButtonViewModel::OnTimerText>(this);
}

void FakeTimerOfferButtonViewModel::OnRecharged() {
    // Runs inside the handler's Recharged emission, its last step, so the new rest is not
    // overwritten.
    if (RechargeableActionDefinition* definition = _listened.Get()) definition->Performed.Emit();
}

void FakeTimerOfferButtonViewModel::OnCooldownTick(const float& remaining) {
    FormatTimer(_buffer, remaining);
    if (_buffer == TimerText.Value()) return;
    // The swap keeps the old string as the next buffer; Touch then announces the change.
    std::swap(TimerText.MutableValue(), _buffer);
    TimerText.Touch();
}

void FakeTimerOfferButtonViewModel::OnTimerText(const std::string& text) {
    if (engine::Text* label = _remainingTimeOutput.Get()) label->text = text;
}

void FakeTimerOfferButtonViewModel::FormatTimer(std::string& out, float remainingSeconds) {
    // Rounding first makes 59.9996 s read 00:01:00 instead of 00:00:59.
    const double ms = std::round(static_cast<double>(remainingSeconds) * 1000.0);
    // Negative, NaN and infinite input give 0, and the cap keeps the cast within int64_t. 90061 s
    // shows as 01:01:01, the full day being dropped.
    const int64_t whole = ms > 0 && std::isfinite(ms) ? static_cast<int64_t>(std::min(ms, 9.0e15) / 1000.0) : 0;
    engine::FormatTo(out, "{0:D2}:{1:D2}:{2:D2}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

}  // namespace Modules::RechargeableActions
