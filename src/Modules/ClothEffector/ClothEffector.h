#pragma once
// Put on characters: cloth objects collide with the capsule on its object. A member of its set
// while enabled.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "engine/Physics/CapsuleCollider.h"

namespace Modules::ClothEffector {

class ClothEffector : public ::Core::DependencyManagement::MarkerEntity<ClothEffector> {
public:
    // The capsule on this object (added if missing, cached).
    engine::CapsuleCollider& Collider() { return *ResolveComponent<engine::CapsuleCollider>(true); }
};

}  // namespace Modules::ClothEffector
