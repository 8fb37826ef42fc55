#pragma once
// The resume zone of a machine: holding it while the machine is stopped resumes the machine.
#include "Modules/CustomerRooms/ADurationTrigger.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"

namespace Modules::SelfServiceMachine {

class SelfServiceMachineResumeTrigger : public CustomerRooms::ADurationTrigger {
public:
    ModelSelfServiceMachine* Machine() { return ResolveParent<ModelSelfServiceMachine>(); }
    ::Core::MVVM::ObservableData<bool>* IsMachineReserved();
    ::Core::MVVM::ObservableData<bool>* IsMachineInProgress();
    ::Core::MVVM::ObservableData<bool>* IsMachineStopped();

    void Properties(::Core::MVVM::PropertyVisitor& v) override;

protected:
    bool CanProgress() override;
    void OnComplete() override;
};

}  // namespace Modules::SelfServiceMachine
