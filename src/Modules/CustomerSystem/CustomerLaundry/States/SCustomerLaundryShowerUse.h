#pragma once
// In a shower: the towel goes back to its pool as it starts; on leaving the customer is clean,
// pays the shower's fee onto its coin stack and leaves garbage behind.
#include "Modules/CustomerRooms/ShowerRoom.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryShowerUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 21;

    explicit SCustomerLaundryShowerUse(CustomerRooms::ShowerRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::ShowerRoom> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
