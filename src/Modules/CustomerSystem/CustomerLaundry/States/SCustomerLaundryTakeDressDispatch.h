#pragma once
// In the showcase line; the front customer takes a free wait point whose showcase offers one
// of its clothes types.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryTakeDressDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 22;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    engine::Ref<Dispatching::CustomerDispatcherShowcaseWaitPoints> _dispatcher;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
