/*
 * Listens to the table's level from Awake to OnDestroy; each notification sets the batch's
 * capacity and then tops up the lifetime count `Spawned`, not the batch's present amount.
 */
#include "Modules/StackableBatchComponents/ComponentStackableSpawner.h"

#include "Modules/StackableBatchComponents/BatchFill.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableBatchComponents::ComponentStackableSpawner, "ComponentStackableSpawner");

namespace Modules::StackableBatchComponents {

void ComponentStackableSpawner::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("channelInitialAmount", channelInitialAmount);
}

void ComponentStackableSpawner::Awake() {
    if (auto* level = channelInitialAmount.NodeProgress()) level->AddListener<&ComponentStackableSpawner::OnLevel>(this);
}

void ComponentStackableSpawner::OnDestroy() {
    if (auto* level = channelInitialAmount.NodeProgress()) level->RemoveListener<&ComponentStackableSpawner::OnLevel>(this);
}

void ComponentStackableSpawner::OnLevel(const int32_t&) {
    auto* batch = VM();
    if (!batch) return;
    const int32_t value = channelInitialAmount.Value();
    batch->Capacity.SetValue(value);
    // Counting against `Spawned` keeps taken items from coming back: a rise from 3 to 5 adds two
    // even if the batch is empty, and a drop adds none.
    while (Spawned < value) {
        ++Spawned;
        if (!FillOne(*batch, *this, _warned)) return;
    }
}

}  // namespace Modules::StackableBatchComponents
