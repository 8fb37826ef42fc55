/*
 * Uses the range's own Contains as the object's active state; whether the end points count is
 * decided there, not here.
 */
#include "Core/MVVM/Bindings/BindActiveFloatRange.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveFloatRange, "BindActiveFloatRange");

namespace Core::MVVM::Bindings {

void BindActiveFloatRange::Fields(engine::FieldVisitor& v) {
    // The base fields are visited first, then the range.
    ABindingData<float>::Fields(v);
    v.Field("condition", condition);
}

void BindActiveFloatRange::OnValue(const float& value) {
    gameObject().SetActive(condition.Contains(value));
}

}  // namespace Core::MVVM::Bindings
