/*
 * A customer state built around one room; the base's ChangeTo passes the room to the constructor
 * through Reuse.
 */
#pragma once
// Walking to a fitting room, holding it reserved.
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopDressGo : public SCustomerShopAbstract {
public:
    // Reuse casts the object in this slot to S unchecked, so two states must not share a number.
    static constexpr int Slot = 6;

    explicit SCustomerShopDressGo(CustomerRooms::FittingRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::FittingRoom> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
