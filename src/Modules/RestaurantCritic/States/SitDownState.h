#pragma once
// Walks to the table; on arrival the critic sits and starts ordering.
#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/State.h"

namespace Modules::RestaurantCritic::States {

class SitDownState : public engine::State<CriticModel> {
public:
    using engine::State<CriticModel>::State;

    void OnEnter() override;
    void OnRun() override;
};

}  // namespace Modules::RestaurantCritic::States
