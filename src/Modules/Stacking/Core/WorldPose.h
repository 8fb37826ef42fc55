#pragma once
// Puts an object at a world pose through its parent's cached world pose (no matrix inverse):
// items move every frame under their pool's holder, so this is their hot path. Parents are
// taken as translated, rotated and scaled without shear, as every object of the game is.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Transform.h"

namespace Modules::Stacking::Core {

inline void SetWorldPose(engine::Transform& t, glm::vec3 position, glm::quat rotation) {
    const engine::Transform* parent = t.parent();
    if (!parent) return t.SetLocalPositionAndRotation(position, rotation);
    // A root parent unturned and unscaled (a pool's holder) only offsets the position.
    if (!parent->parent() && parent->localRotation() == glm::quat(1, 0, 0, 0) && parent->localScale() == glm::vec3(1.0f))
        return t.SetLocalPositionAndRotation(position - parent->localPosition(), rotation);
    const glm::quat inverse = glm::inverse(parent->rotation());
    const glm::vec3 scale = parent->lossyScale();
    glm::vec3 local = inverse * (position - parent->position());
    local = glm::vec3(scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0,
                      scale.z != 0 ? local.z / scale.z : 0);
    t.SetLocalPositionAndRotation(local, inverse * rotation);
}

inline void SetWorldPosition(engine::Transform& t, glm::vec3 position) { SetWorldPose(t, position, t.rotation()); }

}  // namespace Modules::Stacking::Core
