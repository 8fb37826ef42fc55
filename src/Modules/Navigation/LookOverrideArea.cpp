/*
 * Keeps enabled areas in a shared set and answers whether a world point lies in one. The test uses
 * the box of the area's collider, worked out again on each call.
 */
#include "Modules/Navigation/LookOverrideArea.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/ColliderBounds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::LookOverrideArea, "LookOverrideArea");

namespace Modules::Navigation {

Core::DependencyManagement::EntitySet<LookOverrideArea>& LookOverrideArea::Set() {
    return Core::DependencyManagement::ZelLocator::Set<LookOverrideArea>();
}

void LookOverrideArea::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("lookTarget", lookTarget);
}

void LookOverrideArea::OnEnable() { Set().Add(this); }
void LookOverrideArea::OnDisable() { Set().Remove(this); }

bool LookOverrideArea::Contains(const glm::vec3& point) {
    engine::Bounds box;
    engine::Collider* hitbox = Hitbox();
    if (!hitbox || !Core::Utils::ColliderBounds(*hitbox, box)) {
        // Walking code can ask every frame, so the flag limits the log to one line. It is not
        // reset, not even when the area is enabled again.
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("LookOverrideArea " + gameObject().name() + " has no collider to test", this);
        }
        return false;
    }
    return box.Contains(point);
}

}  // namespace Modules::Navigation
