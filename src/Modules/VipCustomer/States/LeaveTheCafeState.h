#pragma once
// After the VIP's leave delay walks it back to where it appeared; there it is destroyed.
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::States {

class LeaveTheCafeState : public engine::StateBase {
public:
    explicit LeaveTheCafeState(VipCustomerModel& initializer);

    engine::Ref<VipCustomerModel> Initializer;

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

private:
    bool _awaited = false;
    float _elapsed = 0.0f;
};

}  // namespace Modules::VipCustomer::States
