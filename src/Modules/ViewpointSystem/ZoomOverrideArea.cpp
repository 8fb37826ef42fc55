/*
 * Keeps a shared set of enabled zoom areas and answers whether a point lies in an area's box. The
 * rig walks the set while easing its zoom.
 */
#include "Modules/ViewpointSystem/ZoomOverrideArea.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/ColliderBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::ZoomOverrideArea, "ZoomOverrideArea");

namespace Modules::ViewpointSystem {

Core::DependencyManagement::EntitySet<ZoomOverrideArea>& ZoomOverrideArea::Set() {
    return Core::DependencyManagement::ZelLocator::Set<ZoomOverrideArea>();
}

void ZoomOverrideArea::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("zoom", zoom);
}

void ZoomOverrideArea::OnEnable() { Set().Add(this); }
// A disabled area leaves the set, so the rig stops considering it.
void ZoomOverrideArea::OnDisable() { Set().Remove(this); }

bool ZoomOverrideArea::Contains(const glm::vec3& point) {
    engine::Bounds box;
    engine::Collider* hitbox = Hitbox();
    // The box is computed afresh on each call, and is only read once ColliderBounds has reported
    // success.
    if (!hitbox || !Core::Utils::ColliderBounds(*hitbox, box)) {
        // The rig may ask every frame, so the latch limits the log to one line per area.
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("ZoomOverrideArea " + gameObject().name() + " has no collider to test", this);
        }
        return false;
    }
    return box.Contains(point);
}

}  // namespace Modules::ViewpointSystem
