#pragma once
// Collider: the base of the shape colliders (BoxCollider, SphereCollider, CapsuleCollider).
//
// A collider is a behaviour so that its physics object follows "active and enabled": it joins
// the physics world when it is enabled on an active object and leaves it at once when disabled,
// deactivated or destroyed, so no query or contact returns it afterwards. `isTrigger` colliders
// are seen by queries that include triggers and never take part in contacts (queries and
// contact reports read the flag live; Bullet's contact response takes it when the collider
// joins the world).
//
// The shape fields (centre, size, radius, ...) are plain fields: the physics world reads them
// when the collider joins it and whenever its transform moves. A collider on an object with a
// Rigidbody is part of that body; otherwise it is a static shape that follows its transform.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

class Rigidbody;
namespace physics {
struct ColliderState;
}

// A collider's shape in its object's frame (position and rotation of the transform), with the
// transform's scale applied.
struct ColliderShape {
    enum class Kind : uint8_t { None, Box, Sphere, Capsule };
    Kind kind = Kind::None;
    glm::vec3 offset{0.0f};       // the scaled centre
    glm::vec3 halfExtents{0.0f};  // box
    float radius = 0;             // sphere, capsule
    float height = 0;             // capsule: end to end, caps included
    int direction = 1;            // capsule axis: 0 = X, 1 = Y, 2 = Z
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    // The shape the physics world builds (none for the bare base class). Each shape collider
    // also has bounds() (the world axis-aligned box) and ClosestPoint(point).
    virtual ColliderShape shape() const { return {}; }
    // The rigid body this collider is part of (one on the same object), if any.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

    // Engine internals: the physics world's record of this collider.
    physics::ColliderState* physicsState() const { return _state.get(); }

private:
    friend class PhysicsWorld;
    std::unique_ptr<physics::ColliderState> _state;
};

}  // namespace engine
