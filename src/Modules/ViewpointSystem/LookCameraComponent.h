#pragma once
// A billboard: turned every frame to the camera rig's rotation by ServiceLookCameraSystem.
// Enabling it asks for a rebuild of the system's list; disabling does not (it keeps turning
// until some later enable rebuilds the list).
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"

namespace Modules::ViewpointSystem {

class LookCameraComponent : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::EntitySet<LookCameraComponent>& Set();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Modules::ViewpointSystem
