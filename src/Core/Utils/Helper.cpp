/*
 * Implements the non-template helpers: the shared generator, floor distance, the parabolic path,
 * point sampling and timestamps. Point sampling for a base-typed collider finds the concrete shape
 * and forwards to the header's template, which draws candidates here and reports back when it
 * gives up.
 */
#include "Core/Utils/Helper.h"

#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "Core/Utils/RunSeed.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/SphereCollider.h"

namespace Core::Utils {

engine::RandomGenerator& Helper::Rnd() {
    // Built on the first call and shared by all later ones, so each pick advances the same
    // sequence.
    static engine::RandomGenerator generator(RunSeed(0x9E3779B9u));
    return generator;
}

bool Helper::Chance(float p) { return engine::Random::value() < p; }

float Helper::SqrDistance(glm::vec3 p, glm::vec3 q) {
    const float dx = p.x - q.x;
    const float dz = p.z - q.z;
    return dx * dx + dz * dz;
}

// Compares squares to avoid a root: offsets of 3 in x and 4 in z give 25, which is not within
// radius 5.
bool Helper::WithinRadius(glm::vec3 p, glm::vec3 q, float radius) { return SqrDistance(p, q) < radius * radius; }

glm::vec3 Helper::LerpParabolic(glm::vec3 from, glm::vec3 to, float t, float height) {
    glm::vec3 point = engine::Mathf::Lerp(from, to, t);
    // With height 2, t = 0.25 lifts by 0.75 * 2 = 1.5 and t = 0.5 by the full 2.
    point.y += (1 - t) * (4 * height * t);
    return point;
}

glm::vec3 Helper::RandomPointInBounds(const engine::Bounds& box) {
    const float x = engine::Random::Range(box.center.x - box.extents.x, box.center.x + box.extents.x);
    const float z = engine::Random::Range(box.center.z - box.extents.z, box.center.z + box.extents.z);
    return {x, 0.0f, z};
}

glm::vec3 Helper::RandomPointInCollider(const engine::Collider& collider) {
    // Passing the concrete type selects the sampling template; passing the base reference would
    // call this overload again.
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) return RandomPointInCollider(*box);
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider))
        return RandomPointInCollider(*sphere);
    throw std::invalid_argument("RandomPointInCollider cannot sample a " + engine::DemangledTypeName(typeid(collider)));
}

void Helper::WarnNoPointInCollider(const engine::Object* collider) {
    engine::Log::Warning(engine::Format("RandomPointInCollider found no point at height 0 in {0} tries; using the centre",
                                        kMaxPointTries),
                         collider);
}

int32_t Helper::ToIntegerTimestamp(engine::WallTime time) {
    const int64_t seconds = engine::LocalSecondsAsUtc(time);
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The comparison runs in 64 bits before narrowing, so 3000000000 becomes 2147483647 instead of
    // wrapping negative.
    return static_cast<int32_t>(seconds < kMin ? kMin : (seconds > kMax ? kMax : seconds));
}

int32_t Helper::ComputeIntegerTimestamp() {
    return ToIntegerTimestamp(engine::Engine::Current().clock().Now());
}

}  // namespace Core::Utils
