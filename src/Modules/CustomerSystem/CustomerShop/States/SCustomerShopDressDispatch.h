#pragma once
// In a fitting-room line: the first enabled Dress dispatcher listing the order; the front
// customer takes a free room that dresses its order. Without such a dispatcher the customer
// goes on to checkout.
#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopDressDispatch : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 5;

    engine::Ref<CustomerRooms::CustomerDispatcherFitting> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
