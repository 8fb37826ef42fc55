#pragma once
// The dispatcher of shower rooms: every enabled shower. A single service from creation to
// destruction.
#include <span>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Modules/CustomerRooms/ShowerRoom.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcher.h"

namespace Modules::CustomerRooms {

class CustomerDispatcherShower : public CustomerSystem::Dispatching::CustomerDispatcher<ShowerRoom> {
public:
    static ::Core::DependencyManagement::SingleContainer<CustomerDispatcherShower>& Container();

    void Awake() override { Container().Attach(this); }
    void OnDestroy() override { Container().Detach(this); }

    std::span<const engine::Ref<ShowerRoom>> Items() override { return ShowerRoom::Rooms().Items(); }
};

}  // namespace Modules::CustomerRooms
