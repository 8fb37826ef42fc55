#pragma once
// A room customer bound for the showers. It remembers the template it was spawned from.
#include "Modules/CustomerRooms/ARoomCustomer.h"

namespace Modules::CustomerRooms {

class ModelCustomerShower : public ARoomCustomer<ModelCustomerShower> {
public:
    void Init(ModelCustomerShower& prefab) { Prefab = &prefab; }
};

}  // namespace Modules::CustomerRooms
