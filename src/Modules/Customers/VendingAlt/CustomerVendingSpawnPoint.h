#pragma once
// Where a customer of this vending copy comes from and goes back to.
#include "Modules/Customers/VendingAlt/VendingAltCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::VendingAlt {

class CustomerVendingSpawnPoint final : public Vending::VendingSpawnPointT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt
