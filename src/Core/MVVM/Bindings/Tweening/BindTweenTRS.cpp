/*
 * Each command queues one step that evaluates nine curves at the same progress and writes the
 * local position, angles and scale. A new command and a disable both take the current queue to its
 * end with Forward(), while a destroy clears it.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenTRS.h"

#include "Core/EZTween/EZ.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenTRS, "BindTweenTRS");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenTRS::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("duration", duration);
    v.Field("xPos", xPos);
    v.Field("yPos", yPos);
    v.Field("zPos", zPos);
    v.Field("xRot", xRot);
    v.Field("yRot", yRot);
    v.Field("zRot", zRot);
    v.Field("xScale", xScale);
    v.Field("yScale", yScale);
    v.Field("zScale", zScale);
}

void BindTweenTRS::OnCommand() {
    // Completed before the new queue replaces it, so the old run does not go on writing the same
    // transform.
    if (_sequence) _sequence->Forward();
    _sequence = EZTween::EZ::Spawn();
    const engine::Ref<engine::Transform> tf(transform());
    const engine::Ref<BindTweenTRS> self(this);
    _sequence->Tween(duration, [tf, self](const EZTween::EZData& d) {
        const BindTweenTRS& b = *self;
        const float t = d.Linear;
        // The curves give absolute local values, and all nine are written: with the defaults a
        // command puts the object at local position 0, angles 0 and scale 1, wherever it stood.
        tf->SetLocalPosition({b.xPos.Evaluate(t), b.yPos.Evaluate(t), b.zPos.Evaluate(t)});
        tf->SetLocalEulerAngles({b.xRot.Evaluate(t), b.yRot.Evaluate(t), b.zRot.Evaluate(t)});
        tf->SetLocalScale({b.xScale.Evaluate(t), b.yScale.Evaluate(t), b.zScale.Evaluate(t)});
    });
}

void BindTweenTRS::OnDisable() {
    if (_sequence) _sequence->Forward();
}

void BindTweenTRS::OnDestroy() {
    // Dropped rather than completed, so destroying the binding does not move the object to the
    // curves' end.
    if (_sequence) _sequence->Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
