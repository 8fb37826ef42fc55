#pragma once
// Contact-begin callbacks. When two colliders start touching (at least one of them on a
// non-kinematic Rigidbody, neither a trigger), every live behaviour of each of the two objects
// that implements ICollisionHandler gets OnCollisionEnter once for that new pair, after the
// frame's physics steps, in a stable order. Like the engine users expect, behaviours get it
// whether they are enabled or not.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct Collision {
    Collider* collider = nullptr;    // the other object's collider
    Rigidbody* rigidbody = nullptr;  // its rigid body, or none
    GameObject* gameObject = nullptr;
    // The other body's velocity minus this one's when the contact began.
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 point{0.0f};   // a contact point (world)
    glm::vec3 normal{0.0f};  // from the other object towards this one
};

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
