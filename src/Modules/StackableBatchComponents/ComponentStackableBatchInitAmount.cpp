/*
 * Stocks the batch each time the component is enabled, so enabling it again refills what was taken
 * meanwhile.
 */
#include "Modules/StackableBatchComponents/ComponentStackableBatchInitAmount.h"

#include "Modules/StackableBatchComponents/BatchFill.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableBatchComponents::ComponentStackableBatchInitAmount,
                          "ComponentStackableBatchInitAmount");

namespace Modules::StackableBatchComponents {

void ComponentStackableBatchInitAmount::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("targetAmount", targetAmount);
}

void ComponentStackableBatchInitAmount::OnEnable() {
    auto* batch = VM();
    if (!batch) return;
    // Adds only the difference, and a batch already at or above the target stays untouched.
    // Leaving on a null item keeps the loop finite.
    while (batch->Amount.Value() < targetAmount)
        if (!FillOne(*batch, *this, _warned)) return;
}

}  // namespace Modules::StackableBatchComponents
