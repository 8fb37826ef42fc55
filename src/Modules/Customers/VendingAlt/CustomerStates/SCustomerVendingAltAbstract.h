#pragma once
// The base of this vending copy's customer states: GetTarget runs a state's frame.
#include "Modules/Customers/VendingAlt/VendingAltCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::VendingAlt::CustomerStates {

class SCustomerVendingAltAbstract : public Vending::VendingStateT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt::CustomerStates
