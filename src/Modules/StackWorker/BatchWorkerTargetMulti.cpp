/*
 * Offers a batch to stack workers as a place to deliver to. While enabled it sits in the shared
 * set of IWorkerTarget; the type list and upgrade range it reports feed the Accepts test of the
 * interface, and Append hands the item on to the batch.
 */
#include "Modules/StackWorker/BatchWorkerTargetMulti.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackWorker::BatchWorkerTargetMulti, "BatchWorkerTargetMulti");

namespace Modules::StackWorker {

::Core::DependencyManagement::EntitySet<IWorkerTarget>& BatchWorkerTargetMulti::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<IWorkerTarget>();
}

void BatchWorkerTargetMulti::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("radius", radius);
}

void BatchWorkerTargetMulti::OnEnable() { Set().Add(static_cast<IWorkerTarget*>(this)); }
void BatchWorkerTargetMulti::OnDisable() { Set().Remove(static_cast<IWorkerTarget*>(this)); }

std::span<const engine::Ref<Stacking::Core::StackableDefinition>> BatchWorkerTargetMulti::Allowed() {
    auto* batch = Batch();
    if (!batch) return {};
    // The span views the batch's own list, so it must not be kept beyond the batch or across
    // changes to that list.
    return batch->allowed;
}

::Core::Utils::ComparisonRange<float> BatchWorkerTargetMulti::UpgradeValues() {
    auto* batch = Batch();
    // Without a batch, Allowed() is empty, so Accepts already fails on the type and does not
    // consult this fallback range.
    return batch ? batch->allowedUpgrade : ::Core::Utils::ComparisonRange<float>{1.0f, 0.0f, false};
}

bool BatchWorkerTargetMulti::IsFull() {
    auto* batch = Batch();
    return !batch || batch->IsFull.Value();
}

int32_t BatchWorkerTargetMulti::FreeSlots() {
    auto* batch = Batch();
    return batch ? batch->Capacity.Value() - batch->Amount.Value() : 0;
}

// Tests neither type nor room; Accepts and IsFull answer those. Without a batch the item is left
// untouched.
void BatchWorkerTargetMulti::Append(Stacking::Core::VMStackable& item) {
    if (auto* batch = Batch()) batch->Append(item);
}

bool BatchWorkerTargetMulti::WithinRadius(const engine::Transform& subject) {
    return ::Core::Utils::Helper::WithinRadius(Tf().position(), subject.position(), radius);
}

}  // namespace Modules::StackWorker
