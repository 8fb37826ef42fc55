/*
 * Turns the object from its current local angles to the pair member chosen by the flag, with one
 * queue in `_ez`.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenToggleAngle.h"

#include "Core/EZTween/EZ.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenToggleAngle, "BindTweenToggleAngle");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenToggleAngle::Fields(engine::FieldVisitor& v) {
    ABindingCommand<bool>::Fields(v);
    v.Field("duration", duration);
    v.Field("onTrue", onTrue);
    v.Field("onFalse", onFalse);
}

void BindTweenToggleAngle::OnCommand(const bool& value) {
    // This must come before the angles are read below: otherwise `from` would be a half-turned
    // pose instead of the end of the last turn.
    if (_ez) _ez->Forward();
    const glm::vec3 from = transform().localEulerAngles();
    const glm::vec3 to = value ? onTrue : onFalse;
    const engine::Ref<engine::Transform> tf(transform());
    _ez = EZTween::EZ::Spawn();
    _ez->Tween(duration, [tf, from, to](const EZTween::EZData& d) {
        // Each angle is blended on its own, not along the shortest way: 350 to 10 goes back
        // through 340 degrees. The factor is not clamped, so from 0 to 90 a value of 1.1 gives 99.
        tf->SetLocalEulerAngles(from + d.BackOut() * (to - from));
    });
}

void BindTweenToggleAngle::OnDisable() {
    if (_ez) _ez->Forward();
}

void BindTweenToggleAngle::OnDestroy() {
    if (_ez) _ez->Clear();
    ABindingCommand<bool>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
