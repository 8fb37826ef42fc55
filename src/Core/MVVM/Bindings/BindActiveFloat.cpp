/*
 * Feeds each float through the authored comparison and uses the result as the object's active
 * state.
 */
#include "Core/MVVM/Bindings/BindActiveFloat.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveFloat, "BindActiveFloat");

namespace Core::MVVM::Bindings {

void BindActiveFloat::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    ComparsionModeField(v, typeid(*this), mode);
    v.Field("condition", condition);
}

void BindActiveFloat::OnValue(const float& value) {
    // The value is the left operand and condition the right; swapping them would change what an
    // ordered test means.
    gameObject().SetActive(Compare(mode, value, condition));
}

}  // namespace Core::MVVM::Bindings
