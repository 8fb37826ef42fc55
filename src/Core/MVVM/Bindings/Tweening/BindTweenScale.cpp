/*
 * Replays three scale curves through a single queue, spawned in the constructor so that the other
 * methods can use `_ez` without a null check.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenScale.h"

#include "Core/EZTween/EZ.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenScale, "BindTweenScale");

namespace Core::MVVM::Bindings::Tweening {

BindTweenScale::BindTweenScale() : _ez(EZTween::EZ::Spawn()) {}

void BindTweenScale::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("duration", duration);
    v.Field("xCurve", xCurve);
    v.Field("yCurve", yCurve);
    v.Field("zCurve", zCurve);
}

void BindTweenScale::OnCommand() {
    // Clearing rather than completing skips the old animation's end values, so there is no jump to
    // them before the new step writes.
    _ez->Clear();
    const engine::Ref<engine::Transform> tf(transform());
    const engine::Ref<BindTweenScale> self(this);
    // The duration is taken now, but the curves are read through `self` at each step, so a curve
    // changed during the run takes effect in it.
    _ez->Tween(duration, [tf, self](const EZTween::EZData& d) {
        const BindTweenScale& b = *self;
        tf->SetLocalScale({b.xCurve.Evaluate(d.Linear), b.yCurve.Evaluate(d.Linear), b.zCurve.Evaluate(d.Linear)});
    });
}

void BindTweenScale::OnDestroy() {
    // Cleared before the base teardown, so no step is left to reach this binding through `self`.
    _ez->Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
