#pragma once
// Opens the result window and stands the critic up at once.
#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/State.h"

namespace Modules::RestaurantCritic::States {

class ShowResultState : public engine::State<CriticModel> {
public:
    using engine::State<CriticModel>::State;

    void OnEnter() override;

};

}  // namespace Modules::RestaurantCritic::States
