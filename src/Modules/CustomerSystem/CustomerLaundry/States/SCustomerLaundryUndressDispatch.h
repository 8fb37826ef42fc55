#pragma once
// In the line of the first Undress fitting dispatcher listing the clothes worn; the front
// customer takes any free room of it.
#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryUndressDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 4;

    engine::Ref<CustomerRooms::CustomerDispatcherFitting> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
