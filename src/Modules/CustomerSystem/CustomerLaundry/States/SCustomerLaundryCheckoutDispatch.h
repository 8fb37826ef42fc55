#pragma once
// In the line of a random checkout dispatcher; the front customer takes any free counter.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryCheckoutDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 28;

    engine::Ref<Dispatching::CustomerDispatcherCashbox> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
