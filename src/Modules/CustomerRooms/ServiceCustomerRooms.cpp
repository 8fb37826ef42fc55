/*
 * Registers the fitting-room and shower-room services, whose code lives in headers, as engine
 * components.
 */
#include "Modules/CustomerRooms/ServiceFittingRooms.h"
#include "Modules/CustomerRooms/ServiceShowerRooms.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::ServiceFittingRooms, "ServiceFittingRooms");
ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::ServiceShowerRooms, "ServiceShowerRooms");
