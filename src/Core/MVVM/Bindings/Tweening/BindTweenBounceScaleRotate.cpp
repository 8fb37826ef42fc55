/*
 * Builds the animation as one queue per command: turn and swell together, then the burst, then the
 * squash.
 */
#include "Core/MVVM/Bindings/Tweening/BindTweenBounceScaleRotate.h"

#include "Core/MVVM/Bindings/Tweening/TweenSteps.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenBounceScaleRotate, "BindTweenBounceScaleRotate");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenBounceScaleRotate::OnCommand() {
    const glm::vec3 from = Rest().euler;
    // A full turn ends at the orientation it began with: a rest y of 30 runs to 390.
    const glm::vec3 to = from + glm::vec3(0, 360, 0);
    const engine::Ref<engine::Transform> tf(transform());
    StartQueue()
        .Tween(0.5f,
               [tf, from, to](const EZTween::EZData& d) {
                   tf->SetLocalEulerAngles(from + TweenSteps::Clamp01(d.QuintOut()) * (to - from));
                   // The scale is written as an absolute value, so a bounce of 0.25 gives 1.25
                   // whatever the scale was before.
                   tf->SetLocalScale(glm::vec3(1.0f) * (1 + d.Bounce()));
               })
        .Call(PlayFx())
        .Tween(0.3f, TweenSteps::SquashAction(tf));
}

}  // namespace Core::MVVM::Bindings::Tweening
