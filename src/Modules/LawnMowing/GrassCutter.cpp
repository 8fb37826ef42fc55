/*
 * Queries the physics scene once per frame and turns the overlapping tufts into hidden, marked
 * ones. Update fills the fixed _results buffer, walks the entries found and reports the whole
 * sweep with a single CutPerformed.
 */
#include "Modules/LawnMowing/GrassCutter.h"

#include <span>

#include "Modules/LawnMowing/GrassEntity.h"
#include "engine/Physics/Physics.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::GrassCutter, "GrassCutter");

namespace Modules::LawnMowing {

void GrassCutter::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_cutAnimation", _cutAnimation);
    v.Field("_grassMask", _grassMask);
    v.Field("_radius", _radius);
}

void GrassCutter::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("CutPerformed", CutPerformed);
}

void GrassCutter::Update() {
    const int found = engine::Physics::OverlapSphereNonAlloc(transform().position(), _radius, std::span(_results), _grassMask,
                                                             engine::QueryTriggerInteraction::Collide);
    bool cut = false;
    // The buffer is reused between frames, so entries from found onwards may be stale and must not
    // be read.
    for (int i = 0; i < found; ++i) {
        GrassEntity* grass = _results[static_cast<size_t>(i)]->GetComponent<GrassEntity>();
        if (!grass) continue;
        // Hide leaves Visible true until the shrink ends; the other branch turns it false at once
        // and starts no animation.
        if (_cutAnimation == CutAnimation::Tween) grass->Hide();
        else grass->Visible.SetValue(false);
        grass->Mark();
        cut = true;
    }
    if (cut) CutPerformed.Emit();
}

}  // namespace Modules::LawnMowing
