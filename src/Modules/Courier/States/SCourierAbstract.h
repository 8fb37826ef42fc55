#pragma once
// A courier's state, stepped once per frame by the courier.
#include "Core/StateMachine/AState.h"
#include "Modules/Courier/ModelCourier.h"

namespace Modules::Courier::States {

class SCourierAbstract : public ::Core::StateMachine::AState<ModelCourier, SCourierAbstract> {
public:
    virtual void Tick() = 0;
};

// Drives a path from its start at moveSpeed, standing still while the way is blocked.
class SCourierPath : public SCourierAbstract {
public:
    engine::Ref<engine::SplineContainer> _path;
    float _progress = 0.0f;    // normalised position on the path; the last step may pass 1
    float _pathLength = 0.0f;  // metres

protected:
    void Begin(engine::SplineContainer* path);
    // Moves one frame along; false once the end was reached (progress at least 1).
    bool Drive();
};

}  // namespace Modules::Courier::States
