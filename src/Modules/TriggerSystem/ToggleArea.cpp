/*
 * Answers whether an interactor's position lies in the world box of this area's collider. The box
 * is computed afresh on each call, so a moved area is tested where it stands now.
 */
#include "Modules/TriggerSystem/ToggleArea.h"

#include "Core/Utils/ColliderBounds.h"
#include "Modules/TriggerSystem/BindToggleAreaInteractor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::ToggleArea, "ToggleArea");

namespace Modules::TriggerSystem {

void ToggleArea::Fields(engine::FieldVisitor& v) {
    MarkerEntity::Fields(v);
    v.Field("type", type);
}

bool ToggleArea::Contains(BindToggleAreaInteractor& interactor) {
    engine::Bounds box;
    engine::Collider* collider = Collider();
    if (!collider || !Core::Utils::ColliderBounds(*collider, box)) {
        // Contains may run many times a frame; the flag keeps the log to one line per area.
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("ToggleArea " + gameObject().name() + " has no collider to test", this);
        }
        return false;
    }
    return box.Contains(interactor.transform().position());
}

}  // namespace Modules::TriggerSystem
