#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// Whether queries see trigger colliders. UseGlobal takes the world's queriesHitTriggers (on by
// default, like the engine users expect).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
