/*
 * Passes each value of the bound float to SetFloat on the object's Animator, unscaled and
 * unsmoothed. The subscription, with its immediate first call, comes from ABindingData.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindFloat.h"

#include "engine/Animation/Animator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorBindFloat, "BindAnimatorBindFloat");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorBindFloat::Fields(engine::FieldVisitor& v) {
    ABindingData<float>::Fields(v);
    v.Field("parameter", parameter);
}

void BindAnimatorBindFloat::OnValue(const float& value) { ResolveComponent<engine::Animator>(true)->SetFloat(parameter, value); }

}  // namespace Core::MVVM::Bindings::Animation
