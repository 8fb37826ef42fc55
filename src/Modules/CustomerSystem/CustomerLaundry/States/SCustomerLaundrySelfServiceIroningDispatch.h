#pragma once
// In the line of the first Ironing machine dispatcher; the front customer takes a free ironing
// machine of it. A dispatcher without machines sends the customer straight on to dressing.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/SelfServiceMachine/CustomerDispatcherSelfServiceMachine.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundrySelfServiceIroningDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 10;

    engine::Ref<SelfServiceMachine::CustomerDispatcherSelfServiceMachine> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
