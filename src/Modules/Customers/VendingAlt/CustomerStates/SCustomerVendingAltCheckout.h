#pragma once
// In line: picking units at the front, then paying once the sale has run.
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltAbstract.h"
#include "Modules/Customers/VendingAlt/ModelCustomerVendingAlt.h"

namespace Modules::Customers::VendingAlt::CustomerStates {

class SCustomerVendingAltCheckout final : public Vending::VendingCheckoutT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt::CustomerStates
