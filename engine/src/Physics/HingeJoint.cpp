/*
 * Holds a hinge's settings and passes changes on to the physics world, which builds the
 * constraint. Setters store the value and, while the joint is active, flag either a full rebuild
 * or a refresh of the frames, applied at the world's next sync. Spring settings need no flag, as
 * the world's step reads them afresh.
 */
#include "engine/Physics/HingeJoint.h"

#include <glm/trigonometric.hpp>

#include "PhysicsInternal.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"

namespace engine {

void JointLimits::Fields(FieldVisitor& v) {
    v.Field("min", min);
    v.Field("max", max);
}

void JointSpring::Fields(FieldVisitor& v) {
    v.Field("spring", spring);
    v.Field("damper", damper);
    v.Field("targetPosition", targetPosition);
}

HingeJoint::HingeJoint() = default;
// Leaving the world happens in OnDisable, which the engine runs before any destruction.
HingeJoint::~HingeJoint() = default;

void HingeJoint::Changed(bool rebuild) {
    if (isActiveAndEnabled()) gameObject().engine().physics().JointChanged(*this, rebuild);
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    // A destroyed body also reads as null, so assigning null after that would look like no change;
    // WasDestroyed lets it through and the joint is rebuilt against the world.
    if (_connectedBody.Get() == body && !_connectedBody.WasDestroyed()) return;
    _connectedBody = body;
    // The constraint is bound to its two bodies, so a new partner needs a new constraint and not
    // just new frames.
    Changed(true);
}
void HingeJoint::SetAnchor(const glm::vec3& value) {
    if (value == _anchor) return;
    _anchor = value;
    Changed(false);
}
void HingeJoint::SetAxis(const glm::vec3& value) {
    if (value == _axis) return;
    _axis = value;
    Changed(false);
}
void HingeJoint::SetAutoConfigureConnectedAnchor(bool value) {
    if (value == _autoConfigureConnectedAnchor) return;
    _autoConfigureConnectedAnchor = value;
    Changed(false);
}
void HingeJoint::SetConnectedAnchor(const glm::vec3& value) {
    if (value == _connectedAnchor) return;
    _connectedAnchor = value;
    // With auto-configuration on, the sync computes this anchor and overwrites it, so a new value
    // needs no refresh.
    if (!_autoConfigureConnectedAnchor) Changed(false);
}
void HingeJoint::SetUseLimits(bool value) {
    if (value == _useLimits) return;
    _useLimits = value;
    Changed(false);
}
void HingeJoint::SetLimits(const JointLimits& value) {
    _limits = value;
    Changed(false);
}
void HingeJoint::SetUseSpring(bool value) { _useSpring = value; }
void HingeJoint::SetSpring(const JointSpring& value) { _spring = value; }

float HingeJoint::angle() const {
    // The constraint exists only after a sync has found the needed bodies in the world; until then
    // the angle reads 0.
    if (!_state || !_state->constraint) return 0;
    return glm::degrees(_state->constraint->getHingeAngle());
}

bool HingeJoint::isConnected() const { return _state && _state->constraint; }

void HingeJoint::OnEnable() {
    // A joint moves its own body: one comes with it when the object has none.
    if (!GetComponent<Rigidbody>()) gameObject().AddComponent<Rigidbody>();
    gameObject().engine().physics().Add(*this);
}

void HingeJoint::OnDisable() { gameObject().engine().physics().Remove(*this); }

void HingeJoint::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("connectedBody", _connectedBody);
    v.Field("anchor", _anchor);
    v.Field("axis", _axis);
    v.Field("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
    v.Field("connectedAnchor", _connectedAnchor);
    v.Field("useLimits", _useLimits);
    v.Field("limits", _limits);
    v.Field("useSpring", _useSpring);
    v.Field("spring", _spring);
}

}  // namespace engine
