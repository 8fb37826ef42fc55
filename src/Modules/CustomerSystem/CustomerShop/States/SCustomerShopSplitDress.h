#pragma once
// The branch after the showcase: dirty customers go to a fitting room, the others to checkout.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopSplitDress : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 4;

    void Enter() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
