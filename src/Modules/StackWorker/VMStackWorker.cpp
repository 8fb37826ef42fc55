/*
 * Connects a pooled carrier's stack, navigation output and state machine. Awake gives the machine
 * its subject, Init places the worker and starts the machine, and from then on the owner's
 * TickUpdate calls advance it. The states read weight, capacity and fetchable types through the
 * helpers here, which also work without a stack.
 */
#include "Modules/StackWorker/VMStackWorker.h"

#include "Modules/Navigation/NavMeshTargetExt.h"
#include "Modules/StackWorker/SWorkerStep.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackWorker::VMStackWorker, "VMStackWorker");

namespace Modules::StackWorker {

void VMStackWorker::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("loadVariants", loadVariants);
    v.Field("patienceSeconds", patienceSeconds);
}

void VMStackWorker::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("NavigationTarget", NavigationTarget);
    v.Property("Speed", Speed);
    Stacking::Core::VMStack* stack = Stack();
    // The flag belongs to the stack, so a null pointer is passed when there is none.
    v.Property("IsHolding", stack ? &stack->IsHolding : nullptr);
}

void VMStackWorker::Awake() {
    AViewModel::Awake();
    // Done before OnAwake, so an override of that hook finds the machine with its subject set.
    FSM.SetSubject(*this);
    OnAwake();
}

void VMStackWorker::OnDestroy() {
    OnDestroyOverride();
    AViewModel::OnDestroy();
}

bool VMStackWorker::IsHolding() {
    Stacking::Core::VMStack* stack = Stack();
    return stack && stack->IsHolding.Value();
}

float VMStackWorker::Weight() {
    Stacking::Core::VMStack* stack = Stack();
    return stack ? stack->TotalWeight() : 0.0f;
}

int32_t VMStackWorker::Capacity() {
    Stacking::Core::VMStack* stack = Stack();
    return stack ? stack->Capacity() : 0;
}

// An empty loadVariants list matches nothing, so such a worker never chooses a source.
bool VMStackWorker::Fetches(const Stacking::Core::StackableDefinition* type) const {
    if (!type) return false;
    for (const auto& variant : loadVariants)
        if (variant.Get() == type) return true;
    return false;
}

void VMStackWorker::Init(engine::Transform& spawnPoint, engine::Transform* chillPoint,
                         engine::Transform* recyclePoint) {
    Tf().SetPositionAndRotation(spawnPoint.position(), spawnPoint.rotation());
    NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(spawnPoint, true, false));
    // Both points are stored before the machine starts, because the states read them, and null is
    // accepted for either.
    ChillPoint.Reset(chillPoint);
    RecyclePoint.Reset(recyclePoint);
    FSM.Init(*this, Reuse<SWorkerStep>());
}

void VMStackWorker::TickUpdate() { FSM.State()->Tick(); }

}  // namespace Modules::StackWorker
