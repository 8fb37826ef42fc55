#pragma once
// Gradual moves and turns: called once per frame with a small moment, an object eases towards
// its target. The moment is clamped to 0..1; rotations blend linearly and are normalised.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Transform.h"

namespace Core::Utils {

class TransformExtensions {
public:
    static void LerpPosition(engine::Transform& placement, const glm::vec3& endPosition, float moment, bool isLocal);
    static void LerpPosition(engine::Transform& placement, const glm::vec3& endPosition, float moment);
    static void LerpLocalPosition(engine::Transform& placement, const glm::vec3& endPosition, float moment);

    static void LerpRotation(engine::Transform& placement, const glm::quat& endRotation, float moment, bool isLocal);
    static void LerpRotation(engine::Transform& placement, const glm::quat& endRotation, float moment);
    static void LerpLocalRotation(engine::Transform& placement, const glm::quat& endRotation, float moment);

    // The normalised linear blend of two rotations (the shorter way round).
    static glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float moment);

    TransformExtensions() = delete;
};

}  // namespace Core::Utils
