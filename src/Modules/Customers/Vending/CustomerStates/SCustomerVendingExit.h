#pragma once
// Walking back to the spawn point; gone on arrival.
#include "Modules/Customers/Vending/CustomerStates/SCustomerVendingAbstract.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"

namespace Modules::Customers::Vending::CustomerStates {

class SCustomerVendingExit final : public Vending::VendingExitT<VendingCopy> {};

}  // namespace Modules::Customers::Vending::CustomerStates
