#pragma once
// A capsule collider: a capsule of `radius` and end-to-end `height` (caps included) around
// `center` along the local axis `direction` (0 = X, 1 = Y, 2 = Z). Scaled like the engine users
// expect: the height by the scale along the axis, the radius by the larger of the other two.
// A height below twice the radius is a sphere.
#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override;
    Bounds bounds() const;
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    // The world end points of the capsule's inner segment and its world radius.
    void WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
