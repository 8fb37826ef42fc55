#pragma once
// Walking to a random exit point; removed on arrival. Another exit is chosen if the target goes;
// with none left the customer is removed where it stands.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopExit : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 11;

    engine::Ref<CustomerExitPoint> Target;

    void Enter() override;
    void Tick() override;

private:
    void Choose();
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
