#pragma once
// Where a mover wants its agent: the goal, the facing wanted there, and whether to switch the
// agent off and glide instead (DisableAgent) or jump there (Warp).
#include <glm/vec3.hpp>

#include "engine/FieldVisitor.h"

namespace Modules::Navigation {

struct NavMeshTarget {
    glm::vec3 Position{0.0f};
    glm::vec3 Direction{0.0f};
    bool DisableAgent = false;
    bool Warp = false;

    NavMeshTarget() = default;
    NavMeshTarget(glm::vec3 position, glm::vec3 direction, bool warp, bool disableAgent)
        : Position(position), Direction(direction), DisableAgent(disableAgent), Warp(warp) {}

    void Fields(engine::FieldVisitor& v) {
        v.Field("Position", Position);
        v.Field("Direction", Direction);
        v.Field("DisableAgent", DisableAgent);
        v.Field("Warp", Warp);
    }
    bool operator==(const NavMeshTarget&) const = default;
};

}  // namespace Modules::Navigation
