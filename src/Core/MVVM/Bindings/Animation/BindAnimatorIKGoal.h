#pragma once
// Offers `target` to one IK goal of its object's IKSolver (added when missing) while the value
// is true: each false-to-true change adds it, each true-to-false change removes it. The goal is
// initialised before the binding subscribes, so the first value finds it ready.
#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/Bindings/Animation/IKGoalTarget.h"
#include "engine/Animation/AvatarIKGoal.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings::Animation {

class BindAnimatorIKGoal : public ABindingData<bool> {
public:
    engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftFoot;
    IKGoalTarget target;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings::Animation
