#pragma once
// Put on characters: tiltable objects within 1 m lean away from it. A member of its set while
// enabled.
#include "Core/DependencyManagement/MarkerEntity.h"

namespace Modules::TiltSystem {

class TiltEffector : public ::Core::DependencyManagement::MarkerEntity<TiltEffector> {
public:
    // Joining or leaving the set renews the props' copy of the effectors' positions.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Modules::TiltSystem
