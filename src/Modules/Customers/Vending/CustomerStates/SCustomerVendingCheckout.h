#pragma once
// In line: picking units at the front, then paying once the sale has run.
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingAbstract.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"

namespace Modules::Customers::Vending::CustomerStates {

class SCustomerVendingCheckout final : public Vending::VendingCheckoutT<VendingCopy> {};

}  // namespace Modules::Customers::Vending::CustomerStates
