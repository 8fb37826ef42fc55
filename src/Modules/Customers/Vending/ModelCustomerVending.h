#pragma once
// A customer of this vending copy: lines up, takes its units, pays at the front, walks back.
#include "Modules/Customers/Vending/VendingCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::Vending {

class ModelCustomerVending final : public Vending::VendingCustomerT<VendingCopy> {};

}  // namespace Modules::Customers::Vending
