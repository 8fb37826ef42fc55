#pragma once
// Where food-belt customers appear and where they leave again.
#include "Core/DependencyManagement/MarkerEntity.h"

namespace Modules::Customers::FoodConveyor {

class FoodConveyorCustomerSpawnPoint
    : public ::Core::DependencyManagement::MarkerEntity<FoodConveyorCustomerSpawnPoint> {};

}  // namespace Modules::Customers::FoodConveyor
