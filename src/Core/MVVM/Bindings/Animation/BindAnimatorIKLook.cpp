/*
 * Splits the look into two steps: LateUpdate moves _lookPos towards the target, and OnAnimatorIK
 * hands that point to the Animator. A new target swaps only the reference, so the point glides
 * over from where it was.
 */
#include "Core/MVVM/Bindings/Animation/BindAnimatorIKLook.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::BindAnimatorIKLook, "BindAnimatorIKLook");

namespace Core::MVVM::Bindings::Animation {

void BindAnimatorIKLook::Fields(engine::FieldVisitor& v) {
    ABindingData<engine::Ref<engine::Transform>>::Fields(v);
    v.Field("lookWeight", lookWeight);
}

void BindAnimatorIKLook::LateUpdate() {
    const engine::Transform* target = _lookTarget.Get();
    if (!target) return;
    // A 0.02 s frame covers 2% of the remaining distance, so 10 units become 9.8. The upper clamp
    // keeps a frame longer than one second from overshooting the target.
    _lookPos += std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f) * (target->position() - _lookPos);
}

void BindAnimatorIKLook::OnAnimatorIK(int) {
    if (!_lookTarget.IsAlive()) return;
    engine::Animator& animator = *ResolveComponent<engine::Animator>(true);
    animator.SetLookAtPosition(_lookPos);
    animator.SetLookAtWeight(lookWeight);
}

}  // namespace Core::MVVM::Bindings::Animation
