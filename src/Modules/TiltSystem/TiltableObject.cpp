#include "Modules/TiltSystem/TiltableObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Modules/TiltSystem/TiltEffectorPositions.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TiltSystem::TiltableObject, "TiltableObject");

namespace Modules::TiltSystem {

namespace {
constexpr glm::quat kRest(1.0f, 0.0f, 0.0f, 0.0f);
// Below this angle from rest (radians) a returning prop snaps to rest and stops writing.
constexpr float kSnapRadians = 1e-4f;

float AngleFromRest(const glm::quat& q) { return 2.0f * std::acos(std::min(1.0f, std::abs(q.w))); }

}  // namespace

void TiltableObject::Update() {
    engine::Transform& tf = transform();
    const glm::vec3 position = tf.position();
    const glm::vec3* nearest = nullptr;
    float distance = 0.0f;
    // The most recently enabled effector in range wins; squared distances first.
    if (!_effectors) _effectors = &gameObject().engine().Facility<TiltEffectorPositions>();
    TiltEffectorPositions& effectors = *_effectors;
    std::span<const glm::vec3> candidates = effectors.Current(kRange);
    if (effectors.Outside(position)) candidates = {};
    for (const glm::vec3& effector : candidates) {
        const glm::vec3 delta = position - effector;
        const float sqr = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        if (sqr < kRange * kRange) {
            nearest = &effector;
            distance = std::sqrt(sqr);
            break;
        }
    }
    const float dt = engine::Time::deltaTime();
    if (nearest) {
        if (dt <= 0.0f) return;
        // Lean away: the axis is up x (object - effector), so a prop pushed along +z tips about +x.
        const glm::vec3 o = position - *nearest;
        const float k = (kRange - distance) * dt * kReferenceFps;
        glm::vec3 euler = tf.localEulerAngles();
        euler.x += k * o.z;
        euler.z -= k * o.x;
        glm::quat q = engine::Mathf::Euler(euler);
        const float angle = AngleFromRest(q);
        const float cap = glm::radians(kMaxTiltDegrees);
        if (angle > cap) q = glm::slerp(kRest, q, cap / angle);
        tf.SetLocalRotation(q);
        return;
    }
    const glm::quat current = tf.localRotation();
    if (current == kRest) return;
    const glm::quat back = glm::slerp(current, kRest, std::clamp(dt * kReturnRate, 0.0f, 1.0f));
    tf.SetLocalRotation(AngleFromRest(back) < kSnapRadians ? kRest : back);
}

}  // namespace Modules::TiltSystem
