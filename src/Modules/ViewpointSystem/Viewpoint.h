#pragma once
// A camera pose: its position is the point looked at, its rotation the camera's orientation; the
// camera sits `distance` behind it along its forward axis. Focus and Forget forward to the rig;
// with no rig registered they do nothing. A viewpoint forgets itself when destroyed.
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"

namespace Modules::ViewpointSystem {

class ServiceViewpointHandler;

class Viewpoint : public Core::MVVM::ZelBehaviour {
public:
    float speed = 3.0f;
    float distance = 20.0f;

    // The registered rig, or none.
    static ServiceViewpointHandler* Camera();

    void Focus();
    void Forget();
    void Warp();
    bool IsFocused();

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
};

}  // namespace Modules::ViewpointSystem
