/*
 * Checks integer commands against `_condition` and runs a squash on a match, keeping its queue in
 * `_sequence`.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenBounceInt.h"

#include "Core/EZTween/EZ.h"
#include "Core/MVVM/Bindings/Tweening/TweenSteps.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenBounceInt, "BindTweenBounceInt");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenBounceInt::Fields(engine::FieldVisitor& v) {
    ABindingCommand<int32_t>::Fields(v);
    v.Field("_condition", _condition);
}

void BindTweenBounceInt::OnCommand(const int32_t& value) {
    // A value that does not match returns before the queue is touched, so a running bounce goes
    // on.
    if (value != _condition) return;
    // The old queue is cleared before its pointer is replaced, so two bounces do not write the
    // scale together.
    if (_sequence) _sequence->Clear();
    _sequence = EZTween::EZ::Spawn();
    _sequence->Tween(0.3f, TweenSteps::SquashAction(transform()));
}

void BindTweenBounceInt::OnDisable() {
    if (!_sequence) return;
    _sequence->Clear();
    // Dropping the queue makes a second disable, with no bounce in between, leave the scale alone.
    _sequence.reset();
    transform().SetLocalScale(glm::vec3(1.0f));
}

void BindTweenBounceInt::OnDestroy() {
    if (_sequence) _sequence->Clear();
    ABindingCommand<int32_t>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
