#pragma once
// The branch after undressing: self-service customers go to the washing machines, the others
// to the dirty-clothes basket.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundrySplitService : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 1;

    void Enter() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
