#pragma once
// The base state of a room customer; its per-frame step does nothing unless overridden.
#include "Core/StateMachine/AState.h"
#include "engine/Navigation/NavMeshAgent.h"

namespace Modules::CustomerRooms {

template <class T>
class SRoomCustomerAbstract : public ::Core::StateMachine::AState<T, SRoomCustomerAbstract<T>> {
public:
    engine::NavMeshAgent* Agent() const { return this->Subject().Agent(); }
    virtual void Tick() {}
};

}  // namespace Modules::CustomerRooms
