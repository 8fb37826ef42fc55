/*
 * Manages a zone's membership in the shared set, its cached world box and the sending of its
 * signals. Every join or leave also bumps the zone table's version, which makes the table list its
 * members again.
 */
#include "Modules/TriggerSystem/TriggerArea.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/ColliderBounds.h"
#include "Modules/TriggerSystem/TriggerZoneTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::TriggerArea, "TriggerArea");

namespace Modules::TriggerSystem {

Core::DependencyManagement::EntitySet<TriggerArea>& TriggerArea::Set() {
    return Core::DependencyManagement::ZelLocator::Set<TriggerArea>();
}

void TriggerArea::OnEnable() {
    Set().Add(this);
    TriggerZoneTable::SetChanged();
}

void TriggerArea::OnDisable() {
    Set().Remove(this);
    // Invokers in the middle of a walk compare this version and then recheck each zone before
    // using it.
    TriggerZoneTable::SetChanged();
}

void TriggerArea::Start() {
    gameObject().layer = kIgnoreRaycastLayer;
    Hitbox.Reset(GetComponentInChildren<engine::Collider>(true));
    _resolved = true;
}

void TriggerArea::Emit(TriggerInvoker& invoker, TriggerState state) {
    if (Core::MVVM::ObservableCommand<SignalTrigger>* command = reference.Cached())
        command->Emit(SignalTrigger(this, &invoker, state));
}

void TriggerArea::Refresh(int64_t frame) {
    // Returns before stamping the frame, so a zone that starts later in this frame can still get
    // its box.
    if (!_resolved) return;
    _box.frame = frame;
    const engine::Collider* hitbox = Hitbox.Get();
    // On failure the corners below may be stale; readers must go by the valid flag.
    _box.valid = hitbox && Core::Utils::ColliderBounds(*hitbox, _bounds);
    _box.lo = _bounds.min();
    _box.hi = _bounds.max();
    if (!_box.valid && !_warned) {
        _warned = true;
        engine::Log::Warning("TriggerArea " + gameObject().name() + " has no collider to test", this);
    }
}

}  // namespace Modules::TriggerSystem
