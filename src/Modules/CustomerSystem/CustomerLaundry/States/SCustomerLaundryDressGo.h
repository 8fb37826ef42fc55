/*
 * The leg between the dressing line and putting the clothes on; the room is picked beforehand and
 * passed in.
 */
#pragma once
// Walking to a fitting room to dress, holding it reserved.
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryDressGo : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 26;

    explicit SCustomerLaundryDressGo(CustomerRooms::FittingRoom* target = nullptr) : Target(target) {}

    engine::Ref<CustomerRooms::FittingRoom> Target;

    void Enter() override;
    // The base step is empty, so without this override no per-frame work would be done during the
    // walk.
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
