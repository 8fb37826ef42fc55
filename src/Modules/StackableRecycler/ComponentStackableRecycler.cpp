#include "Modules/StackableRecycler/ComponentStackableRecycler.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableRecycler::ComponentStackableRecycler, "ComponentStackableRecycler");

namespace Modules::StackableRecycler {

using Stacking::Core::VMStackable;

void ComponentStackableRecycler::Awake() {
    auto& batch = Batch();
    batch.OnPush.AddListener<&ComponentStackableRecycler::OnPush>(this);
    batch.Capacity.SetValue(1);
    batch.AcceptWhenFull = true;
}

void ComponentStackableRecycler::OnDestroy() {
    if (auto* batch = ResolveComponent<Stacking::Core::VMStackableBatchMulti>(false))
        batch->OnPush.RemoveListener<&ComponentStackableRecycler::OnPush>(this);
}

void ComponentStackableRecycler::OnPush() {
    auto& batch = Batch();
    // The batch's last-in rule would take an item still flying in (and pool it mid-air): take
    // the earliest one whose flight is over instead.
    VMStackable* landed = nullptr;
    for (const auto& ref : batch.Items) {
        VMStackable* item = ref.Get();
        if (item && item->FlightBatch() != &batch) {
            landed = item;
            break;
        }
    }
    if (!landed) return;
    if (!batch.TryExtract(*landed)) return;
    landed->Remove();
    OnRecycle.Emit();
}

}  // namespace Modules::StackableRecycler
