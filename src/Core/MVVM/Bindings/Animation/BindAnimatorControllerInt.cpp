/*
 * Swaps the Animator's controller whenever the bound integer is delivered, then lets the object's
 * reactions adjust the same Animator.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorControllerInt.h"

#include "Core/MVVM/Bindings/Animation/Interfaces/IBindAnimatorControllerReaction.h"
#include "Core/Utils/Helper.h"
#include "engine/Animation/Animator.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorControllerInt, "BindAnimatorControllerInt");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorControllerInt::Fields(engine::FieldVisitor& v) {
    ABindingData<int32_t>::Fields(v);
    v.Field("_controllers", _controllers);
}

void BindAnimatorControllerInt::OnValue(const int32_t& value) {
    engine::Animator& animator = *ResolveComponent<engine::Animator>(true);
    // With three controllers, value 5 picks index 2 and value -1 picks index 0.
    animator.SetController(Utils::Helper::ElementAtClamped(_controllers, value).Get());
    // The reactions run after SetController so that they work on the newly chosen controller, not
    // the previous one.
    for (auto* reaction : gameObject().GetComponents<Interfaces::IBindAnimatorControllerReaction>())
        reaction->React(animator);
}

}  // namespace Core::MVVM::Bindings::Animation
