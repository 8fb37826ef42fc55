/*
 * Scales the object from its current size to the one chosen by the value, with one queue in
 * `_sequence`.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenToggleScale.h"

#include "Core/EZTween/EZ.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenToggleScale, "BindTweenToggleScale");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenToggleScale::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("duration", duration);
    v.Field("onTrue", onTrue);
    v.Field("onFalse", onFalse);
}

void BindTweenToggleScale::OnValue(const bool& value) {
    // Cleared, not completed, so the scale read next is the one on screen: if a growth from 0 to 1
    // is cut at 0.4, the shrink starts at 0.4 without a jump. The new run still takes the full
    // duration.
    if (_sequence) _sequence->Clear();
    const glm::vec3 from = transform().localScale();
    const glm::vec3 to = value ? onTrue : onFalse;
    const engine::Ref<engine::Transform> tf(transform());
    _sequence = EZTween::EZ::Spawn();
    _sequence->Tween(duration, [tf, from, to](const EZTween::EZData& d) {
        tf->SetLocalScale(from + d.BackOut() * (to - from));
    });
}

void BindTweenToggleScale::OnDisable() {
    // Once disabled, the object has the target scale rather than one from the middle of the run.
    if (_sequence) _sequence->Forward();
}

void BindTweenToggleScale::OnDestroy() {
    if (_sequence) _sequence->Clear();
    ABindingData<bool>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
