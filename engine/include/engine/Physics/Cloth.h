#pragma once
// Cloth: a Bullet soft-body patch of the object's quad (1 x 1 in the local XY plane, like the
// quad primitive), pinned along its top edge, which follows the transform. It collides only
// with the capsule colliders it is given; other colliders pass through it.
//
// `vertices()` are the patch's nodes in the object's local space, row by row from the top,
// refreshed after each frame's physics steps.
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class CapsuleCollider;
namespace physics {
struct ClothState;
}

class Cloth : public Behaviour {
public:
    Cloth();
    ~Cloth() override;

    int resolution = 8;               // nodes along each edge (at least 2), read when built
    float stretchingStiffness = 1.0f; // 0..1
    float bendingStiffness = 0.5f;    // 0..1
    float damping = 0.05f;            // 0..1
    float mass = 0.5f;                // of the whole patch

    const std::vector<Ref<CapsuleCollider>>& capsuleColliders() const { return _capsules; }
    void SetCapsuleColliders(std::span<CapsuleCollider* const> colliders);
    const std::vector<glm::vec3>& vertices() const { return _vertices; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    friend class PhysicsWorld;
    std::vector<Ref<CapsuleCollider>> _capsules;
    std::vector<glm::vec3> _vertices;
    std::unique_ptr<physics::ClothState> _state;
};

}  // namespace engine
