#pragma once
// Walks to the arrival cell; on arrival the VIP starts waiting.
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::States {

class FollowArrivalPointState : public engine::StateBase {
public:
    explicit FollowArrivalPointState(VipCustomerModel& initializer);

    engine::Ref<VipCustomerModel> Initializer;

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

};

}  // namespace Modules::VipCustomer::States
