#pragma once
// One link of a carried stack's chain: the joint template's marker, pooled per template.
#include "engine/Component.h"
#include "engine/Transform.h"

namespace Modules::Stacking::Core {

class StackJoint : public engine::Component {};

inline engine::Transform& JointTransform(StackJoint& joint) { return joint.transform(); }

}  // namespace Modules::Stacking::Core
