#pragma once
// Undressing in a fitting room: when its service completes, the clothes worn become an item
// the customer carries.
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryUndressUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 6;

    explicit SCustomerLaundryUndressUse(CustomerRooms::FittingRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::FittingRoom> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
