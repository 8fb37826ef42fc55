#pragma once
// A zone in which carried stacks are hidden. Its box is read from its collider (a box collider
// is added when there is none) at most every 0.1 s of real time.
#include <glm/glm.hpp>

#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/Utils/CachedProperty.h"
#include "engine/Bounds.h"
#include "engine/Collider.h"

namespace Modules::Stacking::Core {

class AreaHideStack : public ::Core::DependencyManagement::MarkerEntity<AreaHideStack> {
public:
    static constexpr float BoundsLifetime = 0.1f;

    AreaHideStack();

    engine::Collider& Hitbox();
    ::Core::Utils::CachedProperty<engine::Bounds> Bounds;

    bool Contains(glm::vec3 point) { return Bounds.Value().Contains(point); }
};

}  // namespace Modules::Stacking::Core
