#pragma once
// Clears the VIP's stack and ends it: destroyed, or back to its pool (either unregisters it).
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::States {

class DestroyCustomerState : public engine::StateBase {
public:
    explicit DestroyCustomerState(VipCustomerModel& initializer);

    engine::Ref<VipCustomerModel> Initializer;

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

};

}  // namespace Modules::VipCustomer::States
