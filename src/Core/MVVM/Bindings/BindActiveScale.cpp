/*
 * Starts a scale animation and an optional burst for each value, and remembers the wanted state so
 * that an interrupted animation can still be settled.
 */
#include "Core/MVVM/Bindings/BindActiveScale.h"

#include "Core/MVVM/Bindings/DisplayAnimation.h"
#include "Core/Pooling/PoolingExt.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveScale, "BindActiveScale");

namespace Core::MVVM::Bindings {

void BindActiveScale::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("invert", invert);
    v.Field("duration", duration);
    v.Field("fxShow", fxShow);
    v.Field("fxHide", fxHide);
}

void BindActiveScale::OnValue(const bool& value) {
    _target = value != invert;
    // Needed for a hide as well: the object must be active while it shrinks.
    gameObject().SetActive(true);
    // The burst plays at the object's position, and an unset effect is skipped.
    if (engine::ParticleSystem* fx = (_target ? fxShow : fxHide).Get())
        Pooling::PoolingExt::PlayOneShot(*fx, transform().position());
    DisplayAnimation::Scale(gameObject(), _sequence, _target, 0, duration);
}

void BindActiveScale::OnDisable() {
    // Settles on the last wanted state when the object is disabled, possibly halfway through.
    DisplayAnimation::SettleScale(_sequence, transform(), _target);
}

void BindActiveScale::OnDestroy() {
    DisplayAnimation::Stop(_sequence);
    ABindingData<bool>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings
