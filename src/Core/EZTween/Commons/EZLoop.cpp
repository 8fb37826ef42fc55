/*
 * Enabling starts a queue whose one tween samples the six curves at linear progress and writes the
 * transform; disabling clears it and leaves the last pose in place.
 */
#include "Core/EZTween/Commons/EZLoop.h"

#include "Core/EZTween/EZ.h"
#include "engine/FieldVisitor.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::EZTween::Commons::EZLoop, "EZLoop");

namespace Core::EZTween::Commons {

void EZLoop::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("duration", duration);
    v.Field("scaleX", scaleX);
    v.Field("scaleY", scaleY);
    v.Field("scaleZ", scaleZ);
    v.Field("rotX", rotX);
    v.Field("rotY", rotY);
    v.Field("rotZ", rotZ);
}

void EZLoop::OnEnable() {
    // A running queue keeps itself alive, so dropping the handle alone would leave the old loop
    // writing.
    if (_sequence) _sequence->Clear();
    _sequence = EZ::Spawn();
    // The loop marker goes first: looping must be on when the tween finishes, or it would run only
    // once.
    _sequence->Loop().Tween(duration, [self = engine::Ref<EZLoop>(this)](const EZData& d) { self->Apply(d.Linear); });
}

void EZLoop::OnDisable() {
    if (_sequence) _sequence->Clear();
    _sequence = nullptr;
}

void EZLoop::Apply(float t) {
    engine::Transform& tf = transform();
    tf.SetLocalScale(glm::vec3(scaleX.Evaluate(t), scaleY.Evaluate(t), scaleZ.Evaluate(t)));
    tf.SetLocalRotation(engine::Mathf::Euler(rotX.Evaluate(t) * 360.0f, rotY.Evaluate(t) * 360.0f, rotZ.Evaluate(t) * 360.0f));
}

}  // namespace Core::EZTween::Commons
