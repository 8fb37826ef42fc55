/*
 * Each Enter or Exit call writes one boolean animator parameter through Set. Sitting and talking
 * are separate flags, so a visitor can be in both states, and leaving one doesn't touch the other.
 */
#pragma once
// A visitor's animator parameters: "Movement" every frame, "IsSitting" and "IsTalking".
#include "engine/Animation/Animator.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;

class VisualNpcAnimator {
public:
    VisualNpcAnimator(ModelVisualNpc& visitor, engine::Animator* animator);
    void OnUpdate();
    void EnterSittingAnimation() { Set("IsSitting", true); }
    void ExitSittingAnimation() { Set("IsSitting", false); }
    void EnterDialogueAnimation() { Set("IsTalking", true); }
    void ExitDialogueAnimation() { Set("IsTalking", false); }

private:
    void Set(const char* name, bool value) {
        // The reference is looked up on each write; without an animator the call does nothing and
        // isn't repeated later.
        if (engine::Animator* a = _animator.Get()) a->SetBool(name, value);
    }
    engine::Ref<ModelVisualNpc> _visitor;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Modules::VisualNpc
