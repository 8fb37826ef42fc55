#pragma once
// The four limb goals of inverse kinematics.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace engine {

enum class AvatarIKGoal : int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
inline constexpr int kAvatarIKGoalCount = 4;

template <>
struct EnumNames<AvatarIKGoal> {
    static constexpr EnumName values[] = {{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}};
};

}  // namespace engine
