/*
 * Links the ironing line to the use of a machine, with the machine to walk to supplied by the code
 * that builds the state.
 */
#pragma once
// Walking to an ironing machine, holding it reserved.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundrySelfServiceIroningGo : public SCustomerLaundryAbstract {
public:
    // Each of these states has its own number: the ironing line has 10 and the use of the machine
    // 12.
    static constexpr int Slot = 11;

    explicit SCustomerLaundrySelfServiceIroningGo(SelfServiceMachine::ModelSelfServiceMachine* target = nullptr) : Target(target) {}

    engine::Ref<SelfServiceMachine::ModelSelfServiceMachine> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
