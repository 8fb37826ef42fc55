#include "Modules/TiltSystem/TiltableObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>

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

// The effectors' world positions, newest first, read once per frame for every prop (a frame
// asks each effector 500 times): one contiguous array instead of a liveness check and a
// transform per prop and effector. Taken again on a new frame or when the set changed (also
// when it was cleared without its members leaving).
struct EffectorPositions {
    int64_t frame = -1;
    uint64_t generation = 0;
    size_t members = 0;
    std::vector<glm::vec3> positions;  // keeps its storage: no allocation once warm
    // The box around them grown by the range: a prop outside it has no effector in range.
    glm::vec3 low{0.0f}, high{-1.0f};

    const std::vector<glm::vec3>& Current() {
        const int64_t now = engine::Time::frameCount();
        const uint64_t generation = TiltEffector::Generation();
        const auto& members = TiltableObject::Effectors().Items();
        if (now == frame && generation == this->generation && members.size() == this->members) return positions;
        frame = now;
        this->generation = generation;
        this->members = members.size();
        positions.clear();
        for (size_t i = members.size(); i-- > 0;)
            if (TiltEffector* effector = members[i].Get()) positions.push_back(effector->transform().position());
        low = glm::vec3(0.0f);
        high = glm::vec3(-1.0f);
        if (!positions.empty()) {
            low = high = positions.front();
            for (const glm::vec3& p : positions) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
            low -= glm::vec3(TiltableObject::kRange);
            high += glm::vec3(TiltableObject::kRange);
        }
        return positions;
    }
};

EffectorPositions& Positions() {
    static EffectorPositions positions;
    return positions;
}
}  // namespace

void TiltableObject::Update() {
    engine::Transform& tf = transform();
    const glm::vec3 position = tf.position();
    const glm::vec3* nearest = nullptr;
    float distance = 0.0f;
    // The most recently enabled effector in range wins; squared distances first.
    EffectorPositions& effectors = Positions();
    std::span<const glm::vec3> candidates = effectors.Current();
    if (!glm::all(glm::greaterThan(position, effectors.low)) || !glm::all(glm::lessThan(position, effectors.high))) candidates = {};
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
