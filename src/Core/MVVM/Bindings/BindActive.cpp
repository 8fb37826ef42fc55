/*
 * Turns each boolean into the active state of the object, with the authored flag able to reverse
 * it.
 */
#include "Core/MVVM/Bindings/BindActive.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActive, "BindActive");

namespace Core::MVVM::Bindings {

void BindActive::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("invert", invert);
}

// With invert set, true != true is false, so a true value hides the object.
void BindActive::OnValue(const bool& value) { gameObject().SetActive(value != invert); }

}  // namespace Core::MVVM::Bindings
