/*
 * Keeps the rest pose and the queues that derived tweens start through StartQueue(). The pose is
 * captured once and not refreshed, so commands that read Rest() start from the same values, and
 * OnDisable can write them back.
 */
#include "Core/MVVM/Bindings/Tweening/ABindTweenFromRest.h"

#include "Core/Pooling/PoolingExt.h"

namespace Core::MVVM::Bindings::Tweening {

void ABindTweenFromRest::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("fx", fx);
}

const ABindTweenFromRest::RestPose& ABindTweenFromRest::Rest() {
    // The flag keeps a later enable, or a command in mid-tween, from storing a displaced pose as
    // the rest.
    if (!_restCaptured) {
        _restCaptured = true;
        _rest = {transform().localPosition(), transform().localEulerAngles()};
    }
    return _rest;
}

void ABindTweenFromRest::OnEnable() { Rest(); }

void ABindTweenFromRest::OnDisable() {
    // With nothing running the object keeps its current pose, including changes made by other
    // code.
    if (_queues.Running() == 0) return;
    _queues.Clear();
    // A tween that does not write the position must not undo moves made elsewhere.
    if (_movesPosition) transform().SetLocalPosition(_rest.position);
    transform().SetLocalEulerAngles(_rest.euler);
    transform().SetLocalScale(glm::vec3(1.0f));
}

void ABindTweenFromRest::OnDestroy() {
    _queues.Clear();
    ABindingCommand<>::OnDestroy();
}

void ABindTweenFromRest::Burst(const engine::Ref<engine::ParticleSystem>& effect,
                               const engine::Ref<engine::Transform>& at) {
    if (engine::ParticleSystem* p = effect.Get()) Pooling::PoolingExt::PlayOneShot(*p, at->position());
}

}  // namespace Core::MVVM::Bindings::Tweening
