/*
 * Limits how many self-service machines stand blocked, lets a held zone resume a stopped one, and
 * lists the machines a dispatcher serves. When a machine's passed count changes, the service walks
 * the shared machine set and raises MustBeStopped on those whose count is a multiple of their
 * StopCount, until the blocked count meets its cap. The resume zone works on the machine among its
 * parents: it may progress while IsStopped holds, and clears that flag on completion. The
 * dispatcher draws on the same set and keeps the machines its own list names.
 */
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/SelfServiceMachine/CustomerDispatcherSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/SelfServiceMachineResumeTrigger.h"
#include "Modules/SelfServiceMachine/ServiceSelfMachines.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::SelfServiceMachine::ServiceSelfMachines, "ServiceSelfMachines");
ENGINE_REGISTER_COMPONENT(Modules::SelfServiceMachine::SelfServiceMachineResumeTrigger, "SelfServiceMachineResumeTrigger");
ENGINE_REGISTER_COMPONENT(Modules::SelfServiceMachine::CustomerDispatcherSelfServiceMachine,
                          "CustomerDispatcherSelfServiceMachine");

namespace Modules::SelfServiceMachine {

// ---- service ---------------------------------------------------------------------------------

void ServiceSelfMachines::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_maxStoppedMachinesCount", _maxStoppedMachinesCount);
    v.Field("_filter", _filter);
}

// A machine that is both marked and stopped counts once, so it takes a single place under the cap.
int ServiceSelfMachines::BlockedMachinesCount() const {
    int blocked = 0;
    for (const auto& member : Machines().Items()) {
        const ModelSelfServiceMachine* machine = member.Get();
        if (machine && MachineFilter(*machine) && (machine->MustBeStopped.Value() || machine->IsStopped.Value())) ++blocked;
    }
    return blocked;
}

void ServiceSelfMachines::Awake() { Machines().AddListener<&ServiceSelfMachines::OnMachinesChanged>(this); }

// Undoes Awake and the subscriptions made in OnMachinesChanged. _machines is the record of those,
// so it is cleared only after the listeners are gone.
void ServiceSelfMachines::OnDestroy() {
    Machines().RemoveListener<&ServiceSelfMachines::OnMachinesChanged>(this);
    for (const auto& member : _machines)
        if (ModelSelfServiceMachine* machine = member.Get())
            machine->PassedCustomersCount.RemoveListener<&ServiceSelfMachines::OnPassed>(this);
    _machines.clear();
}

void ServiceSelfMachines::OnMachinesChanged(const std::vector<engine::Ref<ModelSelfServiceMachine>>& members) {
    for (const auto& member : members) {
        ModelSelfServiceMachine* machine = member.Get();
        if (!machine || !MachineFilter(*machine)) continue;
        // A machine can come round again in a later change of the set; without this check OnPassed
        // would be added to it a second time.
        bool known = false;
        for (const auto& listened : _machines)
            if (listened.Get() == machine) known = true;
        if (known) continue;
        _machines.emplace_back(machine);
        machine->PassedCustomersCount.AddListener<&ServiceSelfMachines::OnPassed>(this);
    }
}

// The argument does not tell which machine sent it, so it is ignored and the current counts of the
// whole set are read again.
void ServiceSelfMachines::OnPassed(const int32_t&) {
    if (BlockedMachinesCount() >= _maxStoppedMachinesCount) return;
    for (const auto& member : Machines().Items()) {
        ModelSelfServiceMachine* machine = member.Get();
        if (!machine || machine->MustBeStopped.Value()) continue;
        const int32_t passed = machine->PassedCustomersCount.Value();
        const int32_t every = machine->StopCount();
        // With a StopCount of 5, counts 5 and 10 mark the machine, while 7 leaves 2 and is passed
        // over. A count of 0 needs its own test because 0 % 5 is also 0, and a StopCount of 0 is
        // turned away before it can become the divisor.
        if (passed <= 0 || every == 0 || passed % every != 0) continue;
        machine->MustBeStopped.SetValue(true);
        // Counted again after each mark, which may have taken the last place: with a cap of 2 and
        // one machine blocked, marking a second of the filter type ends the walk.
        if (BlockedMachinesCount() >= _maxStoppedMachinesCount) break;
    }
}

// ---- resume zone -----------------------------------------------------------------------------

::Core::MVVM::ObservableData<bool>* SelfServiceMachineResumeTrigger::IsMachineReserved() {
    // Null when there is no machine among the parents, as in the two getters below. The pointer
    // leads into the machine itself, so it must not outlive it.
    ModelSelfServiceMachine* machine = Machine();
    return machine ? &machine->IsReserved : nullptr;
}
::Core::MVVM::ObservableData<bool>* SelfServiceMachineResumeTrigger::IsMachineInProgress() {
    ModelSelfServiceMachine* machine = Machine();
    return machine ? &machine->InProgress : nullptr;
}
::Core::MVVM::ObservableData<bool>* SelfServiceMachineResumeTrigger::IsMachineStopped() {
    ModelSelfServiceMachine* machine = Machine();
    return machine ? &machine->IsStopped : nullptr;
}

void SelfServiceMachineResumeTrigger::Properties(::Core::MVVM::PropertyVisitor& v) {
    ADurationTrigger::Properties(v);
    v.Property("IsMachineReserved", IsMachineReserved());
    v.Property("IsMachineInProgress", IsMachineInProgress());
    v.Property("IsMachineStopped", IsMachineStopped());
}

bool SelfServiceMachineResumeTrigger::CanProgress() {
    ModelSelfServiceMachine* machine = Machine();
    return machine && machine->IsStopped.Value();
}

// Clearing IsStopped also turns CanProgress false. MustBeStopped is not written here.
void SelfServiceMachineResumeTrigger::OnComplete() {
    if (ModelSelfServiceMachine* machine = Machine()) machine->IsStopped.SetValue(false);
}

// ---- dispatcher ------------------------------------------------------------------------------

::Core::DependencyManagement::EntitySet<CustomerDispatcherSelfServiceMachine>& CustomerDispatcherSelfServiceMachine::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<CustomerDispatcherSelfServiceMachine>();
}

void CustomerDispatcherSelfServiceMachine::Fields(engine::FieldVisitor& v) {
    CustomerDispatcher::Fields(v);
    v.Field("type", type);
    v.Field("items", items);
}

// The span looks into _current, which the next call clears and refills, so a caller must not keep
// it across calls. The order is that of the machine set, not of items.
std::span<const engine::Ref<ModelSelfServiceMachine>> CustomerDispatcherSelfServiceMachine::Items() {
    _current.clear();
    for (const auto& member : ModelSelfServiceMachine::Machines().Items()) {
        ModelSelfServiceMachine* machine = member.Get();
        // Dropping dead machines first also keeps an empty entry in items from matching one as
        // null against null.
        if (!machine) continue;
        for (const auto& listed : items)
            if (listed.Get() == machine) {
                _current.push_back(member);
                // One match is enough; going on would list the machine again if items named it
                // twice.
                break;
            }
    }
    return _current;
}

}  // namespace Modules::SelfServiceMachine
