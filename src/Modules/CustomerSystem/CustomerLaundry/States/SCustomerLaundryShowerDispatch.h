#pragma once
// In the line of the shower dispatcher; the front customer takes any free shower.
#include "Modules/CustomerRooms/CustomerDispatcherShower.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryShowerDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 19;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    engine::Ref<CustomerRooms::CustomerDispatcherShower> _dispatcher;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
