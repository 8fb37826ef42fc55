#pragma once
// Physics queries on the running engine's physics world. Moved transforms are synchronised
// before each query. Only live, enabled colliders on active objects are returned, so a
// collider destroyed or disabled by a callback is never returned afterwards.
//
// Layer masks: bit n selects layer n; the default skips layer 2 ("Ignore Raycast").
// Rays longer than kMaxRayDistance are cut there (Bullet works in single precision). Bullet's
// broadphase finds the candidates; each shape is then tested exactly in closed form. A ray
// that starts inside a collider does not hit that collider.
#include <cstdint>
#include <limits>
#include <span>

#include <glm/glm.hpp>

#include "engine/Physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int32_t kAllLayers = ~0;
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kMaxRayDistance = 10000.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray (direction need not be normalised).
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first (ties by collider instance id), at most
    // results.size(); returns the number written.
    static int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere, by collider instance id, at most
    // results.size(); returns the number written.
    static int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                     int32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Pushes moved transforms to the physics world now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
