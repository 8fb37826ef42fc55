/*
 * Animates the object between its shown and off poses according to a range test. OnValue stores
 * the wanted state and starts the animation, and OnDisable uses that stored state to settle the
 * pose.
 */
#include "Core/MVVM/Bindings/BindActiveTRSIntRange.h"

#include "Core/MVVM/Bindings/DisplayAnimation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveTRSIntRange, "BindActiveTRSIntRange");

namespace Core::MVVM::Bindings {

namespace {
// A default Pose stands for the shown state, so just the off pose is read from the fields.
DisplayAnimation::Pose Target(const BindActiveTRSIntRange& b, bool shown) {
    if (shown) return {};
    return {b.offTranslation, b.offRotation, b.offScale};
}
}  // namespace

void BindActiveTRSIntRange::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("condition", condition);
    v.Field("delay", delay);
    v.Field("duration", duration);
    v.Field("offTranslation", offTranslation);
    v.Field("offRotation", offRotation);
    v.Field("offScale", offScale);
    v.Field("curve", curve);
}

void BindActiveTRSIntRange::OnValue(const int32_t& value) {
    // Kept in a member because OnDisable has no value of its own and must rebuild the same target
    // pose.
    _target = condition.Contains(value);
    DisplayAnimation::TRS(gameObject(), _sequence, _target, Target(*this, _target), curve, delay, duration);
}

void BindActiveTRSIntRange::OnDisable() {
    DisplayAnimation::SettlePose(_sequence, transform(), Target(*this, _target));
}

void BindActiveTRSIntRange::OnDestroy() {
    // The queue is stopped before the base class tears down the binding.
    DisplayAnimation::Stop(_sequence);
    ABindingData<int32_t>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings
