#pragma once
// A visit's first state: straight on to the showcase line.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"


namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopEnter : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 0;

    void Enter() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
