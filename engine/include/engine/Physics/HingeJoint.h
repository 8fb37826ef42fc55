#pragma once
// HingeJoint: a Bullet hinge constraint between the Rigidbody of its own object and
// `connectedBody` (or the world when none is set). `anchor` and `axis` are in the object's
// local space; `connectedAnchor` in the connected body's local space (world space without one).
// With `autoConfigureConnectedAnchor` the connected anchor is computed when the constraint is
// built, so that the joint holds the pose it was made in; its angle is measured from that pose.
//
// Limits are in degrees. The spring pulls the angle towards `targetPosition` with a torque of
// spring x error - damper x angular speed (radians), applied every step; like Bullet's own
// springs, stiffness and damping are limited to what a 0.02 s step can sample for the bodies'
// inertia (a stiffer explicit spring would gain energy every step).
//
// A joint whose connected body is destroyed breaks: its constraint is removed and it stays
// free (setting a new connected body joins it again). Changing the connected body, the
// anchors or the axis rebuilds the constraint at the next step; the same values are no-ops.
#include <memory>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class Rigidbody;
namespace physics {
struct JointState;
}

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
    void Fields(FieldVisitor& v);
};

struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;  // degrees
    void Fields(FieldVisitor& v);
};

class HingeJoint : public Behaviour {
public:
    HingeJoint();
    ~HingeJoint() override;

    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const glm::vec3& anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& value);
    const glm::vec3& axis() const { return _axis; }
    void SetAxis(const glm::vec3& value);
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    glm::vec3 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const glm::vec3& value);

    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool value);
    const JointLimits& limits() const { return _limits; }
    void SetLimits(const JointLimits& value);
    bool useSpring() const { return _useSpring; }
    void SetUseSpring(bool value);
    const JointSpring& spring() const { return _spring; }
    void SetSpring(const JointSpring& value);

    // The hinge angle in degrees (0 while there is no constraint).
    float angle() const;
    // Whether a constraint holds the joint now.
    bool isConnected() const;
    // The connected body was destroyed: the joint holds nothing until a new body is set.
    bool isBroken() const { return _connectedBody.WasDestroyed(); }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    friend class PhysicsWorld;
    void Changed(bool rebuild);

    Ref<Rigidbody> _connectedBody;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    bool _autoConfigureConnectedAnchor = true;
    glm::vec3 _connectedAnchor{0.0f};
    bool _useLimits = false;
    JointLimits _limits;
    bool _useSpring = false;
    JointSpring _spring;
    std::unique_ptr<physics::JointState> _state;
};

}  // namespace engine
