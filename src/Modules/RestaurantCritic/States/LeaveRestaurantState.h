#pragma once
// The critic stands up: its body goes back to its place, after a short pause it walks to where
// it spawned, and on arrival it is destroyed.
#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/State.h"

namespace Modules::RestaurantCritic::States {

class LeaveRestaurantState : public engine::State<CriticModel> {
public:
    static constexpr float LerpViewPositionAndRotationSpeed = 10.0f;

    explicit LeaveRestaurantState(CriticModel& critic);

    void OnEnter() override;
    void OnRun() override;

private:
    float _delay;
    float _elapsedTime = 0.0f;
    bool _getUpPerformed = false;
};

}  // namespace Modules::RestaurantCritic::States
