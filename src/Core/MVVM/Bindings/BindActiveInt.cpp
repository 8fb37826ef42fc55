/*
 * Compares each integer with the authored condition and applies the result as the active state,
 * unless the object is going away.
 */
#include "Core/MVVM/Bindings/BindActiveInt.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveInt, "BindActiveInt");

namespace Core::MVVM::Bindings {

void BindActiveInt::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    ComparsionModeField(v, typeid(*this), mode);
    v.Field("condition", condition);
}

void BindActiveInt::OnValue(const int32_t& value) {
    // IsAlive is tested first, so gameObject() is not reached on a dead component.
    if (!IsAlive() || gameObject().engine().IsPendingDestroy(&gameObject())) return;
    gameObject().SetActive(Compare(mode, value, condition));
}

}  // namespace Core::MVVM::Bindings
