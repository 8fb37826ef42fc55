/*
 * Offers a batch to stack workers as a place to load from. While enabled it sits in the shared set
 * of IWorkerSource, and questions about its contents go to the batch found by Batch(), with a
 * fallback answer when there is none.
 */
#include "Modules/StackWorker/BatchWorkerSourceMulti.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Modules/StackWorker/VMStackWorker.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackWorker::BatchWorkerSourceMulti, "BatchWorkerSourceMulti");

namespace Modules::StackWorker {

::Core::DependencyManagement::EntitySet<IWorkerSource>& BatchWorkerSourceMulti::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<IWorkerSource>();
}

void BatchWorkerSourceMulti::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("priority", priority);
    v.Field("radius", radius);
}

// The set holds the interface pointer, whose address can differ from this object's own; Add and
// Remove must use the same cast.
void BatchWorkerSourceMulti::OnEnable() { Set().Add(static_cast<IWorkerSource*>(this)); }
void BatchWorkerSourceMulti::OnDisable() { Set().Remove(static_cast<IWorkerSource*>(this)); }

// Replaces any earlier holder without asking. IsUsed tests whether the worker is alive, so a
// destroyed worker's lock lapses without Release.
void BatchWorkerSourceMulti::Lock(VMStackWorker& subject) { CurrentWorker.Reset(&subject); }

bool BatchWorkerSourceMulti::IsActive() { return isActiveAndEnabled(); }

bool BatchWorkerSourceMulti::IsEmpty() {
    auto* batch = Batch();
    return !batch || batch->IsEmpty.Value();
}

// Capacity 10 with 7 items gives 3.
int32_t BatchWorkerSourceMulti::FreeSlots() {
    auto* batch = Batch();
    return batch ? batch->Capacity.Value() - batch->Amount.Value() : 0;
}

Stacking::Core::StackableDefinition* BatchWorkerSourceMulti::ModalDefinition() {
    auto* batch = Batch();
    return batch ? batch->FindModalDefinition() : nullptr;
}

bool BatchWorkerSourceMulti::TryPop(Stacking::Core::VMStackable*& result) {
    // Cleared first, so a call without a batch does not leave the caller an old pointer.
    result = nullptr;
    auto* batch = Batch();
    return batch && batch->TryPop(result);
}

bool BatchWorkerSourceMulti::WithinRadius(const engine::Transform& subject) {
    return ::Core::Utils::Helper::WithinRadius(Tf().position(), subject.position(), radius);
}

}  // namespace Modules::StackWorker
