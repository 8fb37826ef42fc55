/*
 * Feeds a booster's card from two directions: the look arrives through a listener on the booster's
 * Skin, while status, clock text and fill are polled in Update. Update reduces the remaining time
 * to a whole second or a marker for infinity, and ShowEstimate uses that number to decide whether
 * any text has to be built.
 */
#include "Modules/Boosters/ModelBoosterCard.h"

#include <cmath>
#include <utility>

#include "Core/Utils/Helper.h"
#include "engine/Format.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Boosters::ModelBoosterCard, "ModelBoosterCard");

namespace Modules::Boosters {

namespace {
constexpr float kLargestClock = 2147483648.0f;  // 2^31 s
}

void ModelBoosterCard::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("booster", booster);
    v.Field("icons", icons);
}

void ModelBoosterCard::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Icon", Icon);
    v.Property("BoosterActive", BoosterActive);
    v.Property("BoosterEstimate", BoosterEstimate);
    v.Property("BoosterPercent", BoosterPercent);
}

void ModelBoosterCard::Awake() {
    if (BoosterDefinition* b = booster.Get()) b->Skin.AddListener<&ModelBoosterCard::OnSkin>(this);
}

void ModelBoosterCard::OnDestroy() {
    if (BoosterDefinition* b = booster.Get()) b->Skin.RemoveListener<&ModelBoosterCard::OnSkin>(this);
}

void ModelBoosterCard::OnSkin(const int32_t& skin) { Icon.SetValue(Core::Utils::Helper::ElementAtClamped(icons, skin)); }

void ModelBoosterCard::Update() {
    const BoosterDefinition* b = booster.Get();
    const bool active = b && b->Active();
    BoosterActive.SetValue(active);
    if (!active) return;
    if (b->IsInfinite()) {
        ShowEstimate(kShownInfinity, 0);
        BoosterPercent.SetValue(1.0f);
        return;
    }
    const float r = b->EndTime - BoosterDefinition::GameTime();
    // Tested before the cast below, because converting an infinite or out-of-range float to an
    // integer is undefined.
    const bool clock = std::isfinite(r) && r < kLargestClock;
    ShowEstimate(clock ? static_cast<int64_t>(std::floor(r)) : kShownInfinity, r);
    // The divisor is the latest grant, not the whole run: 90 s left after a grant of 60 s gives
    // 1.5.
    BoosterPercent.SetValue(b->TotalSeconds > 0 ? r / b->TotalSeconds : 0.0f);
}

void ModelBoosterCard::ShowEstimate(int64_t shownSeconds, float remaining) {
    // Both markers are negative, so they cannot be mistaken for a floored remaining time, and the
    // initial one lets the first estimate through.
    if (shownSeconds == _shown) return;
    _shown = shownSeconds;
    if (shownSeconds == kShownInfinity)
        _buffer = InfiniteText;
    else
        FormatRemaining(_buffer, remaining);
    if (_buffer == BoosterEstimate.Value()) return;
    // Swapping leaves the old string's storage in _buffer for the next text. It goes around
    // SetValue, so Touch has to follow.
    std::swap(BoosterEstimate.MutableValue(), _buffer);
    BoosterEstimate.Touch();
}

void ModelBoosterCard::FormatRemaining(std::string& out, float seconds) {
    if (!std::isfinite(seconds) || seconds >= kLargestClock) {
        out = InfiniteText;
        return;
    }
    // Zero and negative times read "00:00". For 3,725.9 s, whole is 3,725, giving h = 1, m = 62 %
    // 60 = 2 and s = 5.
    const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
    const int64_t h = whole / 3600;
    const int64_t m = whole / 60 % 60;
    const int64_t s = whole % 60;
    if (h > 0)
        engine::FormatTo(out, "{0}:{1:D2}:{2:D2}", h, m, s);
    else
        engine::FormatTo(out, "{0:D2}:{1:D2}", m, s);
}

}  // namespace Modules::Boosters
