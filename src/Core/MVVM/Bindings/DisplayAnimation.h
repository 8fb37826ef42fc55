#pragma once
// The show and hide animations of the display bindings (BindActiveScale and its range forms,
// BindActiveTRSIntRange). Each value makes the object active at once, replaces the running
// queue (its end step never runs) and animates from the current pose, so a show interrupting a
// hide starts where the hide stopped; the end step gives the object its target active state.
//
// Settle is for the binding's OnDisable: the running queue is cleared and the object is left in
// the target's pose, so an animation cut short (its object or a parent switched off) never
// leaves a half-scaled object behind. OnDestroy only stops the queue.
#include <memory>

#include <glm/glm.hpp>

#include "Core/EZTween/EZQueue.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::DisplayAnimation {

struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

// Scale to (1, 1, 1) when shown, (0, 0, 0) when hidden, after `delay` (none when 0).
void Scale(engine::GameObject& go, std::shared_ptr<EZTween::EZQueue>& sequence, bool target, float delay,
           float duration);
// Position, Euler angles and scale to `to`, blended by clamp(curve(t), 0, 1), after `delay`.
void TRS(engine::GameObject& go, std::shared_ptr<EZTween::EZQueue>& sequence, bool target, const Pose& to,
         const engine::AnimationCurve& curve, float delay, float duration);

// Clears a running queue; true when one was running.
bool Stop(std::shared_ptr<EZTween::EZQueue>& sequence);
// Stops a running queue and puts the scale it was heading for: (1, 1, 1) shown, nothing hidden.
void SettleScale(std::shared_ptr<EZTween::EZQueue>& sequence, engine::Transform& tf, bool target);
// Stops a running queue and puts the pose it was heading for.
void SettlePose(std::shared_ptr<EZTween::EZQueue>& sequence, engine::Transform& tf, const Pose& to);

}  // namespace Core::MVVM::Bindings::DisplayAnimation
