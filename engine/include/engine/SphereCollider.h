#pragma once
// A sphere collider: `radius` around `center` in the object's local space; the world radius is
// scaled by the largest axis of the transform's scale. bounds() and ClosestPoint() ignore the
// enabled flag.
#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 worldCenter() const;
    float worldRadius() const;
    ColliderShape shape() const override;
    Bounds bounds() const;
    // The point of the sphere nearest to `point` (world space); the point itself when inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
