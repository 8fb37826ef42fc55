#pragma once
// Spawns this copy's vending customers once its node is bought, up to its maximum per level.
#include "Modules/Customers/VendingAlt/VendingAltCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::VendingAlt {

class ServiceCustomerVendingAltSpawner final : public Vending::VendingSpawnerT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt
