#pragma once
// A prop that leans away from the most recently enabled tilt effector closer than 1 m and
// springs back to its rest rotation (local identity) once none is. The lean grows with the
// time spent in range, fastest at half a metre, and is frame-rate independent; it never goes
// past kMaxTiltDegrees from rest. A prop at rest writes nothing to its transform.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/TiltSystem/TiltEffector.h"

namespace Modules::TiltSystem {

class TiltEffectorPositions;

class TiltableObject : public ::Core::MVVM::ZelBehaviour {
public:
    static constexpr float kRange = 1.0f;            // metres, exclusive
    static constexpr float kMaxTiltDegrees = 20.0f;  // from rest
    static constexpr float kReturnRate = 10.0f;      // share of the way back per second
    // The lean per frame was tuned at this rate: the lean per second is the per-frame amount
    // times it.
    static constexpr float kReferenceFps = 60.0f;

    static ::Core::DependencyManagement::EntitySet<TiltEffector>& Effectors() { return TiltEffector::Set(); }

    void Update() override;

private:
    // Its engine's copy of the effectors' positions, found once: the lookup would cost more than
    // a resting prop's whole frame.
    TiltEffectorPositions* _effectors = nullptr;
};

}  // namespace Modules::TiltSystem
