#pragma once
// In the showcase line; the front customer takes a free wait point whose showcase offers its
// order. The single wait-point dispatcher must be registered when a customer joins the line.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopWaitPointDispatch : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 1;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    engine::Ref<Dispatching::CustomerDispatcherShowcaseWaitPoints> _dispatcher;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
