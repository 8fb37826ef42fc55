/*
 * Gets a collider's bounds by trying the box, sphere and capsule types in turn. For other types it
 * returns false and leaves `out` untouched, so callers must check the result before reading it.
 */
#include "Core/Utils/ColliderBounds.h"

#include "engine/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/SphereCollider.h"

namespace Core::Utils {

bool ColliderBounds(const engine::Collider& collider, engine::Bounds& out) {
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        out = box->bounds();
        return true;
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        out = sphere->bounds();
        return true;
    }
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        out = capsule->bounds();
        return true;
    }
    return false;
}

}  // namespace Core::Utils
