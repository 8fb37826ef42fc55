/*
 * Implements an axis-aligned box stored as center and half-size. Operations that grow the box to
 * fit something go through its min and max corners, and SetMinMax turns them back into the stored
 * form.
 */
#include "engine/Bounds.h"

namespace engine {

Bounds Bounds::FromMinMax(glm::vec3 min, glm::vec3 max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void Bounds::SetMinMax(glm::vec3 min, glm::vec3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(glm::vec3 point) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    // Points on the surface count as inside.
    return glm::all(glm::greaterThanEqual(point, lo)) && glm::all(glm::lessThanEqual(point, hi));
}

void Bounds::Encapsulate(glm::vec3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

// The amount is the growth in full size, so Expand(2) moves each face out by 1.
void Bounds::Expand(float amount) { extents += glm::vec3(amount * 0.5f); }

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch still intersect.
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::greaterThanEqual(max(), other.min()));
}

glm::vec3 Bounds::ClosestPoint(glm::vec3 point) const { return glm::clamp(point, min(), max()); }

float Bounds::SqrDistance(glm::vec3 point) const {
    // Zero for a point inside.
    const glm::vec3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

}  // namespace engine
