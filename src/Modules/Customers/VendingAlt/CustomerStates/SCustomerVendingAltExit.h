#pragma once
// Walking back to the spawn point; gone on arrival.
#include "Modules/Customers/VendingAlt/CustomerStates/SCustomerVendingAltAbstract.h"
#include "Modules/Customers/VendingAlt/ModelCustomerVendingAlt.h"

namespace Modules::Customers::VendingAlt::CustomerStates {

class SCustomerVendingAltExit final : public Vending::VendingExitT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt::CustomerStates
