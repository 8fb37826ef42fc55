/*
 * Update eases the fill image toward a stored target, which SetTarget moves and
 * UpdateHappinessImmediate reaches at once. Image references that resolve to nothing are skipped.
 */
#include "Modules/Customers/Happiness/UiCustomersHappinessBarView.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::UiCustomersHappinessBarModel, "UiCustomersHappinessBarModel");
ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::UiCustomersHappinessBarView, "UiCustomersHappinessBarView");

namespace Modules::Customers::Happiness {

void UiCustomersHappinessBarView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_lerpSpeed", _lerpSpeed);
    v.Field("_happinessFill", _happinessFill);
    v.Field("_smile", _smile);
}

void UiCustomersHappinessBarView::Update() {
    engine::Image* fill = _happinessFill.Get();
    if (!fill) return;
    // At speed 10 and a 0.02 s frame the share is 0.2, so a fill of 0.5 with target 1.0 moves to
    // 0.6. From 0.1 s up the share is 1 and the fill lands on the target.
    const float share = std::clamp(_lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    fill->fillAmount += share * (_endHappinessValue - fill->fillAmount);
}

void UiCustomersHappinessBarView::UpdateHappinessImmediate(float value) {
    // The target is set along with the fill, or the next Update would pull the fill back toward
    // the old one.
    _endHappinessValue = value;
    if (engine::Image* fill = _happinessFill.Get()) fill->fillAmount = value;
}

void UiCustomersHappinessBarView::SetSmile(const engine::Ref<engine::Sprite>& sprite) {
    if (engine::Image* smile = _smile.Get()) smile->sprite = sprite;
}

float UiCustomersHappinessBarView::Fill() const {
    engine::Image* fill = _happinessFill.Get();
    return fill ? fill->fillAmount : 0.0f;
}

}  // namespace Modules::Customers::Happiness
