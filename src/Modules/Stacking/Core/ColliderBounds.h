#pragma once
// The world axis-aligned box of a zone's collider (box or sphere); a point at the object's
// position for any other collider.
#include "engine/Bounds.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"

namespace Modules::Stacking::Core {

inline engine::Bounds ColliderBounds(const engine::Collider& collider) {
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) return box->bounds();
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) return sphere->bounds();
    return engine::Bounds(collider.transform().position(), glm::vec3(0.0f));
}

}  // namespace Modules::Stacking::Core
