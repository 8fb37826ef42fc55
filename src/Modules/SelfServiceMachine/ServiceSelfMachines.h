#pragma once
// Marks machines to stop: every StopCount-th reservation of a machine marks it while fewer than
// _maxStoppedMachinesCount machines of the filter type are marked or stopped. The marking walk
// covers every machine, whatever its type. Machines are kept as Refs; destroyed ones are skipped.
#include <cstdint>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/SelfMachineType.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::SelfServiceMachine {

class ServiceSelfMachines : public ::Core::MVVM::AViewModel {
public:
    int32_t _maxStoppedMachinesCount = 2;
    SelfMachineType _filter = SelfMachineType::Washing;

    static ::Core::DependencyManagement::EntitySet<ModelSelfServiceMachine>& Machines() {
        return ModelSelfServiceMachine::Machines();
    }
    int BlockedMachinesCount() const;
    bool MaxBlockedMachinesCountReached() const { return BlockedMachinesCount() >= _maxStoppedMachinesCount; }
    bool MachineFilter(const ModelSelfServiceMachine& machine) const { return machine.Type() == _filter; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMachinesChanged(const std::vector<engine::Ref<ModelSelfServiceMachine>>& members);
    void OnPassed(const int32_t&);

    std::vector<engine::Ref<ModelSelfServiceMachine>> _machines;
};

}  // namespace Modules::SelfServiceMachine
