#include "Core/MVVM/Bindings/Tweening/BindTweenBounce.h"

#include "Core/EZTween/EZ.h"
#include "Core/MVVM/Bindings/Tweening/TweenSteps.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Tweening::BindTweenBounce, "BindTweenBounce");

namespace Core::MVVM::Bindings::Tweening {

void BindTweenBounce::OnCommand() {
    // A running bounce's queue is cleared and refilled: spawning a new one while the old is still
    // held would take a second queue block, which a busy frame may not have spare.
    if (_sequence) _sequence->Clear();
    else _sequence = EZTween::EZ::Spawn();
    // Captures only this binding, so the step fits the action's own storage (a reference to the
    // transform would not): bouncing allocates nothing. The sequence never outlives the binding.
    _sequence->Tween(0.3f, [this](const EZTween::EZData& d) { transform().SetLocalScale(TweenSteps::Squash(d.Bounce())); });
}

void BindTweenBounce::OnDisable() {
    if (!_sequence) return;
    _sequence->Clear();
    _sequence.reset();
    transform().SetLocalScale(glm::vec3(1.0f));
}

void BindTweenBounce::OnDestroy() {
    if (_sequence) _sequence->Clear();
    ABindingCommand<>::OnDestroy();
}

}  // namespace Core::MVVM::Bindings::Tweening
