/*
 * Ties a component to a Bullet body and keeps its motion usable whether or not that body is in the
 * world. Settings such as mass live in fields, and the physics world is told when one changes.
 * Velocities and forces go to the live body, or into fields while there is none. OnEnable adds the
 * component to the world; OnDisable clears its motion and then removes it.
 */
#include "engine/Physics/Rigidbody.h"

#include "PhysicsInternal.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Null covers both a missing state and a body outside the world, so callers need one test to
// choose between body and fields.
btRigidBody* Live(const std::unique_ptr<physics::BodyState>& s) {
    return s && s->inWorld ? s->body.get() : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() = default;
// Leaving the world happens in OnDisable, which the engine runs before any destruction.
Rigidbody::~Rigidbody() = default;

void Rigidbody::Changed() {
    // An inactive component sends nothing: the field already holds the value, and OnEnable hands
    // over the whole component.
    if (isActiveAndEnabled()) gameObject().engine().physics().BodyChanged(*this);
}

void Rigidbody::SetMass(float value) {
    if (value == _mass) return;
    _mass = value;
    Changed();
}
void Rigidbody::SetDrag(float value) {
    if (value == _drag) return;
    _drag = value;
    Changed();
}
void Rigidbody::SetAngularDrag(float value) {
    if (value == _angularDrag) return;
    _angularDrag = value;
    Changed();
}
void Rigidbody::SetUseGravity(bool value) {
    if (value == _useGravity) return;
    _useGravity = value;
    Changed();
}
void Rigidbody::SetIsKinematic(bool value) {
    if (value == _isKinematic) return;
    _isKinematic = value;
    Changed();
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = Live(_state)) return Glm(b->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    _velocity = value;
    if (btRigidBody* b = Live(_state)) {
        b->setLinearVelocity(Bt(value));
        // Bullet does not simulate a sleeping body, so without this the new velocity could sit
        // unused until something else woke it.
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = Live(_state)) return Glm(b->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    _angularVelocity = value;
    if (btRigidBody* b = Live(_state)) {
        b->setAngularVelocity(Bt(value));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) return;
    // Keeps the division below finite: an impulse of 1 on a mass of 0 changes the velocity by
    // 10000.
    const float mass = _mass > 0 ? _mass : 1e-4f;
    btRigidBody* b = Live(_state);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // Bullet divides a force by the mass, so an acceleration of 10 on mass 2 goes in as a
            // force of 20.
            const glm::vec3 f = mode == ForceMode::Acceleration ? force * mass : force;
            if (b)
                b->applyCentralForce(Bt(f));
            else
                _pendingForce += f;
            break;
        }
        case ForceMode::Impulse:
        case ForceMode::VelocityChange: {
            const glm::vec3 dv = mode == ForceMode::Impulse ? force / mass : force;
            if (b)
                b->setLinearVelocity(b->getLinearVelocity() + Bt(dv));
            else
                _velocity += dv;
            break;
        }
    }
    if (b) b->activate(true);
}

void Rigidbody::OnEnable() { gameObject().engine().physics().Add(*this); }

void Rigidbody::OnDisable() {
    // A body that leaves the world comes back at rest (a pooled joint must not bring old motion).
    _velocity = _angularVelocity = _pendingForce = glm::vec3(0.0f);
    // This has to come before Remove, because Live returns a body only while it is in the world.
    if (btRigidBody* b = Live(_state)) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->clearForces();
    }
    gameObject().engine().physics().Remove(*this);
}

void Rigidbody::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    // Only settings are visited; velocities and the pending force are left out.
    v.Field("mass", _mass);
    v.Field("drag", _drag);
    v.Field("angularDrag", _angularDrag);
    v.Field("useGravity", _useGravity);
    v.Field("isKinematic", _isKinematic);
}

}  // namespace engine
