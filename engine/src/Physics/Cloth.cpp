/*
 * Ties a cloth component to the physics world: enabling enters it, disabling takes it out, and its
 * settings are plain fields that the world's sync reads when it builds the soft body.
 */
#include "engine/Physics/Cloth.h"

#include "PhysicsInternal.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/PhysicsWorld.h"

namespace engine {

Cloth::Cloth() = default;
// Leaving the world happens in OnDisable, which the engine runs before any destruction.
Cloth::~Cloth() = default;

void Cloth::SetCapsuleColliders(std::span<CapsuleCollider* const> colliders) {
    _capsules.clear();
    for (CapsuleCollider* c : colliders) _capsules.emplace_back(c);
    // For a cloth already in the world, Add requests a rebuild, which re-enters the soft body so
    // that its pairs are filtered against the new list.
    if (isActiveAndEnabled()) gameObject().engine().physics().Add(*this);
}

void Cloth::OnEnable() { gameObject().engine().physics().Add(*this); }
void Cloth::OnDisable() { gameObject().engine().physics().Remove(*this); }

void Cloth::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("resolution", resolution);
    v.Field("stretchingStiffness", stretchingStiffness);
    v.Field("bendingStiffness", bendingStiffness);
    v.Field("damping", damping);
    v.Field("mass", mass);
}

}  // namespace engine
