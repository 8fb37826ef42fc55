/*
 * Adds up guests and room over the registered sources into one Counts and formats the sum. Nothing
 * is cached, so each call reflects the sources of that moment.
 */
#include "Modules/Customers/CustomerCounterUtil.h"

#include "Modules/Customers/FoodConveyor/ServiceCustomerFoodConveyorSpawner.h"
#include "Modules/VisualNpc/ServiceVisualNpc.h"
#include "engine/Format.h"

namespace Modules::Customers {

// Adds to the counts passed in rather than setting them, so the caller starts from zeros. A
// conveyor at 3 of 8 and visitors at 5 of 10 read "8 / 18".
void CustomerCounterUtil::AddSources(Counts& counts) {
    using FoodConveyor::ServiceCustomerFoodConveyorSpawner;
    if (ServiceCustomerFoodConveyorSpawner* conveyor = ServiceCustomerFoodConveyorSpawner::Container().Resolve(true).Get()) {
        counts.current += conveyor->CurrentCustomers();
        counts.maximum += conveyor->MaxCustomersForView();
    }
    if (VisualNpc::ServiceVisualNpc* visitors = VisualNpc::ServiceVisualNpc::Container().Resolve(true).Get()) {
        counts.current += visitors->CurrentCount.Value();
        counts.maximum += visitors->MaxCountForView();
    }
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
