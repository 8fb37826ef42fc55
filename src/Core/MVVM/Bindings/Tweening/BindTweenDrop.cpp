/*
 * Queues a rise, a fall, the burst and a squash, in that order, for each command. The poses are
 * worked out once from the rest pose and copied into the steps, so the fall ends where the rise
 * began.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenDrop.h"

#include "Core/MVVM/Bindings/Tweening/TweenSteps.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenDrop, "BindTweenDrop");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenDrop::OnCommand() {
    struct Span {
        glm::vec3 initPos, initRot, upperPos, upperRot;
    };
    const RestPose& rest = Rest();
    // With a rest height of 1 the object rises to 3 and falls back to 1, while the tilt goes 45
    // degrees about z and back.
    const Span s{rest.position, rest.euler, rest.position + glm::vec3(0, 2, 0), rest.euler + glm::vec3(0, 0, 45)};
    const engine::Ref<engine::Transform> tf(transform());
    StartQueue()
        .Tween(0.3f,
               [tf, s](const EZTween::EZData& d) {
                   tf->SetLocalPosition(s.initPos + TweenSteps::Clamp01(d.QuintOut()) * (s.upperPos - s.initPos));
                   tf->SetLocalEulerAngles(s.initRot + TweenSteps::Clamp01(d.QuadOut()) * (s.upperRot - s.initRot));
                   // Not clamped, unlike the position and angles, so the easing can carry the
                   // scale past 1.
                   tf->SetLocalScale(glm::vec3(1.0f) * d.BackOut());
               })
        .Tween(0.15f,
               [tf, s](const EZTween::EZData& d) {
                   // One factor drives both position and tilt, so they return together: at k = 0.5
                   // the object is 1 above its rest and tilted by 22.5 degrees.
                   const float k = TweenSteps::Clamp01(d.QuadOut());
                   tf->SetLocalPosition(s.upperPos + k * (s.initPos - s.upperPos));
                   tf->SetLocalEulerAngles(s.upperRot + k * (s.initRot - s.upperRot));
               })
        .Call(PlayFx())
        .Tween(0.3f, TweenSteps::SquashAction(tf));
}

}  // namespace Core::MVVM::Bindings::Tweening
