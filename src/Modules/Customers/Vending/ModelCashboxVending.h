#pragma once
// This copy's vending counter: the line, the dozing cashier, the serve and cashier zones.
#include "Modules/Customers/Vending/VendingCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::Vending {

class ModelCashboxVending final : public Vending::VendingCashboxT<VendingCopy> {};

}  // namespace Modules::Customers::Vending
