/*
 * Drives the suit change and the mid-service stop of a fitting room. Marking the room draws a stop
 * point, and each update then compares progress with it and raises IsStopped. ProcessProgress caps
 * a marked room's progress, so the service cannot run past that point unnoticed.
 */
#include "Modules/CustomerRooms/FittingRoom.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::FittingRoom, "FittingRoom");

namespace Modules::CustomerRooms {

bool FittingRoom::HasTargetStackable(const Stacking::Core::StackableDefinition* definition) const {
    // Refused up front, because an empty slot in the target list also yields null and would match.
    if (!definition) return false;
    for (const auto& target : _targetStackables)
        if (target.Get() == definition) return true;
    return false;
}

void FittingRoom::Fields(engine::FieldVisitor& v) {
    ACustomerRoom::Fields(v);
    v.Field("_type", _type);
    v.Field("_progressToChangeSuit", _progressToChangeSuit);
    v.Field("_randomProgressToStop", _randomProgressToStop);
    v.Field("_targetStackables", _targetStackables);
}

void FittingRoom::Properties(::Core::MVVM::PropertyVisitor& v) {
    ACustomerRoom::Properties(v);
    v.Property("ChangeSuit", ChangeSuit);
}

void FittingRoom::OnAwake() { MustBeStopped.AddListener<&FittingRoom::OnMustBeStopped>(this); }

void FittingRoom::OnDestroyOverride() { MustBeStopped.RemoveListener<&FittingRoom::OnMustBeStopped>(this); }

void FittingRoom::OnMustBeStopped(const bool& marked) {
    if (!marked) return;
    const float drawn = engine::Random::Range(_randomProgressToStop.x, _randomProgressToStop.y);
    // With a range of 0.9 to 1.2, a draw of 1.1 becomes 0.99, which capped progress can still
    // reach.
    _progressToStop = std::min(drawn, MaxMarkedProgress);
}

void FittingRoom::OnUpdate(float) {
    if (!InProgress.Value()) {
        // Re-arms the suit change for the next service.
        _suitChanged = false;
    } else if (!_suitChanged && IsChangeSuitProgressReached()) {
        _suitChanged = true;
        ChangeSuit.Emit();
    }
    if (!IsStopped.Value() && MustBeStopped.Value() && InProgress.Value() && IsStopProgressReached())
        IsStopped.SetValue(true);
}

float FittingRoom::ProcessProgress(float progress) {
    if (!MustBeStopped.Value()) return progress;
    return std::clamp(progress, 0.0f, MaxMarkedProgress);
}

}  // namespace Modules::CustomerRooms
