#include "Modules/Customers/CustomerCounterUtil.h"

#include "Modules/Customers/FoodConveyor/ServiceCustomerFoodConveyorSpawner.h"
#include "engine/Format.h"

namespace Modules::Customers {

void CustomerCounterUtil::AddSources(Counts& counts) {
    using FoodConveyor::ServiceCustomerFoodConveyorSpawner;
    if (ServiceCustomerFoodConveyorSpawner* conveyor = ServiceCustomerFoodConveyorSpawner::Container().Resolve(true).Get()) {
        counts.current += conveyor->CurrentCustomers();
        counts.maximum += conveyor->MaxCustomersForView();
    }
    // The ambient visitors add their term here once they exist.
}

CustomerCounterUtil::Counts CustomerCounterUtil::Count() {
    Counts counts;
    AddSources(counts);
    return counts;
}

std::string CustomerCounterUtil::BuildCounterString() {
    const Counts counts = Count();
    return engine::Format("{0} / {1}", counts.current, counts.maximum);
}

}  // namespace Modules::Customers
