/*
 * Translates the bound boolean into AddPose and RemovePose calls on the object's IKSolver, with
 * the same goal and target both times so that a removal matches its addition.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorIKGoal.h"

#include "Core/MVVM/Bindings/Animation/IKSolver.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorIKGoal, "BindAnimatorIKGoal");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorIKGoal::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("goal", goal);
    v.Field("target", target);
}

void BindAnimatorIKGoal::Awake() {
    ResolveComponent<IKSolver>(true)->Init(goal);
    ABindingData<bool>::Awake();
}

void BindAnimatorIKGoal::OnValue(const bool& value) {
    IKSolver& solver = *ResolveComponent<IKSolver>(true);
    // A first value of false gives a RemovePose with no AddPose before it.
    if (value)
        solver.AddPose(goal, target);
    else
        solver.RemovePose(goal, target);
}

}  // namespace Core::MVVM::Bindings::Animation
