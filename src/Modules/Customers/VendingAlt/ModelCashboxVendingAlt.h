#pragma once
// This copy's vending counter: the line, the dozing cashier, the serve and cashier zones.
#include "Modules/Customers/VendingAlt/VendingAltCopy.h"
#include "Modules/Customers/Vending/VendingSet.h"

namespace Modules::Customers::VendingAlt {

class ModelCashboxVendingAlt final : public Vending::VendingCashboxT<VendingAltCopy> {};

}  // namespace Modules::Customers::VendingAlt
