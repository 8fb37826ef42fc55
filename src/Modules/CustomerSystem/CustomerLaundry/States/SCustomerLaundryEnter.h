#pragma once
// A visit's first state: straight on to the undressing line.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryEnter : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 0;

    void Enter() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
