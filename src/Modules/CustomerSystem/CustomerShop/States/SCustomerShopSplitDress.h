#pragma once
// The branch after the showcase. Fitting rooms do not exist yet, so every customer, dirty or
// not, goes to checkout.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"


namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopSplitDress : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 4;

    void Enter() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
