/*
 * Static front for the physics world of the current engine, which is looked up at each call.
 * Queries go through unchanged, and the hit accessors lead from a collider to its body and
 * transform.
 */
#include "engine/Physics/Physics.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Transform.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Engine::Current().physics().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The hit is thrown away; the world's query needs a place to write its nearest result.
    RaycastHit hit;
    return Engine::Current().physics().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results, float maxDistance,
                             int32_t layerMask, QueryTriggerInteraction triggers) {
    // Writes at most results.size() hits, nearest first, and returns how many were written.
    return Engine::Current().physics().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, int32_t layerMask,
                                   QueryTriggerInteraction triggers) {
    // Results come ordered by instance id, not by distance.
    return Engine::Current().physics().OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
}

// The queries above sync on their own, so this serves code that needs the physics objects moved
// without asking a query.
void Physics::SyncTransforms() { Engine::Current().physics().SyncTransforms(); }

}  // namespace engine
