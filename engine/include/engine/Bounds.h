#pragma once
// Axis-aligned box given by its center and extents (half its size). Containment is inclusive of
// the faces. A box with zero extents is a point and still takes part in Encapsulate.
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    Bounds(glm::vec3 centerPoint, glm::vec3 boxSize) : center(centerPoint), extents(boxSize * 0.5f) {}
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max);

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetSize(glm::vec3 size) { extents = size * 0.5f; }
    void SetMinMax(glm::vec3 min, glm::vec3 max);

    bool Contains(glm::vec3 point) const;
    // Grows to include the point or the other box.
    void Encapsulate(glm::vec3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis.
    void Expand(float amount);
    // Overlap including touching faces.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    // Squared distance from the box to the point; 0 inside.
    float SqrDistance(glm::vec3 point) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
