#pragma once
// Re-applies the player's animation state after a controller swap, since a new controller
// starts from its defaults: the float "MoveSpeed", then the bools "IsHolding", "IsWorking",
// "IsWorking1" to "IsWorking5" and "BoosterSpeedActive", each from the player's observable of
// the same name. `_player` is the player's view model; its observables are found by name, so a
// missing one is warned about and skipped.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/Bindings/Animation/Interfaces/IBindAnimatorControllerReaction.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Animation {

class RebindPlayerAnimatorOnControllerChanged : public ZelBehaviour,
                                                public Interfaces::IBindAnimatorControllerReaction {
public:
    engine::Ref<AViewModel> _player;

    void Fields(engine::FieldVisitor& v) override;
    void React(engine::Animator& animator) override;
};

}  // namespace Core::MVVM::Bindings::Animation
