#pragma once
// Implemented by behaviours that set inverse-kinematics goals: the Animator on the same object
// calls OnAnimatorIK(layer) every frame for each of its layers with an IK pass.
namespace engine {

class IAnimatorIKReceiver {
public:
    virtual ~IAnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
