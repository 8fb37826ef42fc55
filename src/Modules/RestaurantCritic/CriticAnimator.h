#pragma once
// The critic's animator parameters: "Movement" follows the walk every frame, "IsSitting" and
// "IsEating" are switched by the visit's states. Without an animator it does nothing.
#include <cstdint>

#include "engine/Animation/Animator.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class CriticModel;

class CriticAnimator {
public:
    CriticAnimator(CriticModel& model, engine::Animator* animator);

    void OnUpdate();
    void EnterSittingAnimation() { SetBool(_isSitting, true); }
    void ExitSittingAnimation() { SetBool(_isSitting, false); }
    void EnterEatingAnimation() { SetBool(_isEating, true); }
    void ExitEatingAnimation() { SetBool(_isEating, false); }
    // Standing, not eating, not walking: as a new critic starts.
    void ResetParameters() {
        SetBool(_isSitting, false);
        SetBool(_isEating, false);
        if (engine::Animator* animator = _animator.Get()) animator->SetFloat(_movement, 0.0f);
    }

private:
    void SetBool(int32_t id, bool value) {
        if (engine::Animator* animator = _animator.Get()) animator->SetBool(id, value);
    }

    CriticModel* _model;
    engine::Ref<engine::Animator> _animator;
    int32_t _movement;
    int32_t _isSitting;
    int32_t _isEating;
};

}  // namespace Modules::RestaurantCritic
