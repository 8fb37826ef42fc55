/*
 * Passes focus requests from a pose to whichever rig the container resolves at the time of the
 * call, so no rig pointer is stored here.
 */
#include "Modules/ViewpointSystem/Viewpoint.h"

#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::Viewpoint, "Viewpoint");

namespace Modules::ViewpointSystem {

ServiceViewpointHandler* Viewpoint::Camera() { return ServiceViewpointHandler::Container().Resolve(true).Get(); }

void Viewpoint::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("speed", speed);
    v.Field("distance", distance);
}

void Viewpoint::Focus() {
    if (ServiceViewpointHandler* rig = Camera()) rig->Focus(*this);
}
void Viewpoint::Forget() {
    if (ServiceViewpointHandler* rig = Camera()) rig->Forget(*this);
}
void Viewpoint::Warp() {
    if (ServiceViewpointHandler* rig = Camera()) rig->Warp(*this);
}
bool Viewpoint::IsFocused() {
    ServiceViewpointHandler* rig = Camera();
    // True for any place in the rig's list, so a viewpoint covered by a newer one still counts as
    // focused.
    return rig && rig->Contains(*this);
}

void Viewpoint::OnDestroy() { Forget(); }

}  // namespace Modules::ViewpointSystem
