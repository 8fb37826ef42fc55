#pragma once
// Marks the shower rooms.
#include "Modules/CustomerRooms/AServiceCustomerRooms.h"
#include "Modules/CustomerRooms/ShowerRoom.h"

namespace Modules::CustomerRooms {

class ServiceShowerRooms : public AServiceCustomerRooms<ShowerRoom> {};

}  // namespace Modules::CustomerRooms
