#pragma once
// The end of a critic: it leaves the service, frees its table and goes back to its pool (or is
// destroyed without one).
#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/State.h"

namespace Modules::RestaurantCritic::States {

class DestroyCriticState : public engine::State<CriticModel> {
public:
    using engine::State<CriticModel>::State;

    void OnEnter() override;

};

}  // namespace Modules::RestaurantCritic::States
