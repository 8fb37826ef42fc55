/*
 * Takes items from a showcase's batch for customers and finds them a free cell to wait in. Both
 * lookups report failure through their result when a reference is empty, so callers can simply ask
 * again later.
 */
#include "Modules/CustomerRooms/CustomerShowcasePoint.h"

#include "Modules/CustomerRooms/ModelCustomerShower.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::CustomerShowcasePoint, "CustomerShowcasePoint");
ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::ModelCustomerShower, "ModelCustomerShower");

namespace Modules::CustomerRooms {

void CustomerShowcasePoint::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_batch", _batch);
    v.Field("_waitPoints", _waitPoints);
}

bool CustomerShowcasePoint::TryPop(Stacking::Core::VMStackable*& item) {
    // Cleared first, so a missing batch leaves the caller with null rather than a stale pointer.
    item = nullptr;
    Stacking::Core::VMStackableBatchMulti* batch = _batch.Get();
    return batch && batch->TryPop(item);
}

Navigation::UnitCell* CustomerShowcasePoint::GetWaitPoint() const {
    // List order is the priority; empty references are skipped.
    for (const auto& cell : _waitPoints)
        if (Navigation::UnitCell* c = cell.Get(); c && c->IsEmpty()) return c;
    return nullptr;
}

bool CustomerShowcasePoint::TryGetWaitPoint(Navigation::UnitCell*& cell) const {
    cell = GetWaitPoint();
    return cell != nullptr;
}

}  // namespace Modules::CustomerRooms
