#pragma once
// Walking to a random exit point; removed on arrival. Another exit is chosen if the target goes;
// with none left the customer is removed where it stands.
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryExit : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 3;

    engine::Ref<CustomerExitPoint> Target;

    void Enter() override;
    void Tick() override;

private:
    void Choose();
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
