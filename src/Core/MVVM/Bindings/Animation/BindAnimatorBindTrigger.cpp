/*
 * Turns each command into a SetTrigger call on the object's Animator. Unlike the value bindings it
 * gets no call on subscribing, so a command fired before Awake sets no trigger.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorBindTrigger.h"

#include "engine/Animation/Animator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorBindTrigger, "BindAnimatorBindTrigger");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorBindTrigger::Fields(engine::FieldVisitor& v) {
    ABindingCommand<>::Fields(v);
    v.Field("parameter", parameter);
}

void BindAnimatorBindTrigger::OnCommand() { ResolveComponent<engine::Animator>(true)->SetTrigger(parameter); }

}  // namespace Core::MVVM::Bindings::Animation
