/*
 * Each call reads the current pose, moves it part of the way to the target and writes it back,
 * keeping no state between calls. The overloads with isLocal only choose between the world and
 * local versions, and both rotation versions blend through Nlerp.
 */
#include "Core/Utils/TransformExtensions.h"

#include <algorithm>

namespace Core::Utils {

void TransformExtensions::LerpPosition(engine::Transform& placement, const glm::vec3& endPosition, float moment,
                                       bool isLocal) {
    if (isLocal)
        LerpLocalPosition(placement, endPosition, moment);
    else
        LerpPosition(placement, endPosition, moment);
}

void TransformExtensions::LerpPosition(engine::Transform& placement, const glm::vec3& endPosition, float moment) {
    const glm::vec3 current = placement.position();
    // From 0 towards 8 with moment 0.25, successive calls give 2, then 3.5: steps shrink as the
    // target nears. The same moment at a higher frame rate therefore arrives sooner.
    placement.SetPosition(current + std::clamp(moment, 0.0f, 1.0f) * (endPosition - current));
}

void TransformExtensions::LerpLocalPosition(engine::Transform& placement, const glm::vec3& endPosition, float moment) {
    const glm::vec3 current = placement.localPosition();
    placement.SetLocalPosition(current + std::clamp(moment, 0.0f, 1.0f) * (endPosition - current));
}

void TransformExtensions::LerpRotation(engine::Transform& placement, const glm::quat& endRotation, float moment,
                                       bool isLocal) {
    if (isLocal)
        LerpLocalRotation(placement, endRotation, moment);
    else
        LerpRotation(placement, endRotation, moment);
}

void TransformExtensions::LerpRotation(engine::Transform& placement, const glm::quat& endRotation, float moment) {
    placement.SetRotation(Nlerp(placement.rotation(), endRotation, moment));
}

void TransformExtensions::LerpLocalRotation(engine::Transform& placement, const glm::quat& endRotation, float moment) {
    placement.SetLocalRotation(Nlerp(placement.localRotation(), endRotation, moment));
}

glm::quat TransformExtensions::Nlerp(const glm::quat& from, const glm::quat& to, float moment) {
    const float t = std::clamp(moment, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round, so the sign is flipped.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    const glm::quat blend = from * (1.0f - t) + target * t;
    const float length = glm::length(blend);
    // Avoids dividing by zero when the blend has no length.
    return length > 0.0f ? blend / length : to;
}

}  // namespace Core::Utils
