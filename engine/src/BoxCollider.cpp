/*
 * Derives a box collider's physics shape, world bounds and closest point from its local center and
 * size and its transform.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    const glm::vec3 scale = transform().lossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Scaled but not rotated. Only the half extents lose their sign, so a mirrored scale still
    // moves the offset to the other side.
    s.offset = center * scale;
    s.halfExtents = glm::abs(size * scale) * 0.5f;
    return s;
}

Bounds BoxCollider::bounds() const {
    const glm::mat4& m = transform().localToWorldMatrix();
    const glm::vec3 half = size * 0.5f;
    Bounds b;
    b.center = glm::vec3(m * glm::vec4(center, 1.0f));
    // Each world axis gathers the absolute contributions of the three local half-axes.
    for (int axis = 0; axis < 3; ++axis) {
        // A unit cube turned 45 degrees about z gets 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along x and
        // y.
        b.extents[axis] = std::fabs(m[0][axis]) * std::fabs(half.x) + std::fabs(m[1][axis]) * std::fabs(half.y) +
                          std::fabs(m[2][axis]) * std::fabs(half.z);
    }
    return b;
}

glm::vec3 BoxCollider::ClosestPoint(glm::vec3 point) const {
    const Transform& t = transform();
    const glm::vec3 local = t.InverseTransformPoint(point);
    // A negative size would swap the clamp's limits, hence the absolute value.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 clamped = glm::clamp(local, center - half, center + half);
    if (clamped == local) return point;  // inside: exactly the point, with no round trip
    return t.TransformPoint(clamped);
}

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("size", size);
}

}  // namespace engine

