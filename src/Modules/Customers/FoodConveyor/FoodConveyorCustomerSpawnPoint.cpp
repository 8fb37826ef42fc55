/*
 * Registers the spawn point, an otherwise empty marker, with the engine by name.
 */
#include "Modules/Customers/FoodConveyor/FoodConveyorCustomerSpawnPoint.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::FoodConveyor::FoodConveyorCustomerSpawnPoint,
                          "FoodConveyorCustomerSpawnPoint");
