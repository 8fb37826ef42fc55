#pragma once
// The base of this vending copy's customer states: GetTarget runs a state's frame.
#include "Modules/Customers/Vending/VendingCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::Vending::CustomerStates {

class SCustomerVendingAbstract : public Vending::VendingStateT<VendingCopy> {};

}  // namespace Modules::Customers::Vending::CustomerStates
