/*
 * Places a sphere in the world from a local center and radius, and derives its shape, bounds and
 * closest point from that.
 */
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace engine {

glm::vec3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::worldRadius() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
    // (1, -3, 2) gives 1.5.
    return std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // Scaled but not rotated or moved, unlike worldCenter().
    s.offset = center * transform().lossyScale();
    s.radius = worldRadius();
    return s;
}

Bounds SphereCollider::bounds() const {
    Bounds b;
    b.center = worldCenter();
    b.extents = glm::vec3(worldRadius());
    return b;
}

glm::vec3 SphereCollider::ClosestPoint(glm::vec3 point) const {
    const glm::vec3 c = worldCenter();
    const float r = worldRadius();
    const glm::vec3 d = point - c;
    const float distanceSquared = glm::dot(d, d);
    // Points inside are their own answer. This also catches a point at the center, where the
    // division below would be by zero.
    if (distanceSquared <= r * r) return point;
    return c + d * (r / std::sqrt(distanceSquared));
}

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("radius", radius);
}

}  // namespace engine

