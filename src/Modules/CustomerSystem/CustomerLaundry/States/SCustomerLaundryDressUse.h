#pragma once
// Dressing in a fitting room: puts on the carried clothes as the service starts.
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryDressUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 27;

    explicit SCustomerLaundryDressUse(CustomerRooms::FittingRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::FittingRoom> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
