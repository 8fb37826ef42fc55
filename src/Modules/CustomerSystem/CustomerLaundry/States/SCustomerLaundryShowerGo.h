/*
 * The leg between the shower line and the shower itself, made for one room handed in at
 * construction.
 */
#pragma once
// Walking to a shower, holding it reserved.
#include "Modules/CustomerRooms/ShowerRoom.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryShowerGo : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 20;

    // Explicit, so a bare room pointer is not silently converted into a state; without an argument
    // Target starts out null.
    explicit SCustomerLaundryShowerGo(CustomerRooms::ShowerRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::ShowerRoom> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
