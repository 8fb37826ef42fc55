#pragma once
// Rigidbody: makes its object's colliders one Bullet rigid body that the physics steps move.
// After the steps the body's pose is written back to the transform; writing the transform of a
// dynamic body teleports it, and a kinematic body follows its transform (its velocity derived
// from the move). The centre of mass is the transform's origin. A body without colliders gets
// the inertia of a 0.5 m sphere of its mass.
//
// A body that is disabled or deactivated comes back at rest.
// Drag follows the engine users' convention (a velocity loss of about drag x speed per second).
#include <memory>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

namespace physics {
struct BodyState;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float value);
    float drag() const { return _drag; }
    void SetDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& value);

    // Force and Acceleration act over the next step; Impulse and VelocityChange at once.
    // Kinematic bodies ignore forces.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

    // Engine internals: the physics world's record of this body.
    physics::BodyState* physicsState() const { return _state.get(); }

private:
    friend class PhysicsWorld;
    void Changed();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    // Velocities and forces given before the body is in the world, applied when it joins.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    glm::vec3 _pendingForce{0.0f};
    std::unique_ptr<physics::BodyState> _state;
};

}  // namespace engine
