#pragma once
// Waits for the order: the zone takes items, the bubble and the HUD icon show the time left.
// A served VIP stays here past its time until it is claimed or its window is closed; an
// unserved one leaves when the time runs out.
#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::States {

class AwaitProductsState : public engine::StateBase {
public:
    explicit AwaitProductsState(VipCustomerModel& initializer);

    engine::Ref<VipCustomerModel> Initializer;

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

    float AwaitingTime() const { return _awaitingTime; }

private:
    void OnAllAccepted();

    float _awaitingTime = 0.0f;  // seconds left
    engine::Ref<VipCustomerModel> _subscribed;
};

}  // namespace Modules::VipCustomer::States
