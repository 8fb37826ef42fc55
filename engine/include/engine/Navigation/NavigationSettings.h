#pragma once
// The agent the navigation mesh is baked for, and the size of each scene's crowd. One asset in
// content serves every scene; without one the defaults below apply.
#include "engine/Asset.h"

namespace engine {

class NavigationSettings : public Asset {
public:
    float agentRadius = 0.35f;  // walls are kept this far from the walkable area
    float agentHeight = 1.8f;   // clearance needed under a ceiling
    float agentClimb = 0.3f;    // highest step walked up
    float agentSlope = 45.0f;   // steepest walkable surface, degrees
    float cellSize = 0.1f;      // horizontal resolution of the bake, metres
    int32_t crowdCapacity = 128;  // agents one scene's crowd holds

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
