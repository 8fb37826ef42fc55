#pragma once
// Spawns this copy's vending customers once its node is bought, up to its maximum per level.
#include "Modules/Customers/Vending/VendingCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::Vending {

class ServiceCustomerVendingSpawner final : public Vending::VendingSpawnerT<VendingCopy> {};

}  // namespace Modules::Customers::Vending
