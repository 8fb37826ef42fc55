/*
 * Moves the object along three curves, one queue per command, with the running queue taken to its
 * end before it is replaced.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenTranslate.h"

#include "Core/EZTween/EZ.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenTranslate, "BindTweenTranslate");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenTranslate::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("duration", duration);
    v.Field("xCurve", xCurve);
    v.Field("yCurve", yCurve);
    v.Field("zCurve", zCurve);
}

void BindTweenTranslate::OnCommand() {
    // Completing first also ends the old queue's writes, so two runs do not compete for the
    // position.
    if (_ez) _ez->Forward();
    _ez = EZTween::EZ::Spawn();
    const engine::Ref<engine::Transform> tf(transform());
    const engine::Ref<BindTweenTranslate> self(this);
    _ez->Tween(duration, [tf, self](const EZTween::EZData& d) {
        const BindTweenTranslate& b = *self;
        // The curves hold local positions, not offsets from where the object stands: an x curve
        // from 0 to 5 starts at local x 0 and ends at 5, wherever the object was.
        tf->SetLocalPosition({b.xCurve.Evaluate(d.Linear), b.yCurve.Evaluate(d.Linear), b.zCurve.Evaluate(d.Linear)});
    });
}

void BindTweenTranslate::OnDisable() {
    if (_ez) _ez->Forward();
}

void BindTweenTranslate::OnDestroy() {
    // Here the run is dropped where it is, without the jump to the end that a disable makes.
    if (_ez) _ez->Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
