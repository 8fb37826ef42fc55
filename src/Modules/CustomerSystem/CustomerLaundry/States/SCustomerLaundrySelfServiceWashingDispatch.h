#pragma once
// In the line of the first Washing machine dispatcher; the front customer takes any free
// machine of it. A dispatcher without machines sends the customer straight on to ironing.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/SelfServiceMachine/CustomerDispatcherSelfServiceMachine.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundrySelfServiceWashingDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 7;

    engine::Ref<SelfServiceMachine::CustomerDispatcherSelfServiceMachine> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
