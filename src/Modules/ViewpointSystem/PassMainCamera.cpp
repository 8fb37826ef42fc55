/*
 * Listens to the container of the camera rig and configures the canvas whenever a rig is reported.
 * The listener lives from Awake to OnDestroy.
 */
#include "Modules/ViewpointSystem/PassMainCamera.h"

#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Canvas.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::PassMainCamera, "PassMainCamera");

namespace Modules::ViewpointSystem {

Core::DependencyManagement::SingleContainer<ServiceViewpointHandler>& PassMainCamera::Container() {
    return ServiceViewpointHandler::Container();
}

void PassMainCamera::Awake() { Container().Observable().AddListener<&PassMainCamera::OnRig>(this); }

void PassMainCamera::OnDestroy() { Container().Observable().RemoveListener<&PassMainCamera::OnRig>(this); }

void PassMainCamera::OnRig(const engine::Ref<ServiceViewpointHandler>& rig) {
    ServiceViewpointHandler* handler = rig.Get();
    engine::Canvas* canvas = Cnv();
    // A notification without a live rig leaves the canvas as it is, including any camera set
    // before.
    if (!handler || !canvas) return;
    // Read before the mode, camera and layer are written, and put back last, so that none of those
    // writes can alter it.
    const int32_t order = canvas->sortingOrder;
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera.Reset(handler->Camera());
    // Tested after the conversion above, so former overlays and canvases already in camera mode
    // both get the distance and layer.
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceCamera) {
        canvas->planeDistance = kPlaneDistance;
        canvas->sortingLayer = kOverlaySortingLayer;
    }
    canvas->sortingOrder = order;
}

}  // namespace Modules::ViewpointSystem
