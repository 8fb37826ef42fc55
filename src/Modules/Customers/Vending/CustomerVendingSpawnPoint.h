#pragma once
// Where a customer of this vending copy comes from and goes back to.
#include "Modules/Customers/Vending/VendingCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::Vending {

class CustomerVendingSpawnPoint final : public Vending::VendingSpawnPointT<VendingCopy> {};

}  // namespace Modules::Customers::Vending
