#pragma once
// A navigation goal from a point of the scene: its world position and forward direction.
#include "Modules/Navigation/NavMeshTarget.h"
#include "engine/Transform.h"

namespace Modules::Navigation {

struct NavMeshTargetExt {
    static NavMeshTarget ToNavMeshTarget(const engine::Transform& point, bool warp, bool disableAgent) {
        return NavMeshTarget(point.position(), point.forward(), warp, disableAgent);
    }
};

}  // namespace Modules::Navigation
