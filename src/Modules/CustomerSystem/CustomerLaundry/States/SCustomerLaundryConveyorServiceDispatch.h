#pragma once
// In the line of the dirty-clothes basket dispatcher; the front customer takes any basket.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherDirtyBatch.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryConveyorServiceDispatch : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 13;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    engine::Ref<Dispatching::CustomerDispatcherDirtyBatch> _dispatcher;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
