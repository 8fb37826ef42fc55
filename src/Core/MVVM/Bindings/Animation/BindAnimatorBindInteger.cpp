/*
 * Passes each value of the bound integer to SetInteger on the object's Animator, without clamping
 * it. ABindingData subscribes OnValue in Awake and removes it in OnDestroy.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindInteger.h"

#include "engine/Animation/Animator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorBindInteger, "BindAnimatorBindInteger");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorBindInteger::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("parameter", parameter);
}

void BindAnimatorBindInteger::OnValue(const int32_t& value) { ResolveComponent<engine::Animator>(true)->SetInteger(parameter, value); }

}  // namespace Core::MVVM::Bindings::Animation
