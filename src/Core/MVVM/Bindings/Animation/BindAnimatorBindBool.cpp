/*
 * Passes each value of the bound boolean to SetBool on the object's Animator. ABindingData's Awake
 * delivers the current value too, so the parameter does not wait for a first change.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindBool.h"

#include "engine/Animation/Animator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorBindBool, "BindAnimatorBindBool");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorBindBool::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("parameter", parameter);
}

void BindAnimatorBindBool::OnValue(const bool& value) { ResolveComponent<engine::Animator>(true)->SetBool(parameter, value); }

}  // namespace Core::MVVM::Bindings::Animation
