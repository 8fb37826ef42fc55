#pragma once
// The end of a critic: it leaves the service, frees its table and its object is destroyed.
#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/State.h"

namespace Modules::RestaurantCritic::States {

class DestroyCriticState : public engine::State<CriticModel> {
public:
    using engine::State<CriticModel>::State;

    void OnEnter() override;

};

}  // namespace Modules::RestaurantCritic::States
