#pragma once
// Put on characters: tiltable objects within 1 m lean away from it. A member of its set while
// enabled.
#include <cstdint>

#include "Core/DependencyManagement/MarkerEntity.h"

namespace Modules::TiltSystem {

class TiltEffector : public ::Core::DependencyManagement::MarkerEntity<TiltEffector> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Bumped whenever an effector joins or leaves the set: the props' per-frame copy of the
    // effectors' positions is taken again then, also in the middle of a frame.
    static uint64_t Generation() { return GenerationCounter(); }

private:
    static uint64_t& GenerationCounter();
};

}  // namespace Modules::TiltSystem
