/*
 * Each frame this tests every enabled binding's position against the box of its collider and
 * passes the answer on under propertyName; the binding filters out repeats.
 */
#include "Modules/TriggerSystem/ToggleHitbox.h"

#include "Core/Utils/ColliderBounds.h"
#include "Modules/TriggerSystem/TriggerArea.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::ToggleHitbox, "ToggleHitbox");

namespace Modules::TriggerSystem {

void ToggleHitbox::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("propertyName", propertyName);
}

void ToggleHitbox::Awake() { gameObject().layer = TriggerArea::kIgnoreRaycastLayer; }

void ToggleHitbox::Update() {
    engine::Bounds box;
    engine::Collider* hitbox = Hitbox();
    if (!hitbox || !Core::Utils::ColliderBounds(*hitbox, box)) {
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("ToggleHitbox " + gameObject().name() + " has no collider to test", this);
        }
        // Without a box no binding is told anything, so each keeps its last state until the box
        // works again or is disabled.
        return;
    }
    for (BindToggleOnHitbox* binding : Togglables())
        binding->Tick(box.Contains(binding->transform().position()), propertyName);
}

void ToggleHitbox::OnDisable() {
    // Bindings that were not inside already hold false for this name and write nothing.
    for (BindToggleOnHitbox* binding : Togglables()) binding->Tick(false, propertyName);
}

}  // namespace Modules::TriggerSystem
