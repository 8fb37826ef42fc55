#pragma once
// Hands the rig's camera to the canvas on its object, for every rig that registers: a screen
// overlay becomes a screen canvas rendered through the camera, one metre in front of it (the
// distance canvas guide pointers rely on), on the "Overlay" sorting layer; its sorting order is
// kept. A world-space canvas keeps its mode and only receives the camera.
#include <cstdint>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
}

namespace Modules::ViewpointSystem {

class ServiceViewpointHandler;

class PassMainCamera : public Core::MVVM::ZelBehaviour {
public:
    // The project's "Overlay" sorting layer, above the default layer 0.
    static constexpr int32_t kOverlaySortingLayer = 1;
    static constexpr float kPlaneDistance = 1.0f;  // metres

    static Core::DependencyManagement::SingleContainer<ServiceViewpointHandler>& Container();
    engine::Canvas* Cnv() { return ResolveComponent<engine::Canvas>(false); }

    void Awake() override;
    void OnDestroy() override;
    void OnRig(const engine::Ref<ServiceViewpointHandler>& rig);
};

}  // namespace Modules::ViewpointSystem
