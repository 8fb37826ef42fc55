#pragma once
// A box collider: a box of `size` around `center`, both in the object's local space, turned and
// scaled with its transform. bounds() and ClosestPoint() ignore the enabled flag (it is the
// caller's to test).
#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The world axis-aligned box around the turned and scaled box.
    ColliderShape shape() const override;
    Bounds bounds() const;
    // The point of the box nearest to `point` (world space); the point itself when inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
