#include "Core/MVVM/Bindings/Tweening/BindTweenDrop.h"

#include "Core/MVVM/Bindings/Tweening/TweenSteps.h"
#include "Core/Pooling/PoolingExt.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenDrop, "BindTweenDrop");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenDrop::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("fx", fx);
}

void BindTweenDrop::OnEnable() {
    if (_restCaptured) return;
    _restCaptured = true;
    _restPosition = transform().localPosition();
    _restEuler = transform().localEulerAngles();
}

void BindTweenDrop::OnCommand() {
    if (!_restCaptured) OnEnable();  // a command before the first enable
    struct Span {
        glm::vec3 initPos, initRot, upperPos, upperRot;
    };
    const Span s{_restPosition, _restEuler, _restPosition + glm::vec3(0, 2, 0), _restEuler + glm::vec3(0, 0, 45)};
    const engine::Ref<engine::Transform> tf(transform());
    const engine::Ref<engine::ParticleSystem> effect = fx;
    _queues.Start()
        .Tween(0.3f,
               [tf, s](const EZTween::EZData& d) {
                   tf->SetLocalPosition(s.initPos + TweenSteps::Clamp01(d.QuintOut()) * (s.upperPos - s.initPos));
                   tf->SetLocalEulerAngles(s.initRot + TweenSteps::Clamp01(d.QuadOut()) * (s.upperRot - s.initRot));
                   tf->SetLocalScale(glm::vec3(1.0f) * d.BackOut());
               })
        .Tween(0.15f,
               [tf, s](const EZTween::EZData& d) {
                   const float k = TweenSteps::Clamp01(d.QuadOut());
                   tf->SetLocalPosition(s.upperPos + k * (s.initPos - s.upperPos));
                   tf->SetLocalEulerAngles(s.upperRot + k * (s.initRot - s.upperRot));
               })
        .Call([tf, effect] {
            if (engine::ParticleSystem* p = effect.Get()) Pooling::PoolingExt::PlayOneShot(*p, tf->position());
        })
        .Tween(0.3f, TweenSteps::SquashAction(tf));
}

void BindTweenDrop::OnDisable() {
    if (_queues.Running() == 0) return;
    _queues.Clear();
    transform().SetLocalPosition(_restPosition);
    transform().SetLocalEulerAngles(_restEuler);
    transform().SetLocalScale(glm::vec3(1.0f));
}

void BindTweenDrop::OnDestroy() {
    _queues.Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
