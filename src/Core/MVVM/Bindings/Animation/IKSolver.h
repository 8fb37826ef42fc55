#pragma once
// The IK goals of a character: in each IK pass of the Animator on its object every goal that
// was initialised follows its targets (see IKGoalSolver). Bindings add and remove targets.
#include <map>

#include "Core/MVVM/Bindings/Animation/IKGoalSolver.h"
#include "Core/MVVM/Bindings/Animation/IKGoalTarget.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Animation/AvatarIKGoal.h"
#include "engine/Animation/IAnimatorIKReceiver.h"

namespace Core::MVVM::Bindings::Animation {

class IKSolver : public ZelBehaviour, public engine::IAnimatorIKReceiver {
public:
    std::map<engine::AvatarIKGoal, IKGoalSolver> Goals;

    void Init(engine::AvatarIKGoal goal) { Goals.try_emplace(goal); }
    // The goal must have been initialised (std::out_of_range otherwise).
    void AddPose(engine::AvatarIKGoal goal, const IKGoalTarget& target);
    void RemovePose(engine::AvatarIKGoal goal, const IKGoalTarget& target);

    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace Core::MVVM::Bindings::Animation
