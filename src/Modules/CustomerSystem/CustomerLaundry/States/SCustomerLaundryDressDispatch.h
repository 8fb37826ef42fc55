#pragma once
// Waits for the first Dress fitting dispatcher listing the clothes carried, then lines up
// there; the front customer takes a free room that dresses them.
#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryDressDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 25;

    engine::Ref<CustomerRooms::CustomerDispatcherFitting> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
