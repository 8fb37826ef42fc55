/*
 * Chooses one target from the list, moves the stored pose toward it and writes pose and weight to
 * the Animator. Position and weight carry over between passes, so each pass continues from the
 * last.
 */
#include "Core/MVVM/Bindings/Animation/IKGoalSolver.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Time.h"

namespace Core::MVVM::Bindings::Animation {

const IKGoalTarget* IKGoalSolver::Best() const {
    const IKGoalTarget* best = nullptr;
    // The strict comparison keeps the earlier entry on a tie: priorities 1, 5, 5 give the second.
    // The result points into Targets, so it is valid only until that vector changes.
    for (const IKGoalTarget& t : Targets)
        if (!best || t.CompareTo(*best) > 0) best = &t;
    return best;
}

void IKGoalSolver::Process(engine::AvatarIKGoal goal, engine::Animator& animator) {
    const float step = kSpeed * engine::Time::deltaTime();
    const IKGoalTarget* best = Best();
    if (!best) {
        weight = std::max(0.0f, weight - step);
        animator.SetIKPositionWeight(goal, weight);
        animator.SetIKRotationWeight(goal, weight);
        position = animator.GetIKPosition(goal);
        rotation = animator.GetIKRotation(goal);
        return;
    }
    const engine::Transform* target = best->transform.Get();
    // Nothing is written here, and a target of lower priority is not tried instead.
    if (!target) return;
    weight = 1;
    const glm::vec3 to = target->position();
    const glm::vec3 offset = to - position;
    const float distance = glm::length(offset);
    // At 60 frames per second a step is about 0.167 units. Snapping within one step prevents
    // overshoot and keeps a zero distance out of the division.
    position = distance <= step ? to : position + offset * (step / distance);
    rotation = target->rotation();
    animator.SetIKPosition(goal, position);
    animator.SetIKRotation(goal, rotation);
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
}

}  // namespace Core::MVVM::Bindings::Animation
