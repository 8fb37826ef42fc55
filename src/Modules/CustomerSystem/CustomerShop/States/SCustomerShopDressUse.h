#pragma once
// Inside a fitting room: the customer puts on its bought clothes when the room's suit change
// comes, and on leaving drops garbage and pays the room's fee onto its coin stack.
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopDressUse : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 7;

    explicit SCustomerShopDressUse(CustomerRooms::FittingRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::FittingRoom> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
