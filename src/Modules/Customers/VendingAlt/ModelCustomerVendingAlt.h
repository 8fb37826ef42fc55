#pragma once
// A customer of this vending copy: lines up, takes its units, pays at the front, walks back.
#include "Modules/Customers/VendingAlt/VendingAltCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::VendingAlt {

class ModelCustomerVendingAlt final : public Vending::VendingCustomerT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt
