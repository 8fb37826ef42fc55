/*
 * Routes targets to the solver of their goal and runs every solver in each IK callback, whatever
 * the layer. Targets are matched by value, so a removal needs the same transform and priority as
 * the addition.
 */
#include "Core/MVVM/Bindings/Animation/IKSolver.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::IKSolver, "IKSolver");

namespace Core::MVVM::Bindings::Animation {

void IKSolver::AddPose(engine::AvatarIKGoal goal, const IKGoalTarget& target) { Goals.at(goal).Targets.push_back(target); }

void IKSolver::RemovePose(engine::AvatarIKGoal goal, const IKGoalTarget& target) {
    auto& targets = Goals.at(goal).Targets;
    // Erases just the first equal entry: a target added twice stays once, and an unknown one is
    // ignored.
    if (auto it = std::find(targets.begin(), targets.end(), target); it != targets.end()) targets.erase(it);
}

void IKSolver::OnAnimatorIK(int) {
    engine::Animator* animator = ResolveComponent<engine::Animator>(true);
    for (auto& [goal, solver] : Goals) solver.Process(goal, *animator);
}

}  // namespace Core::MVVM::Bindings::Animation
