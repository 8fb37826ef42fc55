#pragma once
// The state of one IK goal (a hand or a foot) and how it follows its best target each IK pass:
// the target with the highest priority (the first added among equals) pulls the limb at once to
// full weight and slides it toward the target at up to 10 units per second, taking the
// target's rotation; with no target the weight falls to 0 at 10 per second (0.1 s from full)
// and the limb's animated pose is remembered, so a later target is approached from it. A
// target whose transform is gone freezes the goal until it is removed.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/MVVM/Bindings/Animation/IKGoalTarget.h"
#include "engine/Animation/AvatarIKGoal.h"

namespace engine {
class Animator;
}

namespace Core::MVVM::Bindings::Animation {

class IKGoalSolver {
public:
    static constexpr float kSpeed = 10;

    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    float weight = 0;
    std::vector<IKGoalTarget> Targets;

    void Process(engine::AvatarIKGoal goal, engine::Animator& animator);

    // The target the goal follows now; null when none.
    const IKGoalTarget* Best() const;
};

}  // namespace Core::MVVM::Bindings::Animation
