/*
 * Runs the show and hide animations as one queue per binding: an optional delay, a tween from the
 * current pose, then a call that sets the final active state. The caller owns the queue pointer,
 * and `Renew` and `Stop` replace or release it. The settle functions build on `Stop` and move the
 * object only if a queue was still running.
 */
#include "Core/MVVM/Bindings/DisplayAnimation.h"

#include <algorithm>

#include "Core/EZTween/EZ.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::DisplayAnimation {

namespace {
EZTween::EZQueue& Renew(std::shared_ptr<EZTween::EZQueue>& sequence, float delay) {
    // Clearing first keeps the old queue's end step from switching the object off during a new
    // show.
    if (sequence) sequence->Clear();
    sequence = EZTween::EZ::Spawn();
    if (delay > 0) sequence->Delay(delay);
    return *sequence;
}
}  // namespace

void Scale(engine::GameObject& go, std::shared_ptr<EZTween::EZQueue>& sequence, bool target, float delay,
           float duration) {
    // Needed for a hide too, or the object would vanish before it could shrink.
    go.SetActive(true);
    const glm::vec3 from = go.transform().localScale();
    const glm::vec3 to = target ? glm::vec3(1.0f) : glm::vec3(0.0f);
    const engine::Ref<engine::Transform> tf(go.transform());
    const engine::Ref<engine::GameObject> object(go);
    Renew(sequence, delay)
        .Tween(duration, [tf, from, to](const EZTween::EZData& d) {
            // From 0.4 towards 1, halfway through gives 0.4 + 0.5 * 0.6 = 0.7.
            tf->SetLocalScale(from + std::clamp(d.Linear, 0.0f, 1.0f) * (to - from));
        })
        .Call([object, target] { object->SetActive(target); });
}

void TRS(engine::GameObject& go, std::shared_ptr<EZTween::EZQueue>& sequence, bool target, const Pose& to,
         const engine::AnimationCurve& curve, float delay, float duration) {
    go.SetActive(true);
    engine::Transform& t = go.transform();
    const Pose from{t.localPosition(), t.localEulerAngles(), t.localScale()};
    const engine::Ref<engine::Transform> tf(t);
    const engine::Ref<engine::GameObject> object(go);
    // The steps run after this function returns, so they capture copies of the poses and the
    // curve.
    Renew(sequence, delay)
        .Tween(duration, [tf, from, to, curve](const EZTween::EZData& d) {
            const float k = std::clamp(curve.Evaluate(d.Linear), 0.0f, 1.0f);
            // The angles blend as three numbers, not as a rotation.
            tf->SetLocalPosition(from.position + k * (to.position - from.position));
            // From 350 to 10 degrees the midpoint is 180, the long way round.
            tf->SetLocalEulerAngles(from.euler + k * (to.euler - from.euler));
            tf->SetLocalScale(from.scale + k * (to.scale - from.scale));
        })
        .Call([object, target] { object->SetActive(target); });
}

bool Stop(std::shared_ptr<EZTween::EZQueue>& sequence) {
    if (!sequence) return false;
    // Must be read before `Clear`, which ends the queue.
    const bool running = sequence->IsRunning();
    sequence->Clear();
    sequence.reset();
    return running;
}

void SettleScale(std::shared_ptr<EZTween::EZQueue>& sequence, engine::Transform& tf, bool target) {
    if (Stop(sequence)) tf.SetLocalScale(glm::vec3(target ? 1.0f : 0.0f));
}

void SettlePose(std::shared_ptr<EZTween::EZQueue>& sequence, engine::Transform& tf, const Pose& to) {
    // A finished queue leaves the pose alone, so later changes to it survive.
    if (!Stop(sequence)) return;
    tf.SetLocalPosition(to.position);
    tf.SetLocalEulerAngles(to.euler);
    tf.SetLocalScale(to.scale);
}

}  // namespace Core::MVVM::Bindings::DisplayAnimation
