#pragma once
// In a checkout line: the first enabled dispatcher that sells the order (any enabled one when
// none does); the front customer takes any free counter of it.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopCheckoutDispatch : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 8;

    engine::Ref<Dispatching::CustomerDispatcherCashbox> Dispatcher;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
