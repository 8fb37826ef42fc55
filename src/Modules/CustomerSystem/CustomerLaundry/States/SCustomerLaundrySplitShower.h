#pragma once
// The branch after the basket: dirty customers take a towel and shower, the others go for
// clean clothes.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundrySplitShower : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 2;

    void Enter() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
