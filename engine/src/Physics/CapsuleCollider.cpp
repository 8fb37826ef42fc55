/*
 * Turns a capsule's local centre, radius, height and axis into world space under the transform's
 * scale. ScaledOf resolves the scaled dimensions for both the shape handed to physics and the
 * world segment, from which the bounds and the closest point are worked out.
 */
#include "engine/Physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace engine {

namespace {
struct Scaled {
    float radius;
    float height;
    int axis;
};

Scaled ScaledOf(const CapsuleCollider& c) {
    const glm::vec3 s = glm::abs(c.transform().lossyScale());
    const int axis = std::clamp(c.direction, 0, 2);
    // The section has to stay round, so the larger of the two scales across the axis wins: scale
    // (2, 3, 1) along y uses max(1, 2) = 2.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::fabs(c.radius) * across;
    // The height includes both caps and so cannot drop below 2r; at that limit the capsule is a
    // sphere and WorldSegment's half length is zero.
    return {r, std::max(std::fabs(c.height) * s[axis], 2 * r), axis};
}
}  // namespace

ColliderShape CapsuleCollider::shape() const {
    const Scaled k = ScaledOf(*this);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.offset = center * transform().lossyScale();
    s.radius = k.radius;
    s.height = k.height;
    s.direction = k.axis;
    return s;
}

void CapsuleCollider::WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const {
    const Scaled k = ScaledOf(*this);
    glm::vec3 local(0.0f);
    local[k.axis] = 1.0f;
    const glm::vec3 axis = transform().rotation() * local;
    const glm::vec3 mid = transform().TransformPoint(center);
    const float half = 0.5f * k.height - k.radius;
    a = mid - axis * half;
    b = mid + axis * half;
    worldRadius = k.radius;
}

Bounds CapsuleCollider::bounds() const {
    glm::vec3 a, b;
    float r;
    WorldSegment(a, b, r);
    Bounds box;
    box.center = 0.5f * (a + b);
    box.extents = 0.5f * glm::abs(b - a) + glm::vec3(r);
    return box;
}

glm::vec3 CapsuleCollider::ClosestPoint(glm::vec3 point) const {
    glm::vec3 a, b;
    float r;
    WorldSegment(a, b, r);
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 q = a + ab * t;
    const glm::vec3 d = point - q;
    const float distanceSquared = glm::dot(d, d);
    // Points inside come back unchanged, which also keeps a zero distance out of the division
    // below.
    if (distanceSquared <= r * r) return point;
    return q + d * (r / std::sqrt(distanceSquared));
}

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("radius", radius);
    v.Field("height", height);
    v.Field("direction", direction);
}

}  // namespace engine
