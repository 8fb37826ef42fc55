#include "engine/Collider.h"

#include "Physics/PhysicsInternal.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
// Leaving the world happens in OnDisable, which the engine runs before any destruction.
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::OnEnable() { gameObject().engine().physics().Add(*this); }
void Collider::OnDisable() { gameObject().engine().physics().Remove(*this); }

void Collider::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("isTrigger", isTrigger);
}

}  // namespace engine
