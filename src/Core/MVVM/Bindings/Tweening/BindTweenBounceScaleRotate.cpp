#include "Core/MVVM/Bindings/Tweening/BindTweenBounceScaleRotate.h"

#include "Core/MVVM/Bindings/Tweening/TweenSteps.h"
#include "Core/Pooling/PoolingExt.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenBounceScaleRotate, "BindTweenBounceScaleRotate");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenBounceScaleRotate::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("fx", fx);
}

void BindTweenBounceScaleRotate::OnEnable() {
    if (_restCaptured) return;
    _restCaptured = true;
    _restEuler = transform().localEulerAngles();
}

void BindTweenBounceScaleRotate::OnCommand() {
    if (!_restCaptured) OnEnable();  // a command before the first enable
    const glm::vec3 from = _restEuler;
    const glm::vec3 to = from + glm::vec3(0, 360, 0);
    const engine::Ref<engine::Transform> tf(transform());
    const engine::Ref<engine::ParticleSystem> effect = fx;
    _queues.Start()
        .Tween(0.5f,
               [tf, from, to](const EZTween::EZData& d) {
                   tf->SetLocalEulerAngles(from + TweenSteps::Clamp01(d.QuintOut()) * (to - from));
                   tf->SetLocalScale(glm::vec3(1.0f) * (1 + d.Bounce()));
               })
        .Call([tf, effect] {
            if (engine::ParticleSystem* p = effect.Get()) Pooling::PoolingExt::PlayOneShot(*p, tf->position());
        })
        .Tween(0.3f, TweenSteps::SquashAction(tf));
}

void BindTweenBounceScaleRotate::OnDisable() {
    if (_queues.Running() == 0) return;
    _queues.Clear();
    transform().SetLocalEulerAngles(_restEuler);
    transform().SetLocalScale(glm::vec3(1.0f));
}

void BindTweenBounceScaleRotate::OnDestroy() {
    _queues.Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
