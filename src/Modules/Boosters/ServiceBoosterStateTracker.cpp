/*
 * Turns a polled status into events: Update writes BoosterStatus, whose change calls this
 * component's own listener, which emits the payload. Extending a running booster raises its launch
 * count but not its status, so it emits nothing.
 */
#include "Modules/Boosters/ServiceBoosterStateTracker.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Boosters::ServiceBoosterStateTracker, "ServiceBoosterStateTracker");

namespace Modules::Boosters {

void ServiceBoosterStateTracker::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("booster", booster);
}

void ServiceBoosterStateTracker::OnEnable() {
    BoosterStatus.AddListener<&ServiceBoosterStateTracker::OnBoosterStatus>(this);
}

void ServiceBoosterStateTracker::OnDisable() {
    BoosterStatus.RemoveListener<&ServiceBoosterStateTracker::OnBoosterStatus>(this);
}

void ServiceBoosterStateTracker::Update() {
    const BoosterDefinition* b = booster.Get();
    BoosterStatus.SetValue(b && b->Active());
}

void ServiceBoosterStateTracker::OnBoosterStatus(const bool&) {
    const BoosterDefinition* b = booster.Get();
    // Read afresh instead of taken from the argument, so status and launch count describe the same
    // moment.
    const bool active = b && b->Active();
    BoosterStatusChanged.Emit(BoosterStateTrackerPayload(active, b ? b->LaunchAmount() : 0));
}

}  // namespace Modules::Boosters
