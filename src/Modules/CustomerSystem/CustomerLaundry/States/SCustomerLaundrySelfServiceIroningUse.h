#pragma once
// At an ironing machine: the carried clothes fly in, are ironed and fly back; the customer pays
// the machine's fee onto its coin stack.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundrySelfServiceIroningUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 12;

    explicit SCustomerLaundrySelfServiceIroningUse(SelfServiceMachine::ModelSelfServiceMachine* target = nullptr) : Target(target) {}

    engine::Ref<SelfServiceMachine::ModelSelfServiceMachine> Target;
    bool LoadingDone = false;
    bool ServiceDone = false;
    bool UnloadDone = false;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
